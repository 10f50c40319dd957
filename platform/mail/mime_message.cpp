/*
 * Builds the full text of a plain-text message from a MailMessage and a MessageStamp, with any
 * attachments making it a multipart/mixed body. ComposeMessage writes the header fields in a fixed
 * order, each ended by CR LF. It relies on the encoders for header texts, display names, the
 * quoted-printable body and the Base64 attachments. The stamp supplies the Date and the random
 * part, which is reused in both Message-ID and the boundary, so composing twice with one stamp
 * gives the same text.
 */
#include "platform/mail/mime_message.h"

#include "platform/mail/mime_encoding.h"

#include <array>
#include <random>

namespace platform::mail {

namespace {

std::string FormatDate(std::time_t time) {
    static constexpr std::array<const char*, 7> days = {"Sun", "Mon", "Tue", "Wed",
                                                        "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> months = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    // The date is written in UTC, so the zone is always +0000.
    gmtime_r(&time, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000",
                  days[static_cast<std::size_t>(utc.tm_wday)], utc.tm_mday,
                  months[static_cast<std::size_t>(utc.tm_mon)], utc.tm_year + 1900, utc.tm_hour,
                  utc.tm_min, utc.tm_sec);
    return text;
}

std::string FormatMailbox(const Mailbox& mailbox, std::size_t used) {
    if (mailbox.displayName.empty()) return mailbox.address;
    // Only a named mailbox takes the "Name <address>" form, with the name encoded as its place on
    // the line requires.
    return EncodeDisplayName(mailbox.displayName, used) + " <" + mailbox.address + ">";
}

std::string AddressField(const char* name, const std::vector<Mailbox>& mailboxes) {
    std::string field = std::string(name) + ": ";
    std::size_t used = field.size();
    for (std::size_t i = 0; i < mailboxes.size(); ++i) {
        if (i > 0) {
            // Each further mailbox goes on a folded continuation line, whose leading space is the
            // one column already used.
            field += ",\r\n ";
            used = 1;
        }
        field += FormatMailbox(mailboxes[i], used);
    }
    return field + "\r\n";
}

std::string PriorityFields(Priority priority) {
    switch (priority) {
    case Priority::NotSpecified:
        return {};
    case Priority::Highest:
        return "X-Priority: 1 (Highest)\r\nImportance: high\r\n";
    case Priority::High:
        return "X-Priority: 2 (High)\r\nImportance: high\r\n";
    case Priority::Normal:
        return "X-Priority: 3 (Normal)\r\nImportance: normal\r\n";
    case Priority::Low:
        return "X-Priority: 4 (Low)\r\nImportance: low\r\n";
    case Priority::Lowest:
        return "X-Priority: 5 (Lowest)\r\nImportance: low\r\n";
    }
    return {};
}

bool IsPlainFileName(std::string_view name) {
    for (const char c : name)
        if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') return false;
    return true;
}

// RFC 2231 parameter value: UTF-8, percent-encoded outside the safe letters.
std::string ExtendedParameter(std::string_view utf8) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out = "UTF-8''";
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (safe) {
            out += c;
        } else {
            // Each unsafe byte, including every byte of a multi-byte character, becomes '%' and
            // two hex digits.
            out += {'%', hex[u >> 4], hex[u & 0xF]};
        }
    }
    return out;
}

std::string AttachmentPart(const Attachment& attachment) {
    std::string part;
    // A name with no control, non-ASCII, quote or backslash characters fits a plain quoted
    // parameter; any other name takes the RFC 2231 extended form.
    if (IsPlainFileName(attachment.fileName)) {
        part += "Content-Type: application/octet-stream; name=\"" + attachment.fileName + "\"\r\n";
        part += "Content-Disposition: attachment; filename=\"" + attachment.fileName + "\"\r\n";
    } else {
        part += "Content-Type: application/octet-stream\r\n";
        part += "Content-Disposition: attachment;\r\n filename*=" +
                ExtendedParameter(attachment.fileName) + "\r\n";
    }
    part += "Content-Transfer-Encoding: base64\r\n\r\n";
    return part + Base64Lines(attachment.bytes);
}

std::string TextPartHeader() {
    return "Content-Type: text/plain; charset=UTF-8\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n";
}

std::string DomainOf(const std::string& address) {
    // Without '@', rfind gives npos, and npos + 1 wraps to 0, so the whole address is returned.
    return address.substr(address.rfind('@') + 1);
}

} // namespace

MessageStamp NewMessageStamp() {
    std::random_device random;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string unique;
    // The part is 24 hex digits, each drawn from std::random_device.
    for (int i = 0; i < 24; ++i) unique += "0123456789abcdef"[digit(random)];
    return {std::time(nullptr), unique};
}

std::string ComposeMessage(const MailMessage& message, const MessageStamp& stamp) {
    std::string text = "Date: " + FormatDate(stamp.date) + "\r\n";
    text += AddressField("From", {message.from});
    for (const auto& [name, value] : message.extraHeaders) text += name + ": " + value + "\r\n";
    if (!message.to.empty()) text += AddressField("To", message.to);
    if (!message.cc.empty()) text += AddressField("Cc", message.cc);
    // 9 is the length of "Subject: ".
    text += "Subject: " + EncodeHeaderText(message.subject, 9) + "\r\n";
    text += "Message-ID: <" + stamp.uniquePart + "." + std::to_string(stamp.date) + "@" +
            DomainOf(message.from.address) + ">\r\n";
    text += PriorityFields(message.priority);
    if (message.askReceipt) text += AddressField("Disposition-Notification-To", {message.from});
    text += "MIME-Version: 1.0\r\n";
    if (message.attachments.empty()) {
        // Without attachments, the body is a single quoted-printable text part with no multipart
        // wrapper.
        return text + TextPartHeader() + "\r\n" + QuotedPrintableLines(message.bodyLines);
    }
    // No body line can hold "=_": the quoted-printable output writes '=' only before hex digits or
    // a soft break, and Base64 lines contain no '_'.
    const std::string boundary = "=_" + stamp.uniquePart;
    text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    text += "--" + boundary + "\r\n" + TextPartHeader() + "\r\n" +
            QuotedPrintableLines(message.bodyLines);
    for (const Attachment& attachment : message.attachments)
        text += "--" + boundary + "\r\n" + AttachmentPart(attachment);
    // The closing delimiter, with its trailing "--", ends the multipart body.
    return text + "--" + boundary + "--\r\n";
}

} // namespace platform::mail
