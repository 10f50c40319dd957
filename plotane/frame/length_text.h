#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plotane::frame {

// Tenths as "12,3": whole part, a comma, the tenths digit.
std::string FormatTenths(int tenths);

// Millimetres shown in centimetres with one decimal: 15 gives "1,5 cm".
std::string FormatCentimetres(int millimetres);

// The leading run of digits and decimal separators ("." or ",") read as
// centimetres and rounded to whole millimetres, ties away from zero
// ("1,25 cm" gives 13). nullopt when the text starts with no number.
std::optional<int> ParseCentimetresAsMm(std::string_view text);

} // namespace plotane::frame
