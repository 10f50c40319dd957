#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::mail {

// Turns what the SMTP client sends and receives into log lines that can be
// shown and kept: commands ("> ") and replies ("< ") line by line, with the
// credentials of an authentication exchange replaced by asterisks, since
// their base64 is the password in clear.
class SmtpTranscript {
public:
    [[nodiscard]] std::vector<std::string> Sent(std::string_view data);
    [[nodiscard]] std::vector<std::string> Received(std::string_view data);

private:
    bool authenticating_ = false;
};

} // namespace platform::mail
