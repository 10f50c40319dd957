/*
 * Makes text harmless for a terminal by escaping control characters and malformed UTF-8 bytes as
 * "\xNN". Escape reads the text one character at a time with ReadUtf8 and is shared by
 * EscapedForTerminal, which keeps line feeds and tabs, and EchoedText, which keeps no control
 * character and cuts the text at a limit. TerminalSafeOutput puts a Buffer in place of a stream's
 * own buffer. The Buffer gathers whole lines and hands each one to EscapedForTerminal before
 * writing it to the original buffer, and the destructor flushes the last partial line and puts the
 * original buffer back.
 */
#include "platform/text/terminal_text.h"

#include "platform/text/utf8.h"

#include <cstdio>

namespace platform {

namespace {

bool IsControl(char32_t c) {
    // C0 is below 0x20, DEL is 0x7F and C1 is 0x80 to 0x9F.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void AppendEscape(std::string& text, unsigned value) {
    char escape[8];
    // Only the low byte is printed, as two upper-case hex digits: ESC, 0x1B, becomes "\x1B", and
    // the 8-byte buffer holds those four characters plus the terminator.
    std::snprintf(escape, sizeof escape, "\\x%02X", value & 0xFFu);
    text += escape;
}

// Walks the text character by character; `keep` says which controls stay.
template <class KeepControl>
std::string Escape(std::string_view utf8, std::size_t maxCharacters, KeepControl keep) {
    std::string text;
    text.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t at = 0; at < utf8.size(); ++characters) {
        // The limit is checked before a character is read, so "…" appears only when text remains
        // past it; a text of exactly maxCharacters characters is not marked.
        if (characters == maxCharacters) {
            text += "…";
            break;
        }
        const std::size_t start = at;
        const auto character = ReadUtf8(utf8, at);
        // ReadUtf8 leaves `at` where it was on failure, so only the byte at `at` is escaped and
        // skipped, and the next byte is tried on its own.
        if (!character) {
            AppendEscape(text, static_cast<unsigned char>(utf8[at]));
            ++at;
        } else if (IsControl(*character) && !keep(*character)) {
            AppendEscape(text, static_cast<unsigned>(*character));
        } else {
            // A character that is kept is copied as its original bytes.
            text.append(utf8, start, at - start);
        }
    }
    return text;
}

} // namespace

std::string EscapedForTerminal(std::string_view utf8) {
    return Escape(utf8, std::string_view::npos,
                  [](char32_t c) { return c == U'\n' || c == U'\t'; });
}

std::string EchoedText(std::string_view utf8, std::size_t maxCharacters) {
    return Escape(utf8, maxCharacters, [](char32_t) { return false; });
}

TerminalSafeOutput::TerminalSafeOutput(std::ostream& stream)
    : stream_(stream), original_(stream.rdbuf()), buffer_(original_) {
    stream_.rdbuf(&buffer_);
}

TerminalSafeOutput::~TerminalSafeOutput() {
    // Writes any last line that ended without a line feed before the original buffer comes back.
    buffer_.FlushLine();
    stream_.rdbuf(original_);
}

int TerminalSafeOutput::Buffer::FlushLine() {
    if (line_.empty()) return 0;
    const std::string escaped = EscapedForTerminal(line_);
    line_.clear();
    const auto size = static_cast<std::streamsize>(escaped.size());
    // A short write to the target is reported as -1.
    return target_->sputn(escaped.data(), size) == size ? 0 : -1;
}

// The Buffer never sets up a put area, so every character written to the stream comes through
// here.
TerminalSafeOutput::Buffer::int_type TerminalSafeOutput::Buffer::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(character) : traits_type::eof();
    line_ += traits_type::to_char_type(character);
    // A line is escaped whole, so that a UTF-8 sequence is never split.
    if (character == '\n' && FlushLine() != 0) return traits_type::eof();
    return character;
}

int TerminalSafeOutput::Buffer::sync() {
    if (FlushLine() != 0) return -1;
    // The line is written first, and then the target is asked to flush.
    return target_->pubsync();
}

} // namespace platform
