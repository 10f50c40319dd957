#include "tovo/cli/terminal_text.h"

#include "platform/text/terminal_text.h"
#include "platform/text/windows1252.h"
#include "tovo/network/net_record.h"

#include <new>

namespace tovo::cli {

std::string ReportForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return std::string(network::kOutOfMemoryMessage);
    return "Internal failure: " + std::string(error.what());
}

} // namespace tovo::cli
