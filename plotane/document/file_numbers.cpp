#include "plotane/document/file_numbers.h"

#include <algorithm>

#include <charconv>
#include <cmath>

namespace plotane::document {

namespace {

std::string_view SansBlancs(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

} // namespace

int ChiffresAvecUnite(int chiffres, std::string_view texteUnite) {
    constexpr int kCourt = 4;
    const int longueur = static_cast<int>(texteUnite.size());
    if (longueur <= kCourt) return chiffres;
    return std::max(chiffres, std::min(longueur, 10));
}

std::string TexteReel(double value) {
    if (!std::isfinite(value) || value == 0) return "0";
    // The shortest digits that read back to the value, in scientific form.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view form(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t e = form.find('e');
    std::string_view mantissa = form.substr(0, e);
    int exponent = 0;
    std::string_view exposant = form.substr(e + 1);
    if (exposant.front() == '+') exposant.remove_prefix(1);
    std::from_chars(exposant.data(), exposant.data() + exposant.size(), exponent);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.remove_prefix(1);
    std::string digits;
    for (const char c : mantissa)
        if (c != '.') digits += c;

    std::string text = negative ? "-" : "";
    if (std::fabs(value) < 1e-5 || exponent >= 15) {
        text += digits.front();
        if (digits.size() > 1) text += ',' + digits.substr(1);
        text += 'E';
        text += std::to_string(exponent);
        return text;
    }
    if (exponent < 0) {
        text += "0,";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        text += digits;
        text.append(integerDigits - digits.size(), '0');
        return text;
    }
    return text + digits.substr(0, integerDigits) + ',' + digits.substr(integerDigits);
}

std::optional<double> ParseRealAnySeparator(std::string_view text) {
    text = SansBlancs(text);
    std::string normalised;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only what a decimal real may hold: no "inf", "nan" or hexadecimal forms.
    bool digit = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
            normalised += c;
        } else if (c == ',' || c == '.') {
            normalised += '.';
        } else if (c == 'e' || c == 'E' || c == '+' || c == '-') {
            normalised += c;
        } else {
            return std::nullopt;
        }
    }
    // One sign at most, before the digits.
    if (!digit ||
        (normalised.front() != '.' && (normalised.front() < '0' || normalised.front() > '9')))
        return std::nullopt;
    double value = 0;
    const char* end = normalised.data() + normalised.size();
    const auto [ptr, error] = std::from_chars(normalised.data(), end, value);
    if (error != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> LireEntier(std::string_view text) {
    text = SansBlancs(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

} // namespace plotane::document
