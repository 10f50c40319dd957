#pragma once

#include "platform/mail/mail_address.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace platform::mail {

struct Attachment {
    std::string fileName; // UTF-8, without folder
    std::string bytes;    // sent exactly as they are
};

// The priorities a sender may ask for, in the order of the usual list.
enum class Priority { NotSpecified, Highest, High, Normal, Low, Lowest };

// A plain-text message with attachments. Texts are UTF-8; header texts must
// hold no control characters (the caller refuses them first).
struct MailMessage {
    Mailbox from;
    std::vector<Mailbox> to;
    std::vector<Mailbox> cc; // blind copies go only to the envelope
    std::string subject;
    std::vector<std::string> bodyLines;
    std::vector<Attachment> attachments;
    Priority priority = Priority::NotSpecified;
    bool askReceipt = false;
    // Further header lines, written right after "From:".
    std::vector<std::pair<std::string, std::string>> extraHeaders;
};

// What makes one message unique: its date, its identifier and the boundary
// between its parts.
struct MessageStamp {
    std::time_t date = 0;
    std::string uniquePart; // letters and digits only
};

[[nodiscard]] MessageStamp NewMessageStamp();

// The message as SMTP carries it: header lines and MIME parts, every line
// ended by CR LF and none longer than 998 characters.
[[nodiscard]] std::string ComposeMessage(const MailMessage& message, const MessageStamp& stamp);

} // namespace platform::mail
