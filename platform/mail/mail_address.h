#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mail {

// A mailbox as typed in an address field: "Name <user@host>" or "user@host".
// Texts are UTF-8.
struct Mailbox {
    std::string displayName; // empty when none was given
    std::string address;
    bool operator==(const Mailbox&) const = default;
};

// Reads one mailbox. Nothing when the text holds a line break or a control
// character, when the angle brackets do not close, or when the address is
// not a plain "local@domain" (no blanks, brackets, quotes or separators),
// so that no text can reach the SMTP commands or the headers but an address.
[[nodiscard]] std::optional<Mailbox> ParseMailbox(std::string_view text);

// The mailboxes of a field whose entries are separated by semicolons; blank
// entries are skipped. Nothing when any entry is not a mailbox.
[[nodiscard]] std::optional<std::vector<Mailbox>> ParseMailboxList(std::string_view text);

// True when the text holds CR, LF or another control character.
[[nodiscard]] bool HasControlCharacter(std::string_view text);

} // namespace platform::mail
