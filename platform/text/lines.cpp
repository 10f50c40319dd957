/*
 * Splits text into lines, accepting CR LF or LF alone as line ends, and joins lines back with CR
 * LF after each, so that joining and then splitting gives back the same lines.
 */
#include "platform/text/lines.h"

namespace platform {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A CR is removed only when an LF follows it, so "a\rb" keeps its CR.
        if (end != std::string_view::npos && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        // A final piece with no LF is still a line; a text that ends with LF yields no empty last
        // line, because the loop stops once the text is empty.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string JoinLinesCrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace platform
