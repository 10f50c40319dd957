#include "tovo/cli/terminal_text.h"

#include <gtest/gtest.h>

namespace tovo::cli {
namespace {

TEST(TerminalText, ReportEscapesLoneCarriageReturnsAndKeepsItsEnd) {
    EXPECT_EQ(ReportForTerminal("Caf\xe9\r\na\rb \r\n"), "Caf\xc3\xa9\na\\x0Db \n");
}

TEST(TerminalText, NamesFromAFileCannotDriveTheTerminal) {
    // A sequence that clears the screen, a bell, and the byte 0x81, which
    // Windows-1252 leaves undefined and which decodes to a C1 control.
    EXPECT_EQ(ReportForTerminal("    1  \x1b[2J\x07\x81x\r\n"), "    1  \\x1B[2J\\x07\\x81x\n");
    EXPECT_EQ(MessageForTerminal("Point \x1b]0;title\x07\r\n"), "Point \\x1B]0;title\\x07");
}

TEST(TerminalText, MessageDropsEveryCarriageReturnAndItsPaddedEnd) {
    EXPECT_EQ(MessageForTerminal("No \xab path \xbb\r\na\rb \r\n \r\n"),
              "No \xc2\xab path \xc2\xbb\nab");
    EXPECT_EQ(MessageForTerminal(" \r\n"), "");
}

} // namespace
} // namespace tovo::cli
