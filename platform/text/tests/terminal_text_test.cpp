/*
 * Tests for the terminal escaping. A parameterised suite passes each input through both
 * EscapedForTerminal and EchoedText and compares each with its own expected text, covering plain
 * text, multi-byte characters, an ESC sequence, line feeds, tabs and CR, DEL, a C1 control, and
 * stray or truncated bytes. Further tests check EchoedText's cut at the default limit and at a
 * small one counted in whole characters. The last two run TerminalSafeOutput on a string stream:
 * what is written while the guard lives is escaped, the stream writes raw bytes again once the
 * guard is gone, and a character split across two writes comes out whole.
 */
#include "platform/text/terminal_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace platform {
namespace {

// One input, with what EscapedForTerminal and EchoedText should each make of it.
struct EscapeCase {
    std::string in;
    std::string message;
    std::string echoed;
};

class TerminalTextCases : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(TerminalTextCases, ControlsAndBrokenBytesBecomeVisible) {
    EXPECT_EQ(EscapedForTerminal(GetParam().in), GetParam().message);
    EXPECT_EQ(EchoedText(GetParam().in), GetParam().echoed);
}

// The fourth case shows the difference between the two: the message keeps the line feed and tab,
// while the echo escapes them; both escape the CR.
INSTANTIATE_TEST_SUITE_P(Texts, TerminalTextCases,
                         ::testing::Values(EscapeCase{"sin(x)+2", "sin(x)+2", "sin(x)+2"},
                                           EscapeCase{"x²·π é", "x²·π é", "x²·π é"},
                                           EscapeCase{"\x1b[2Jx", "\\x1B[2Jx", "\\x1B[2Jx"},
                                           EscapeCase{"a\nb\tc\r", "a\nb\tc\\x0D",
                                                      "a\\x0Ab\\x09c\\x0D"},
                                           EscapeCase{"\x7f", "\\x7F", "\\x7F"},
                                           EscapeCase{"\xc2\x9b"
                                                      "31m",
                                                      "\\x9B31m", "\\x9B31m"}, // C1 CSI
                                           EscapeCase{"a\xff"
                                                      "b\xc3",
                                                      "a\\xFFb\\xC3", "a\\xFFb\\xC3"},
                                           EscapeCase{"\xe2\x82", "\\xE2\\x82", "\\xE2\\x82"}));

TEST(EchoedText, IsCutAfterTheLimitInWholeCharacters) {
    const std::string formula = std::string(300, 'x');
    // 300 characters are cut to 255 followed by "…", and exactly 255 are left as they are.
    EXPECT_EQ(EchoedText(formula), std::string(255, 'x') + "…");
    EXPECT_EQ(EchoedText(std::string(255, 'x')), std::string(255, 'x'));
    // Counted in characters, never cutting a multi-byte one.
    std::string accents;
    for (int i = 0; i < 10; ++i) accents += "é";
    // Each é is two bytes, but the limit of 3 counts characters, so three whole é are kept.
    EXPECT_EQ(EchoedText(accents, 3), "ééé…");
}

TEST(TerminalSafeOutput, EscapesWhatIsWrittenAndRestoresTheStream) {
    std::ostringstream sink;
    {
        const TerminalSafeOutput guard(sink);
        // The ESC ... BEL title sequence is escaped, and the trailing lone C3 byte, with no line
        // feed after it, is escaped when the guard flushes it on destruction.
        sink << "Erreur : \x1b]0;titre\x07 fin\n"
             << "sans fin de ligne \xc3";
    }
    EXPECT_EQ(sink.str(), "Erreur : \\x1B]0;titre\\x07 fin\nsans fin de ligne \\xC3");
    sink << "\x1b";
    // A raw ESC written after the guard's scope reaches the string unescaped.
    EXPECT_EQ(sink.str().back(), '\x1b'); // the guard is gone
}

TEST(TerminalSafeOutput, KeepsACharacterSplitAcrossWrites) {
    std::ostringstream sink;
    {
        const TerminalSafeOutput guard(sink);
        sink << "\xc3";
        // The lead byte waits in the line until the line feed arrives, so é is escaped as one
        // valid character.
        sink << "\xa9\n";
    }
    EXPECT_EQ(sink.str(), "é\n");
}

} // namespace
} // namespace platform
