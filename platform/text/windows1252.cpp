/*
 * Converts between Windows-1252 bytes and UTF-8. CharacterOf and ByteOf map in each direction:
 * bytes 0x80 to 0x9F go through a 32-entry table, and every other byte is its own code point. The
 * decoders turn each byte into a character and write it with AppendUtf8; the display decoder swaps
 * control characters for U+FFFD. The encoders read characters with ReadUtf8 and look up their
 * bytes with ByteOf; the strict one gives nothing on the first failure, and the lossy one writes a
 * replacement character instead.
 */
#include "platform/text/windows1252.h"

#include "platform/text/utf8.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Characters of bytes 0x80 ... 0x9F; the others are their own code points.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CharacterOf(unsigned char byte) {
    // Byte 0x80 takes entry 0, the euro sign U+20AC; the table's C1 entries are the five undefined
    // bytes, which map to themselves.
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

std::optional<unsigned char> ByteOf(char32_t character) {
    // Characters below 0x80 and from 0xA0 to 0xFF are their own byte; C1 controls that are not in
    // the table fall through and get no byte.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    // A linear search over the 32 entries: U+2019 is found at index 0x12, giving byte 0x92.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i)
        if (HighControlRange[i] == character) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Writes at most three bytes; it is only given values from CharacterOf or U+FFFD, all below
// U+10000.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string DecodeWindows1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    // Each byte gives one character of one to three UTF-8 bytes, so the output may be longer than
    // the reserve.
    for (const char byte : bytes) AppendUtf8(out, CharacterOf(static_cast<unsigned char>(byte)));
    return out;
}

std::string DecodeWindows1252ForDisplay(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char byte : bytes) {
        const char32_t c = CharacterOf(static_cast<unsigned char>(byte));
        // The control test runs on the mapped character, so 0x80 (the euro sign) is kept while
        // 0x81, mapped to U+0081, is replaced.
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        AppendUtf8(out, control ? U'\uFFFD' : c);
    }
    return out;
}

std::optional<std::string> EncodeWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = ReadUtf8(utf8, at);
        // One malformed sequence or one character with no byte makes the whole result empty.
        if (!c) return std::nullopt;
        const std::optional<unsigned char> byte = ByteOf(*c);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string EncodeWindows1252Lossy(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<char32_t> c = ReadUtf8(utf8, at);
        if (!c) {
            ++at; // a malformed byte stands for itself
            out += replacement;
            continue;
        }
        const std::optional<unsigned char> byte = ByteOf(*c);
        // A valid character with no byte gives one replacement, however many UTF-8 bytes it has.
        out += byte ? static_cast<char>(*byte) : replacement;
    }
    return out;
}

} // namespace platform
