/*
 * Turns raw SMTP traffic into log lines: sent lines get "> ", received lines get "< ", and control
 * characters become "?". Everything after an AUTH command's mechanism is hidden. Sent and Received
 * share the authenticating_ flag, so client lines stay hidden from AUTH onward until the server
 * answers with anything but a 334 challenge.
 */
#include "platform/mail/smtp_transcript.h"

#include "platform/mail/mail_address.h"

namespace platform::mail {

namespace {

constexpr std::string_view kHidden = "****";

std::vector<std::string_view> Lines(std::string_view data) {
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        // Splits on LF, drops a trailing CR and skips empty lines; a last line without LF is still
        // kept.
        const std::size_t end = data.find('\n');
        std::string_view line = data.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        data.remove_prefix(end + 1);
    }
    return lines;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = line[i];
        // Only the line is upper-cased, so the word must be given in upper case, and it must end
        // the line or be followed by a space.
        const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        if (upper != word[i]) return false;
    }
    return line.size() == word.size() || line[word.size()] == ' ';
}

// Replies are the server's text; bytes that could disturb the log become "?".
std::string Printable(std::string_view line) {
    std::string out(line);
    for (char& c : out)
        if (HasControlCharacter(std::string_view(&c, 1))) c = '?';
    return out;
}

} // namespace

std::vector<std::string> SmtpTranscript::Sent(std::string_view data) {
    std::vector<std::string> out;
    for (const std::string_view line : Lines(data)) {
        if (StartsWithWord(line, "AUTH")) {
            // "AUTH PLAIN <credentials>": keep the mechanism, hide the rest.
            const std::string_view shown = line.substr(0, line.find(' ', 5));
            std::string logged = "> ";
            logged.append(shown);
            if (shown.size() < line.size()) logged.append(" ").append(kHidden);
            out.push_back(std::move(logged));
            authenticating_ = true;
        } else if (authenticating_) {
            out.push_back("> " + std::string(kHidden));
        } else {
            out.push_back("> " + Printable(line));
        }
    }
    return out;
}

std::vector<std::string> SmtpTranscript::Received(std::string_view data) {
    std::vector<std::string> out;
    for (const std::string_view line : Lines(data)) {
        // Any reply but a challenge (334) ends the exchange.
        if (authenticating_ && !line.starts_with("334")) authenticating_ = false;
        out.push_back("< " + Printable(line));
    }
    return out;
}

} // namespace platform::mail
