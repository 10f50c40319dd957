/*
 * Checks that SplitLines accepts both line ends, keeps a lone CR and gives nothing for empty text,
 * and that JoinLinesCrLf output splits back into the same lines.
 */
#include "platform/text/lines.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using Lines = std::vector<std::string>;

TEST(Lines, SplitAcceptsCrLfAndLf) {
    EXPECT_EQ(SplitLines("a\r\nb\nc"), (Lines{"a", "b", "c"}));
    EXPECT_EQ(SplitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
    EXPECT_EQ(SplitLines("a\rb\n"), (Lines{"a\rb"}));
    EXPECT_EQ(SplitLines(""), Lines{});
}

TEST(Lines, JoinEndsEveryLineWithCrLfAndSplitsBack) {
    const Lines lines{"first", "", "third"};
    EXPECT_EQ(JoinLinesCrLf(lines), "first\r\n\r\nthird\r\n");
    EXPECT_EQ(SplitLines(JoinLinesCrLf(lines)), lines);
}

} // namespace
} // namespace platform
