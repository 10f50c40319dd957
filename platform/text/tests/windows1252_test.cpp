/*
 * Tests the Windows-1252 conversions: a full round trip of all 256 bytes, the euro sign and
 * accented letters, control characters shown as U+FFFD, refusal of characters that have no byte
 * and of malformed UTF-8, and lossy encoding, which replaces only what has no byte.
 */
#include "platform/text/windows1252.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Windows1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    // All 256 byte values, including the five the code page leaves undefined.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::optional<std::string> back = EncodeWindows1252(DecodeWindows1252(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Windows1252, MapsTheEuroSignAndLatinLetters) {
    EXPECT_EQ(DecodeWindows1252("\x80"), "\xE2\x82\xAC");
    EXPECT_EQ(EncodeWindows1252("\xE2\x82\xAC"), std::string("\x80"));
    EXPECT_EQ(DecodeWindows1252("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(DecodeWindows1252("\x92"), "\xE2\x80\x99"); // right single quotation mark
    // Undefined byte 0x81 becomes U+0081, whose UTF-8 form is C2 81.
    EXPECT_EQ(DecodeWindows1252("\x81"), "\xC2\x81");
}

TEST(Windows1252, DisplayShowsControlsAsTheReplacementCharacter) {
    // ESC, tab, DEL and 0x81 each become U+FFFD, while "[2J", the euro sign from 0x80 and é from
    // 0xE9 stay.
    EXPECT_EQ(DecodeWindows1252ForDisplay("a\x1b[2J\t\x7f\x81\x80\xe9"),
              "a\xEF\xBF\xBD[2J\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xE2\x82\xAC\xC3\xA9");
}

TEST(Windows1252, RefusesWhatItCannotEncode) {
    for (const char* text : {"\xCE\xB1",         // Greek alpha
                             "\xE2\x88\x9A",     // square root sign
                             "\xF0\x9F\x98\x80", // emoji
                             "\xC3",             // truncated sequence
                             "\xC0\xAF",         // overlong "/"
                             "\xED\xA0\x80",     // surrogate
                             "\xFF"})
        EXPECT_FALSE(EncodeWindows1252(text).has_value()) << text;
}

TEST(Windows1252, LossyEncodingReplacesOnlyWhatHasNoByte) {
    // U+0416 (Cyrillic) has no byte; a stray continuation byte and a sequence
    // cut short are malformed, each of their bytes replaced on its own.
    EXPECT_EQ(EncodeWindows1252Lossy("a\xD0\x96"
                                     "b\x80"
                                     "c\xE2\x82"
                                     "d"),
              "a?b?c??d");
    EXPECT_EQ(EncodeWindows1252Lossy("Caf\xC3\xA9 \xE2\x82\xAC", '_'), "Caf\xE9 \x80");
    // The emoji is one valid four-byte character, so it gives a single replacement, not four.
    EXPECT_EQ(EncodeWindows1252Lossy("\xF0\x9F\x98\x80", '_'), "_");
}

TEST(Windows1252, NamesRoundTripThroughTheLossyEncoding) {
    // A name holding the undefined byte 0x9D comes back unchanged through decoding and then lossy
    // encoding.
    const std::string name = "Caf\xE9 \x80 \x9D";
    EXPECT_EQ(EncodeWindows1252Lossy(DecodeWindows1252(name)), name);
    EXPECT_EQ(DecodeWindows1252("\xE9"), "\xC3\xA9");
}

} // namespace
} // namespace platform
