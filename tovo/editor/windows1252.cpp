/*
 * Converts between stored Windows-1252 bytes and UTF-8 through the platform codec. The UTF-8
 * direction tries the whole text at once first, and only when that fails encodes one UTF-8
 * sequence at a time, so each unencodable or malformed piece becomes a single '?'.
 */
#include "tovo/editor/windows1252.h"

#include "platform/text/windows1252.h"

namespace tovo::editor {
namespace {

// Length of the UTF-8 sequence a lead byte starts, 0 for a stray byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x06) return 2;
    if ((lead >> 4) == 0x0E) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 0;
}

} // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
    return platform::DecodeWindows1252(bytes);
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    if (auto whole = platform::EncodeWindows1252(utf8)) return *whole;
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[i]));
        // A stray byte, or a sequence cut off by the end of the text, is tried as one byte, so the
        // loop always moves forward.
        if (length == 0 || i + length > utf8.size()) length = 1;
        const auto one = platform::EncodeWindows1252(utf8.substr(i, length));
        out += one ? *one : std::string("?");
        i += length;
    }
    return out;
}

} // namespace tovo::editor
