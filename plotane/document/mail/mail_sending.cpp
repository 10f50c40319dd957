/*
 * Turns mail settings into an SMTP request, or into the French sentence that says why it cannot be
 * sent. PrepareMail runs its checks in a fixed order: control characters in the header fields, the
 * host, the port, the sender, the recipient lists, the authentication, then the attachments. The
 * first check that fails returns its sentence and nothing else is done. OutcomeMessage turns the
 * result of a finished conversation into the sentence the dialog logs and emits.
 */
#include "plotane/document/mail/mail_sending.h"

#include "platform/files/read_file.h"
#include "platform/mail/mail_address.h"
#include "platform/mail/mime_message.h"

#include <charconv>
#include <filesystem>

namespace plotane::document {

namespace {

using platform::mail::AuthMechanism;
using platform::mail::Mailbox;
using platform::mail::SmtpFailure;
using platform::mail::SmtpRequest;

// A drawing is a few kilobytes; this leaves room for anything a teacher attaches.
constexpr std::size_t kMaxAttachmentBytes = 20 << 20;
// The SMTPS port; on it the connection is TLS from the first byte.
constexpr int kSmtpsPort = 465;

// Frames a text in French guillemets with their spaces, for the error sentences.
std::string Quoted(const std::string& text) {
    return "« " + text + " »";
}

// Only spaces and tabs are trimmed; a text made only of them gives an empty string.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Service names match exactly after trimming and are case-sensitive; otherwise the whole text must
// be a decimal number from 1 to 65535. " 587 " gives 587, while "25a" fails because parsing stops
// before the end, and "0" or an empty text gives nullopt.
std::optional<int> PortNumber(const std::string& text) {
    const std::string port = Trimmed(text);
    static const std::pair<const char*, int> services[] = {
        {"smtp", 25}, {"submission", 587}, {"smtps", kSmtpsPort}, {"ssmtp", kSmtpsPort}};
    for (const auto& [name, number] : services)
        if (port == name) return number;
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (error != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535)
        return std::nullopt;
    return value;
}

// Index 4 and any index outside 0..6 give nullopt.
std::optional<AuthMechanism> Mechanism(int index) {
    switch (index) {
    case 0:
        return AuthMechanism::None;
    case 1:
        return AuthMechanism::Plain;
    case 2:
        return AuthMechanism::Login;
    case 3:
        return AuthMechanism::CramMd5;
    case 5:
        return AuthMechanism::Ntlm;
    case 6:
        return AuthMechanism::AutoSelect;
    default:
        return std::nullopt; // CramSHA1 has no implementation here
    }
}

// A settings field, checked with its label so the refusal can name it.
struct Field {
    const char* label;
    const std::string* text;
};

} // namespace

std::variant<SmtpRequest, std::string> PrepareMail(const MailSettings& s,
                                                   const std::string& password) {
    // Only these fields reach the headers or the SMTP commands; the message body and the password
    // are not checked here.
    const Field fields[] = {{"Serveur SMTP", &s.HostName},
                            {"Port", &s.Port},
                            {"De", &s.From},
                            {"À", &s.To},
                            {"Cc", &s.Cc},
                            {"Cci", &s.Bcc},
                            {"Sujet", &s.Subject},
                            {"Nom de connexion", &s.SignOn},
                            {"Utilisateur", &s.UserName}};
    for (const Field& field : fields) {
        // A line break in a header field would let it write further headers.
        if (platform::mail::HasControlCharacter(*field.text))
            return "Le champ " + Quoted(field.label) +
                   " contient un saut de ligne ou un caractère de contrôle : le message n'a pas "
                   "été envoyé.";
    }

    SmtpRequest request;
    request.host = Trimmed(s.HostName);
    if (request.host.empty()) return std::string("Le serveur SMTP n'est pas indiqué.");
    const std::optional<int> port = PortNumber(s.Port);
    if (!port)
        return "Le port " + Quoted(s.Port) +
               " n'est ni un numéro de port ni un nom de service connu.";
    request.port = *port;

    const std::optional<Mailbox> from = platform::mail::ParseMailbox(s.From);
    if (!from)
        return "L'expéditeur " + Quoted(s.From) + " n'est pas une adresse électronique valide.";
    platform::mail::MailMessage message;
    message.from = *from;
    // The order fixes the meaning of parsed: 0 for To, 1 for Cc, 2 for blind copies.
    const std::pair<const char*, const std::string*> lists[] = {
        {"À", &s.To}, {"Cc", &s.Cc}, {"Cci", &s.Bcc}};
    std::vector<std::vector<Mailbox>> parsed;
    for (const auto& [label, text] : lists) {
        std::optional<std::vector<Mailbox>> mailboxes = platform::mail::ParseMailboxList(*text);
        if (!mailboxes)
            return "Le champ " + Quoted(label) +
                   " contient une adresse électronique qui n'est pas "
                   "valide : " +
                   Quoted(*text) + ".";
        parsed.push_back(std::move(*mailboxes));
    }
    message.to = parsed[0];
    message.cc = parsed[1];
    // Every address, blind copies included, goes to the envelope, while only To and Cc are put in
    // the message, so blind copies stay out of the headers.
    for (const auto& list : parsed)
        for (const Mailbox& mailbox : list) request.recipients.push_back(mailbox.address);
    // Reached when all three lists parse to empty.
    if (request.recipients.empty()) return std::string("Le message n'a aucun destinataire.");

    const std::optional<AuthMechanism> auth = Mechanism(s.Authentification);
    if (!auth)
        return std::string("La méthode d'authentification CramSHA1 n'est pas disponible : "
                           "choisissez-en une autre.");
    request.auth = *auth;
    // A user name made only of blanks counts as empty; the name kept below is untrimmed, and an
    // empty password is not refused.
    if (request.auth != AuthMechanism::None && Trimmed(s.UserName).empty())
        return std::string("Une authentification est demandée mais le nom d'utilisateur est vide.");
    request.userName = s.UserName;
    request.password = password;
    // Credentials never travel in the clear: with a login, TLS is required.
    if (request.port == kSmtpsPort) {
        request.security = platform::mail::Security::ImplicitTls;
    } else {
        // Without a login, STARTTLS is used only if the server offers it, so such a message may
        // travel in the clear.
        request.security = request.auth == AuthMechanism::None
                               ? platform::mail::Security::StartTlsIfOffered
                               : platform::mail::Security::StartTlsRequired;
    }
    request.signOn = Trimmed(s.SignOn);
    // The envelope sender is the bare address from the From field, without its display name.
    request.envelopeFrom = from->address;

    for (const std::string& path : s.Files) {
        // Blank lines are skipped, but any attachment that cannot be read within
        // kMaxAttachmentBytes stops the whole message.
        if (Trimmed(path).empty()) continue;
        const std::filesystem::path file(path); // paths are UTF-8 bytes on this system
        platform::FileReadResult read = platform::ReadWholeFile(file, kMaxAttachmentBytes);
        if (!read.bytes) return "Le fichier joint " + Quoted(path) + " n'a pas pu être lu.";
        // Only the file name is sent as the attachment's name; its folders are dropped.
        message.attachments.push_back({file.filename().string(), std::move(*read.bytes)});
    }
    message.subject = s.Subject;
    message.bodyLines = s.Message;
    // The combo index is cast unchecked, so its order must match the enumeration.
    message.priority = static_cast<platform::mail::Priority>(s.Priority);
    message.askReceipt = s.Confirm;
    message.extraHeaders = {{"Comments", "This is a test"}};
    // Each call composes the message with a new stamp, so two sendings never share one.
    request.message = platform::mail::ComposeMessage(message, platform::mail::NewMessageStamp());
    return request;
}

// The host is passed in, not read from the outcome, so the dialog can name the server it sent to.
std::string OutcomeMessage(const platform::mail::SmtpOutcome& outcome, const std::string& host) {
    const std::string notSent = " : le message n'a pas été envoyé.";
    switch (outcome.failure) {
    case SmtpFailure::None:
        return "Message envoyé avec succès !";
    case SmtpFailure::ConnectionFailed:
        return "Le serveur SMTP " + Quoted(host) + " ne répond pas" + notSent;
    case SmtpFailure::TlsUnavailable:
        return "Le serveur SMTP " + Quoted(host) +
               " ne propose pas de connexion chiffrée (STARTTLS) : le nom d'utilisateur et le mot "
               "de passe n'ont pas été transmis et le message n'a pas été envoyé.";
    case SmtpFailure::CertificateRejected:
        return "Le certificat du serveur SMTP " + Quoted(host) + " n'a pas pu être vérifié" +
               notSent;
    case SmtpFailure::TlsFailed:
        return "La connexion chiffrée avec le serveur SMTP " + Quoted(host) + " a échoué" + notSent;
    case SmtpFailure::LoginDenied:
        return "Le serveur SMTP a refusé le nom d'utilisateur ou le mot de passe" + notSent;
    case SmtpFailure::Refused:
        return "Le serveur SMTP a refusé le message (" + outcome.lastReply + ")" + notSent;
    case SmtpFailure::Timeout:
        return "Le serveur SMTP n'a pas répondu à temps" + notSent;
    case SmtpFailure::InvalidRequest:
    case SmtpFailure::Other:
        break;
    }
    // InvalidRequest and Other, and any failure not listed above, end here with the session's
    // detail text.
    return "L'envoi du message a échoué (" + outcome.detail + ")" + notSent;
}

} // namespace plotane::document
