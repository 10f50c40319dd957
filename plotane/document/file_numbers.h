#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plotane::document {

// Numbers as the drawing files write them.

// A real written with the decimal comma, in the shortest form that reads back
// to the same double: fixed notation, whole numbers without a separator, and
// scientific notation ("1,5E-7", "2E20") below 0.00001 in magnitude or from
// 16 integer digits on. Non-finite values have no form and are written as 0.
std::string TexteReel(double value);

// Room for the longest text of a real ("-1,2345678901234567E-308").
inline constexpr std::size_t kLongueurTexteReelMax = 32;

// TexteReel's text written at `out`, which has room for kLongueurTexteReelMax
// characters; gives the end of what was written. Writers of many reals use it
// to build no string per value.
char* EcrireTexteReel(char* out, double value);

// The significant digits of an axis once its unit is read: a unit written
// with more than four characters needs as many digits (3..10).
int ChiffresAvecUnite(int chiffres, std::string_view texteUnite);

// A real written with "." or "," as its decimal separator, blanks around it
// allowed; nothing when the text is no finite number.
std::optional<double> ParseRealAnySeparator(std::string_view text);

// A decimal integer with an optional sign, blanks around it allowed.
std::optional<long long> LireEntier(std::string_view text);

} // namespace plotane::document
