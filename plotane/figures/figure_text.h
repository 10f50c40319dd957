#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotane::figures {

// Figure lines, names and messages are Windows-1252 bytes, as the drawing file
// and the expression engine hold them. Literals of this library are written in
// UTF-8 and converted by this helper.
std::string Cp1252(std::string_view utf8);

// A number the program writes into a definition: 4 significant digits, always
// in plain decimal notation with the decimal comma. The engine reads "E" as the
// constant e, so 1.776E-15 would come back as 1.776·e−15; "0,000000000000001776"
// cannot be misread.
std::string FigureNumber(double value);
// The same plain decimal notation with as many significant digits as asked.
std::string PlainDecimal(double value, int significantDigits);

// The text without its spaces: names and reference fields are stored so.
std::string WithoutSpaces(std::string_view text);

// Splits at every `separator` that stands outside parentheses, so that a
// field such as "(3,5;2)" or "racine(2,5)" stays whole.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator);

// The first `count` fields before the `count` first separators outside
// parentheses, and what follows them whole; nothing when there are fewer.
struct HeadAndRest {
    std::vector<std::string_view> head;
    std::string_view rest;
};
std::optional<HeadAndRest> SplitFirst(std::string_view text, char separator, std::size_t count);

// A whole number field such as "3" or "-1"; nothing for anything else.
std::optional<int> ParseInteger(std::string_view text);

// A plain decimal number such as "22,5", "-3" or "1.5" (no expression).
std::optional<double> ParsePlainNumber(std::string_view text);

// An expression stored in a field that the line separates by commas: one that
// holds a comma outside parentheses is written inside parentheses, which keeps
// its value and lets the reader find the field's end.
std::string ProtectCommas(std::string_view expression);

// Drops the outer parentheses ProtectCommas may have added, as the dialog shows it.
std::string_view WithoutOuterParentheses(std::string_view text);

// "A,B,C" → {"A", "B", "C"}; the empty text gives no names.
std::vector<std::string> SplitNames(std::string_view names);
std::string JoinNames(const std::vector<std::string>& names);

} // namespace plotane::figures
