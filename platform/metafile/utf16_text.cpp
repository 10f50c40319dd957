#include "platform/metafile/utf16_text.h"

#include <optional>

namespace platform::metafile {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character starting at `at` and its length in bytes; nothing when the
// bytes there are not a well-formed sequence.
struct Sequence {
    char32_t codePoint;
    std::size_t length;
};

std::optional<Sequence> ReadSequence(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return Sequence{lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return Sequence{codePoint, length};
}

} // namespace

std::vector<Utf8Character> ReadUtf8Characters(std::string_view utf8) {
    std::vector<Utf8Character> characters;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto sequence = ReadSequence(utf8, at);
        at += sequence ? sequence->length : 1;
        characters.push_back({sequence ? sequence->codePoint : kReplacementCharacter, at});
    }
    return characters;
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
        return;
    }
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
