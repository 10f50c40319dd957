#pragma once

// One QApplication for a whole test program, created before the first test
// and destroyed after the last, while Qt can still clean up after itself.
// Include this header in exactly one source file of the test program.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace tovo::test_support {

class QtEnvironment final : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "tovo_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

} // namespace tovo::test_support
