/*
 * Converts UTF-8 to UTF-16 in two passes. The reader turns bytes into code points with end
 * offsets, replacing bad bytes, and the appender writes each code point as one or two UTF-16
 * units.
 */
#include "platform/metafile/utf16_text.h"

#include "platform/text/utf8.h"

namespace platform::metafile {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

} // namespace

std::vector<Utf8Character> ReadUtf8Characters(std::string_view utf8) {
    std::vector<Utf8Character> characters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto codePoint = ReadUtf8(utf8, at);
        // On failure exactly one byte is skipped, so the next byte is retried as a sequence start.
        // The replacement character's endByte is the offset just past that byte.
        if (!codePoint) ++at;
        characters.push_back({codePoint.value_or(kReplacementCharacter), at});
    }
    return characters;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
    // Example: U+1F600 gives offset 0xF600, high unit 0xD800 + 0x3D = 0xD83D and low unit 0xDC00 +
    // 0x200 = 0xDE00.
    const char32_t offset = codePoint - 0x10000;
    out += static_cast<char16_t>(0xD800 + (offset >> 10));
    out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
}

std::u16string Utf16Of(std::string_view utf8) {
    std::u16string out;
    for (const auto& character : ReadUtf8Characters(utf8)) AppendUtf16(out, character.codePoint);
    return out;
}

} // namespace platform::metafile
