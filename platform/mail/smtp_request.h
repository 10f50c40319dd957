#pragma once

#include <string>
#include <vector>

namespace platform::mail {

// How the connection is protected.
enum class Security {
    StartTlsIfOffered, // plain SMTP that turns to TLS when the server offers it
    StartTlsRequired,  // refuse to go on without STARTTLS
    ImplicitTls,       // TLS from the first byte (SMTPS)
};

// The authentication mechanisms a user may choose.
enum class AuthMechanism { None, Plain, Login, CramMd5, Ntlm, AutoSelect };

// Everything one sending needs; texts are UTF-8 except `message`, which is
// the composed message as it goes on the wire.
struct SmtpRequest {
    std::string host;
    int port = 25;
    Security security = Security::StartTlsIfOffered;
    std::string signOn; // name sent with EHLO; the host's own name when empty
    AuthMechanism auth = AuthMechanism::None;
    std::string userName;
    std::string password;
    std::string envelopeFrom;            // bare address
    std::vector<std::string> recipients; // bare addresses
    std::string message;
    // Extra certificate authorities to trust besides the system's (a PEM
    // file); empty for the system's alone.
    std::string extraCaFile;
    int connectTimeoutSeconds = 30;
    int responseTimeoutSeconds = 60;
};

} // namespace platform::mail
