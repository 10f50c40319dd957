#include "tovo/editor/windows1252.h"

#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

TEST(Windows1252Text, NamesRoundTripThroughUtf8) {
    const std::string name = "Caf\xE9 \x80 \x9D";
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(name)), name);
    EXPECT_EQ(Windows1252ToUtf8("\xE9"), "\xC3\xA9");
}

TEST(Windows1252Text, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // U+0416 (Cyrillic) has no byte; a stray continuation byte is invalid.
    EXPECT_EQ(Utf8ToWindows1252("a\xD0\x96"
                                "b\x80"
                                "c"),
              "a?b?c");
}

} // namespace
} // namespace tovo::editor
