/*
 * Reads UTF-8 one character at a time, refusing malformed, truncated, overlong and surrogate
 * sequences and values past U+10FFFF. PrintableUtf8 uses ReadUtf8 to walk a text, copying each
 * valid non-control character as its bytes and writing "?" for each control character and each
 * malformed byte.
 */
#include "platform/text/utf8.h"

namespace platform {

std::optional<char32_t> ReadUtf8(std::string_view text, std::size_t& at) {
    if (at >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;
    // ASCII is a single byte and needs no further checks.
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // Fails when the text ends before the sequence does, so reads never go past its end.
    if (text.size() - at < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        // Each following byte must be a continuation byte, and it adds six bits to the value.
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // An overlong form is refused: C0 AF decodes to 0x2F, which is below the smallest value for
    // two bytes, 0x80.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    at += length;
    return c;
}

std::string PrintableUtf8(std::string_view text) {
    std::string printable;
    printable.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const auto character = ReadUtf8(text, at);
        if (!character) {
            // One malformed byte gives one "?", and decoding starts again at the byte after it.
            ++at;
            printable += '?';
        } else if (*character < 0x20 || (*character >= 0x7F && *character < 0xA0)) {
            printable += '?';
        } else {
            printable.append(text, start, at - start);
        }
    }
    return printable;
}

} // namespace platform
