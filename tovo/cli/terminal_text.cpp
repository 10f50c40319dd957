/*
 * Converts Windows-1252 text that uses CR LF into UTF-8 for a terminal. Each function first
 * rewrites the line ends, then decodes the bytes and escapes control characters with the platform
 * text helpers. The two failure messages reuse the wording the windows show.
 */
#include "tovo/cli/terminal_text.h"

#include "platform/text/terminal_text.h"
#include "platform/text/windows1252.h"
#include "tovo/algorithms/catalogue/procedure_catalogue.h"

namespace tovo::cli {

std::string ReportForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR is dropped only when an LF follows it directly; a lone CR stays and is escaped
        // later, so "a\rb" reaches the terminal as "a\x0Db".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i];
    }
    return platform::EscapedForTerminal(platform::DecodeWindows1252(result));
}

std::string MessageForTerminal(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != '\r') result += c;
    while (!result.empty() && (result.back() == ' ' || result.back() == '\n')) result.pop_back();
    return platform::EscapedForTerminal(platform::DecodeWindows1252(result));
}

std::string InternalFailureMessage(const std::exception& error) {
    return algorithms::InternalFailureMessage(error);
}

std::string OutputFailureMessage() {
    return std::string(algorithms::kInternalFailure) + "the output could not be written.";
}

} // namespace tovo::cli
