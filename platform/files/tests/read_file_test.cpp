/*
 * Checks that whole-file reads keep binary bytes exactly and that a missing path, a directory and
 * a file one byte over the limit each fail with an error code and a detail.
 */
#include "platform/files/read_file.h"
#include "platform/files/tests/temporary_directory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ReadWholeFile, ReadsBinaryContents) {
    testing::TemporaryDirectory directory;
    const auto path = directory.path() / "a.bin";
    // The length is explicit so that the leading NUL is kept.
    const std::string bytes("\0\x01\x02\r\n", 5);
    std::ofstream(path, std::ios::binary) << bytes;

    const auto result = ReadWholeFile(path, 100);

    ASSERT_TRUE(result.bytes.has_value()) << result.detail;
    EXPECT_EQ(*result.bytes, bytes);
}

TEST(ReadWholeFile, RefusesMissingDirectoriesAndOversizedFiles) {
    testing::TemporaryDirectory directory;
    const auto big = directory.path() / "big";
    // 101 bytes against a limit of 100 is the smallest oversized case.
    std::ofstream(big) << std::string(101, 'x');

    for (const auto& path : {directory.path() / "missing", directory.path(), big}) {
        const auto result = ReadWholeFile(path, 100);
        EXPECT_FALSE(result.bytes.has_value()) << path;
        EXPECT_TRUE(result.error) << path;
        EXPECT_FALSE(result.detail.empty()) << path;
    }
}

} // namespace
} // namespace platform
