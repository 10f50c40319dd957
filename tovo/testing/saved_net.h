#pragma once

// A network saved to a temporary ".net" file for the command tests, removed
// with the object.

#include "tovo/network/net_record.h"
#include "tovo/network/network_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tovo::test_support {

class SavedNet {
public:
    SavedNet(const network::NetRecord& net, const std::string& stem)
        : path_(std::filesystem::temp_directory_path() /
                (stem + "_" + std::to_string(::getpid()) + ".net")) {
        EXPECT_EQ(network::SaveNetworkFile(path_, net), "");
    }
    ~SavedNet() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    SavedNet(const SavedNet&) = delete;
    SavedNet& operator=(const SavedNet&) = delete;

    [[nodiscard]] std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

} // namespace tovo::test_support
