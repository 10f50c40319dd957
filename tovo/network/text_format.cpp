/*
 * Turns a double into short four-decimal text and collapses the blanks in a string.
 */
#include "tovo/network/text_format.h"

#include <cmath>
#include <cstdio>

namespace tovo::network {

std::string FormatReal(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
    // %.4f of a large double has over 300 integer digits, so the buffer holds any finite value.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text(buffer);
    const auto dot = text.find('.');
    if (dot != std::string::npos) {
        // "3.0000" loses its zeros to become "3." and then loses its point to become "3".
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}

std::string NormaliseBlanks(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\t';
        if (blank) {
            // A tab counts as a blank; one space is written only after a non-blank, so leading
            // blanks vanish and runs become one.
            if (!result.empty() && result.back() != ' ') result.push_back(' ');
        } else {
            result.push_back(c);
        }
    }
    if (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

} // namespace tovo::network
