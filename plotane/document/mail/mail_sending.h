#pragma once

#include "platform/mail/smtp_request.h"
#include "platform/mail/smtp_session.h"
#include "plotane/document/mail/mail_settings.h"

#include <string>
#include <variant>

namespace plotane::document {

// The SMTP request for the dialog's fields, the password and the attached
// files as they are on disk now; or the French sentence that says why
// nothing can be sent (a field holding a line break, an address that is not
// one, no recipient, an unknown port, an unreadable file...).
[[nodiscard]] std::variant<platform::mail::SmtpRequest, std::string>
PrepareMail(const MailSettings& settings, const std::string& password);

// The French sentence for how a sending ended.
[[nodiscard]] std::string OutcomeMessage(const platform::mail::SmtpOutcome& outcome,
                                         const std::string& host);

} // namespace plotane::document
