/*
 * Provides the text helpers the figure line parsers share. The splitters track parenthesis depth,
 * so separators inside parentheses never cut a field. ParseInteger and ParsePlainNumber accept
 * only whole, exact text, while PlainDecimal and FigureNumber format doubles with a decimal comma.
 * The name helpers convert between comma lists and vectors.
 */
#include "plotane/figures/figure_text.h"

#include "platform/text/windows1252.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace plotane::figures {

namespace {

constexpr int kSignificantDigits = 4;
constexpr char kDecimalComma = ',';

// Index of the parenthesis that closes the one at `open`, or npos.
std::size_t MatchingParenthesis(std::string_view text, std::size_t open) {
    // Counts depth from `open`, which is expected to hold '(', and returns the index where the
    // depth drops back to 0.
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return i;
    }
    return std::string_view::npos;
}

} // namespace

// If the text cannot be encoded, the UTF-8 bytes are returned unchanged.
std::string Cp1252(std::string_view utf8) {
    return platform::EncodeWindows1252(utf8).value_or(std::string(utf8));
}

std::string FigureNumber(double value) {
    return PlainDecimal(value, kSignificantDigits);
}

// Rounds to the significant digits, clamped to 1–17, through scientific printf, then rebuilds a
// fixed decimal with a comma. 3.14159 gives "3.142e+00" and then "3,142", and 1500 gives digits
// "15" with exponent 4, so "1500". 0.0125 gives "125" with exponent -1, so "0,0125". Non-finite
// values give "0".
std::string PlainDecimal(double value, int significantDigits) {
    if (!std::isfinite(value)) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", std::clamp(significantDigits, 1, 17) - 1,
                  std::fabs(value));
    const std::string_view text(buffer);
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e)) {
        if (c != '.') digits += c;
    }
    // value = 0.d1d2d3d4 × 10^(exponent)
    const int exponent = std::atoi(buffer + e + 1) + 1;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    // Zero, including -0.0, returns "0" without a sign.
    if (digits == "0") return "0";
    std::string result = std::signbit(value) ? "-" : "";
    if (exponent <= 0) {
        result += "0";
        result += kDecimalComma;
        result += std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) >= digits.size()) {
        result += digits + std::string(static_cast<std::size_t>(exponent) - digits.size(), '0');
    } else {
        result += digits.substr(0, static_cast<std::size_t>(exponent));
        result += kDecimalComma;
        result += digits.substr(static_cast<std::size_t>(exponent));
    }
    return result;
}

// Only ' ' is removed; tabs and other whitespace stay.
std::string WithoutSpaces(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c != ' ') result += c;
    }
    return result;
}

// Always returns at least one field: "" gives one empty field and "a,(b,c),d" gives "a", "(b,c)",
// "d". A stray ')' never makes the depth negative; an unclosed '(' keeps the rest in one field.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == separator && depth == 0) {
            fields.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(text.substr(start));
    return fields;
}

// Stops after `count` top-level separators and leaves the remainder unsplit: "x;y;z" with count 2
// gives x, y and rest "z". Too few separators give nullopt.
std::optional<HeadAndRest> SplitFirst(std::string_view text, char separator, std::size_t count) {
    HeadAndRest result;
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size() && result.head.size() < count; ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if (c == ')' && depth > 0) --depth;
        if (c == separator && depth == 0) {
            result.head.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    if (result.head.size() < count) return std::nullopt;
    result.rest = text.substr(start);
    return result;
}

// Values out of int range, empty text, a lone "+" and trailing characters all give nullopt.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

// Every comma becomes a point, so "1,5" reads as 1.5 and "1,2,3" fails; exponent notation and a
// leading '+' are rejected.
std::optional<double> ParsePlainNumber(std::string_view text) {
    std::string normalised(text);
    std::replace(normalised.begin(), normalised.end(), ',', '.');
    if (normalised.empty() || normalised.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(
        normalised.data(), normalised.data() + normalised.size(), value, std::chars_format::fixed);
    if (error != std::errc() || end != normalised.data() + normalised.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Text already wrapped in one pair of parentheses has no top-level comma and is returned
// unchanged.
std::string ProtectCommas(std::string_view expression) {
    std::string result(expression);
    if (SplitTopLevel(expression, ',').size() > 1) {
        result.insert(result.begin(), '(');
        result.push_back(')');
    }
    return result;
}

// "(a)+(b)" is kept whole because its first parenthesis closes before the end.
std::string_view WithoutOuterParentheses(std::string_view text) {
    if (text.size() >= 2 && text.front() == '(' && MatchingParenthesis(text, 0) == text.size() - 1)
        return text.substr(1, text.size() - 2);
    return text;
}

// Empty text gives no names, unlike SplitTopLevel's one empty field; "A," gives "A" and "".
std::vector<std::string> SplitNames(std::string_view names) {
    std::vector<std::string> result;
    if (names.empty()) return result;
    for (const std::string_view name : SplitTopLevel(names, ',')) result.emplace_back(name);
    return result;
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string result;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) result += ',';
        result += names[i];
    }
    return result;
}

} // namespace plotane::figures
