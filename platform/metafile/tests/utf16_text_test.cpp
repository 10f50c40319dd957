/*
 * Checks the UTF-8 to UTF-16 conversion against named cases of valid and malformed input, and
 * checks that the per-character reader reports where each character's bytes end.
 */
#include "platform/metafile/utf16_text.h"

#include <gtest/gtest.h>

namespace platform::metafile {
namespace {

struct Utf16Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

// Lets gtest name a failing case instead of dumping the raw bytes of the structure.
void PrintTo(const Utf16Case& c, std::ostream* out) {
    *out << c.name;
}

class Utf16OfTest : public testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16OfTest, DecodesValidTextAndReplacesEveryBadByte) {
    EXPECT_EQ(Utf16Of(GetParam().utf8), GetParam().utf16);
}

// Each malformed case expects one U+FFFD per leftover byte. A two-byte truncated tail gives two
// replacements, and a four-byte sequence past the Unicode range gives four. The lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf16OfTest,
    testing::Values(Utf16Case{"ascii", "Ab 1", u"Ab 1"},
                    Utf16Case{"latin_and_euro", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
                    Utf16Case{"beyond_the_basic_plane", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
                    Utf16Case{"stray_byte",
                              "a\xFF"
                              "b",
                              u"a\uFFFDb"},
                    Utf16Case{"truncated_at_end", "a\xE2\x82", u"a\uFFFD\uFFFD"},
                    Utf16Case{"overlong_slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
                    Utf16Case{"encoded_surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                    Utf16Case{"beyond_unicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                    Utf16Case{"lead_without_continuation", "\xC3(", u"\uFFFD("}),
    [](const testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.name); });

TEST(ReadUtf8Characters, EndsEachCharacterAfterItsOwnBytes) {
    const auto characters = ReadUtf8Characters("a\xC3\xA9\xFF\xE2\x82\xAC");
    ASSERT_EQ(characters.size(), 4u);
    // endByte is an exclusive offset. The one-byte 'a' ends at 1, the two-byte character at 3, the
    // stray byte at 4 and the three-byte character at 7.
    EXPECT_EQ(characters[0].endByte, 1u);
    EXPECT_EQ(characters[1].endByte, 3u);
    EXPECT_EQ(characters[2].endByte, 4u);
    EXPECT_EQ(characters[2].codePoint, U'\uFFFD');
    EXPECT_EQ(characters[3].endByte, 7u);
    EXPECT_EQ(characters[3].codePoint, U'\u20AC');
}

} // namespace
} // namespace platform::metafile
