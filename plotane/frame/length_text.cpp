/*
 * Converts between whole millimetres and centimetre text. Formatting writes tenths with the
 * decimal separator and a " cm" suffix. Parsing reads leading digits with at most one '.' or ','
 * and rounds the centimetres to millimetres.
 */
#include "plotane/frame/length_text.h"

#include "plotane/frame/number_text.h"
#include "plotane/frame/rounding.h"

#include <cstdlib>

namespace plotane::frame {

std::string FormatTenths(int tenths) {
    // The sign is written separately from the magnitude, so −5 becomes "-0", the separator, then
    // "5".
    const std::string sign = tenths < 0 ? "-" : "";
    const int magnitude = std::abs(tenths);
    return sign + std::to_string(magnitude / 10) + kSeparateurDecimal +
           std::to_string(magnitude % 10);
}

std::string FormatCentimetres(int millimetres) {
    return FormatTenths(millimetres) + " cm";
}

std::optional<int> ParseCentimetresAsMm(std::string_view text) {
    std::string number;
    bool separatorSeen = false;
    // Reading stops at the first other character, so "1,5 cm" yields "1.5", while a leading space
    // yields nothing.
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            number += c;
        } else if ((c == '.' || c == ',') && !separatorSeen) {
            number += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    // A lone separator such as "." has no digit and is refused.
    if (number.find_first_of("0123456789") == std::string::npos) return std::nullopt;
    if (number.size() > 9) return std::nullopt; // past any length on a page
    const double centimetres = std::strtod(number.c_str(), nullptr);
    // Half away from zero: "2.25" is 22.5 mm and gives 23.
    return static_cast<int>(RoundHalfAwayFromZero(centimetres * 10));
}

} // namespace plotane::frame
