#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace platform {

// A message as a terminal may show it: line feeds and tabs stay, every other
// control character (C0, DEL, C1) and every malformed UTF-8 byte becomes a
// visible "\xNN", so that nothing typed or read from a file can drive the
// terminal.
std::string EscapedForTerminal(std::string_view utf8);

// User text quoted inside a message (a formula, a constant): every control
// character is escaped, line feeds included, and the text is cut after
// `maxCharacters` characters with "…" so that a huge formula does not flood
// the terminal.
inline constexpr std::size_t kMaxEchoedCharacters = 255;
std::string EchoedText(std::string_view utf8, std::size_t maxCharacters = kMaxEchoedCharacters);

// While it lives, everything written to `stream` goes out escaped as by
// EscapedForTerminal, line by line; the stream's own buffer is put back at
// the end.
class TerminalSafeOutput {
public:
    explicit TerminalSafeOutput(std::ostream& stream);
    ~TerminalSafeOutput();
    TerminalSafeOutput(const TerminalSafeOutput&) = delete;
    TerminalSafeOutput& operator=(const TerminalSafeOutput&) = delete;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::streambuf* target) : target_(target) {}
        int FlushLine();

    protected:
        int_type overflow(int_type character) override;
        int sync() override;

    private:
        std::streambuf* target_;
        std::string line_;
    };

    std::ostream& stream_;
    std::streambuf* original_;
    Buffer buffer_;
};

} // namespace platform
