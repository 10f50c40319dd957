/*
 * Encodes bytes and UTF-8 text for a mail message: Base64 for attachments, quoted-printable for
 * body lines, and either plain text or RFC 2047 encoded words for headers. The header encoders
 * take `used`, the columns already filled on the current line, and use it to decide when to encode
 * and where to fold.
 */
#include "platform/mail/mime_encoding.h"

#include <algorithm>
#include <cstdint>

namespace platform::mail {

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kMaxHeaderLine = 998;
constexpr std::string_view kWordStart = "=?UTF-8?B?";
constexpr std::string_view kWordEnd = "?=";

std::string Base64(std::string_view bytes) {
    std::string out;
    // Every three input bytes, or a final one or two, yield four output characters, so the size is
    // rounded up to whole groups.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 3; ++k)
            block = block << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        // Emits n + 1 characters, six bits at a time from the top, then '=' padding: one byte
        // gives two characters and "==", and two bytes give three and "=".
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kBase64[(block >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Encoded words for the whole text, each holding whole characters, on lines
// of at most 76 characters as encoded words require.
std::string EncodedWords(std::string_view utf8, std::size_t used) {
    constexpr std::size_t maxLine = 76;
    constexpr std::size_t longestCharacter = 4;
    const std::size_t overhead = kWordStart.size() + kWordEnd.size();
    std::string out;
    std::size_t lineUsed = used;
    while (!utf8.empty()) {
        // Free columns are rounded down to whole 4-character Base64 groups of 3 bytes each. On a
        // fresh line that is (76 - 1 - 12) / 4 * 3 = 45 bytes, which makes a 72-character word.
        const std::size_t room =
            lineUsed + overhead < maxLine ? (maxLine - lineUsed - overhead) / 4 * 3 : 0;
        // Too little room starts a continuation line first; the lineUsed > 1 test keeps a line
        // that is already fresh from looping here.
        if (room < 2 * longestCharacter && lineUsed > 1) {
            out += "\r\n ";
            lineUsed = 1;
            continue;
        }
        // Starts from all the room, then backs the cut to a character start so that no UTF-8
        // character is split across two words.
        std::size_t take = std::min(room, utf8.size());
        while (take < utf8.size() && take > 0 && IsContinuationByte(utf8[take])) --take;
        if (take == 0) take = std::min(room, utf8.size()); // not UTF-8: cut anyway
        const std::string word =
            std::string(kWordStart) + Base64(utf8.substr(0, take)) + std::string(kWordEnd);
        out += word;
        lineUsed += word.size();
        utf8.remove_prefix(take);
        if (!utf8.empty()) {
            out += "\r\n ";
            lineUsed = 1;
        }
    }
    return out;
}

} // namespace

std::string Base64Lines(std::string_view bytes) {
    const std::string encoded = Base64(bytes);
    std::string out;
    // Empty input gives an empty string, and the last line may be shorter than 76.
    for (std::size_t i = 0; i < encoded.size(); i += 76) {
        out += encoded.substr(i, 76);
        out += "\r\n";
    }
    return out;
}

std::string QuotedPrintableLines(const std::vector<std::string>& lines) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    constexpr std::size_t maxLine = 76;
    std::string out;
    for (const std::string& line : lines) {
        std::size_t column = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto c = static_cast<unsigned char>(line[i]);
            const bool last = i + 1 == line.size();
            // Blanks at a line end would be dropped in transit; "." alone at a
            // line start could end the SMTP data early on some relays.
            const bool plain = (c >= 33 && c <= 126 && c != '=' && !(c == '.' && column == 0)) ||
                               ((c == ' ' || c == '\t') && !last);
            // A plain byte goes through as itself; any other byte becomes '=' and two upper-case
            // hex digits, so a tab at the end of a line becomes =09.
            std::string piece;
            if (plain) {
                piece = static_cast<char>(c);
            } else {
                piece = {'=', hex[c >> 4], hex[c & 0xF]};
            }
            // At most 75 characters go before a soft break, leaving column 76 for its '='. A piece
            // is never split.
            if (column + piece.size() > maxLine - 1) {
                out += "=\r\n";
                column = 0;
                // The dot now starts a line, so it is escaped as well.
                if (c == '.') piece = "=2E";
            }
            out += piece;
            column += piece.size();
        }
        out += "\r\n";
    }
    return out;
}

std::string EncodeHeaderText(std::string_view utf8, std::size_t used) {
    // The text stays plain only if the whole line, `used` included, fits in 998 characters.
    if (IsPrintableAscii(utf8) && used + utf8.size() <= kMaxHeaderLine) return std::string(utf8);
    return EncodedWords(utf8, used);
}

std::string EncodeDisplayName(std::string_view utf8, std::size_t used) {
    // The 2 counts the quotes that a quoted string may add.
    if (!IsPrintableAscii(utf8) || used + utf8.size() + 2 > kMaxHeaderLine)
        return EncodedWords(utf8, used);
    constexpr std::string_view specials = "()<>[]:;@\\,.\"";
    if (utf8.find_first_of(specials) == std::string_view::npos) return std::string(utf8);
    std::string quoted = "\"";
    for (const char c : utf8) {
        // Inside the quotes, '"' and '\' get a backslash.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace platform::mail
