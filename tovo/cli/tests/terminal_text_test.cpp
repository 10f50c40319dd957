#include "tovo/cli/terminal_text.h"

#include <gtest/gtest.h>

namespace tovo::cli {
namespace {

TEST(TerminalText, ReportKeepsLoneCarriageReturnsAndItsEnd) {
    EXPECT_EQ(ReportForTerminal("Caf\xe9\r\na\rb \r\n"), "Caf\xc3\xa9\na\rb \n");
}

TEST(TerminalText, MessageDropsEveryCarriageReturnAndItsPaddedEnd) {
    EXPECT_EQ(MessageForTerminal("No \xab path \xbb\r\na\rb \r\n \r\n"),
              "No \xc2\xab path \xc2\xbb\nab");
    EXPECT_EQ(MessageForTerminal(" \r\n"), "");
}

} // namespace
} // namespace tovo::cli
