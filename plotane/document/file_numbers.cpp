/*
 * Converts between numbers and the text of drawing files. EcrireTexteReel writes a double with a
 * decimal comma, using the shortest scientific digits that std::to_chars gives for it, and
 * TexteReel wraps that in a string. ParseRealAnySeparator and LireEntier trim blanks and accept
 * only a whole decimal number. ChiffresAvecUnite widens an axis's digit count to fit a long unit
 * text.
 */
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
    // A unit "metres" (6 characters) with 3 digits gives 6; any length above 10 gives at most 10,
    // unless chiffres is already larger.
    return std::max(chiffres, std::min(longueur, 10));
}

char* EcrireTexteReel(char* out, double value) {
    if (!std::isfinite(value) || value == 0) {
        *out = '0';
        return out + 1;
    }
    // Whole numbers of fewer than 16 digits are written as integers.
    const double magnitude = std::fabs(value);
    // The bound keeps the cast to long long in range; 3.0 writes "3".
    if (magnitude < 1e15) {
        const auto whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value)
            return std::to_chars(out, out + kLongueurTexteReelMax, whole).ptr;
    }

    // The shortest digits that read back to the value, in scientific form.
    char form[kLongueurTexteReelMax];
    const char* const end =
        std::to_chars(form, form + sizeof form, value, std::chars_format::scientific).ptr;
    const char* at = form;
    if (*at == '-') {
        *out++ = '-';
        ++at;
    }
    char digits[kLongueurTexteReelMax];
    std::size_t count = 0;
    // The scientific form's mantissa loses its point, so 1.25e-07 gives the digits "125" and the
    // exponent -7.
    for (; *at != 'e'; ++at)
        if (*at != '.') digits[count++] = *at;
    ++at;
    if (*at == '+') ++at;
    int exponent = 0;
    std::from_chars(at, end, exponent);

    // 1.25e-07 writes "1,25E-7".
    if (magnitude < 1e-5 || exponent >= 15) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = ',';
            out = std::copy(digits + 1, digits + count, out);
        }
        *out++ = 'E';
        return std::to_chars(out, out + 8, exponent).ptr;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = ',';
        // 0.0125 (exponent -2) gets one zero after "0,", giving "0,0125".
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(digits, digits + count, out);
    }
    const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (count <= integerDigits) {
        out = std::copy(digits, digits + count, out);
        return std::fill_n(out, integerDigits - count, '0');
    }
    // 1234.5 (digits "12345", exponent 3) writes "1234,5".
    out = std::copy(digits, digits + integerDigits, out);
    *out++ = ',';
    return std::copy(digits + integerDigits, digits + count, out);
}

std::string TexteReel(double value) {
    char texte[kLongueurTexteReelMax];
    return {texte, EcrireTexteReel(texte, value)};
}

std::optional<double> ParseRealAnySeparator(std::string_view text) {
    text = SansBlancs(text);
    std::string normalised;
    bool negative = false;
    // The sign is removed first because from_chars refuses a leading '+'.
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
    // Overflowing text such as "1e999" gives an error from from_chars and is refused.
    if (error != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> LireEntier(std::string_view text) {
    text = SansBlancs(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would read as -5, because from_chars accepts the '-' it would
        // meet.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

} // namespace plotane::document
