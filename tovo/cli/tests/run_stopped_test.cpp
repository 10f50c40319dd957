/*
 * Checks the --max-nodes limit on every exhaustive search. Each runs on a 255-point network of a
 * shape given in its case and must stop with status 3. It must print "Procedure terminated!" and
 * show neither "Not Found" nor "Procedure complete.". A small search that finishes inside its
 * limit must exit with 0. A listing with no limit must end with status 1 only when its output
 * refuses more text.
 */
#include "tovo/cli/procedure_command.h"

#include "tovo/network/network_files.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace tovo::cli {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using namespace tovo::test_support;
namespace fs = std::filesystem;

class RunStopped : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = fs::temp_directory_path() / ("tovo_stopped_run_" + std::to_string(::getpid()));
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    std::string Saved(LargeShape shape) {
        // Each shape is written once, named by its enum value, and reused by later cases in the
        // same test. TearDown removes it afterwards.
        const auto path = directory_ / ("n255_" + std::to_string(static_cast<int>(shape)) + ".net");
        if (!fs::exists(path)) {
            EXPECT_EQ(network::SaveNetworkFile(path, LargeNet(shape)), "");
        }
        return path.string();
    }

    int Run(std::vector<std::string> arguments) {
        out_.str("");
        err_.str("");
        return RunProcedureCommand(arguments, out_, err_, kFixedClock);
    }

    fs::path directory_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunStopped, EveryExhaustiveSearchCutByTheNodeLimitSaysSoAndExitsWithThree) {
    struct Case {
        const char* procedure;
        LargeShape shape;
        bool needsSource;
    };
    const Case cases[] = {
        {"salesman", LargeShape::Sparse, true},
        {"hamilton-path", LargeShape::Complete, true},
        {"hamilton-cycle", LargeShape::Sparse, true},
        {"automorphisms", LargeShape::Empty, false},
        {"automorphisms-unsorted", LargeShape::Complete, false},
        {"density", LargeShape::HalfDense, false},
        {"undensity", LargeShape::HalfDense, false},
        {"point-cover", LargeShape::HalfDense, false},
        {"coloration", LargeShape::HalfDense, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        std::vector<std::string> arguments{c.procedure, Saved(c.shape), "--max-nodes", "100"};
        // salesman and the two Hamilton searches need a start point.
        if (c.needsSource) arguments.insert(arguments.end(), {"--from", "1"});
        EXPECT_EQ(Run(arguments), kExitSearchStopped);
        EXPECT_THAT(out_.str(), HasSubstr("Procedure terminated!"));
        // A cut search must be told apart both from one that found nothing and from one that
        // finished.
        EXPECT_THAT(out_.str(), Not(HasSubstr("Not Found")));
        EXPECT_THAT(out_.str(), Not(HasSubstr("Procedure complete.")));
        EXPECT_EQ(err_.str(), "");
    }
}

TEST_F(RunStopped, ASearchThatEndsBeforeTheLimitExitsWithZero) {
    const std::string small = (directory_ / "square.net").string();
    ASSERT_EQ(
        network::SaveNetworkFile(small, MakeNet(network::NetType::UndirNet, 4,
                                                {{1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 1, 1}})),
        "");
    // The 4-point ring finishes before the 1,000,000-node limit, so the status is 0 and the report
    // is complete.
    EXPECT_EQ(Run({"salesman", small, "--from", "1", "--max-nodes", "1000000"}), 0);
    EXPECT_THAT(out_.str(), HasSubstr("    Procedure complete. \n"));
}

/// Takes a few thousand bytes, then refuses everything, like a pipe whose
/// reader has gone.
class ShortLivedBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override {
        // After 4096 characters every write fails. not_eof reports success for any character
        // before that.
        if (taken_ >= 4096) return traits_type::eof();
        ++taken_;
        return traits_type::not_eof(c);
    }

private:
    std::size_t taken_ = 0;
};

TEST_F(RunStopped, AListingWithoutEndStopsWhenTheOutputRefusesIt) {
    // 255! automorphisms and no node limit: only the failed output ends it.
    ShortLivedBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    const std::vector<std::string> arguments{"automorphisms", Saved(LargeShape::Empty)};
    // Nothing else stops this run, so the failed write must end it with status 1 and the
    // output-failure message.
    EXPECT_EQ(RunProcedureCommand(arguments, out, err, kFixedClock), 1);
    EXPECT_THAT(err.str(), HasSubstr("could not be written"));
}

} // namespace
} // namespace tovo::cli
