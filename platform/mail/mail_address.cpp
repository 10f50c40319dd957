/*
 * Turns address-field text into Mailbox values. ParseMailboxList splits on ";" and hands each
 * non-blank part to ParseMailbox. ParseMailbox rejects control characters, splits off a display
 * name before the last "<", and accepts the address only when IsPlainAddress passes.
 */
#include "platform/mail/mail_address.h"

#include <algorithm>

namespace platform::mail {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool IsPlainAddress(std::string_view address) {
    constexpr std::string_view forbidden = " \t<>()[]\\,;:\"";
    const std::size_t at = address.rfind('@');
    // The last "@" splits the local part from the domain, and both sides must be non-empty.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    if (address.find_first_of(forbidden) != std::string_view::npos) return false;
    // The domain: labels of letters, digits and hyphens (or any non-ASCII, for
    // international domains), joined by single dots.
    const std::string_view domain = address.substr(at + 1);
    if (domain.front() == '.' || domain.back() == '.' ||
        domain.find("..") != std::string_view::npos)
        return false;
    return std::all_of(domain.begin(), domain.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

} // namespace

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Tab is the only control character let through; CR, LF, the other bytes below 0x20 and
        // DEL all count.
        return u < 0x20 ? c != '\t' : u == 0x7F;
    });
}

std::optional<Mailbox> ParseMailbox(std::string_view text) {
    // Checked before trimming, so a line break at either end still rejects the text.
    if (HasControlCharacter(text)) return std::nullopt;
    text = Trim(text);
    Mailbox mailbox;
    const std::size_t open = text.rfind('<');
    if (open == std::string_view::npos) {
        mailbox.address = std::string(text);
    } else {
        if (text.back() != '>') return std::nullopt;
        mailbox.address = std::string(Trim(text.substr(open + 1, text.size() - open - 2)));
        std::string_view name = Trim(text.substr(0, open));
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        if (name.find_first_of("<>\"") != std::string_view::npos) return std::nullopt;
        mailbox.displayName = std::string(name);
    }
    if (!IsPlainAddress(mailbox.address)) return std::nullopt;
    return mailbox;
}

std::optional<std::vector<Mailbox>> ParseMailboxList(std::string_view text) {
    std::vector<Mailbox> mailboxes;
    while (true) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        if (!Trim(entry).empty()) {
            std::optional<Mailbox> mailbox = ParseMailbox(entry);
            if (!mailbox) return std::nullopt;
            mailboxes.push_back(std::move(*mailbox));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return mailboxes;
}

} // namespace platform::mail
