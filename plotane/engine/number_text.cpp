/*
 * Converts the text of a compiled number, digits with at most one point, into a finite double, or
 * NaN.
 */
#include "plotane/engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace plotane::engine {

double ParseNumber(std::string_view digits) {
    constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();
    // A lone "." or "1.2.3" fails here; std::from_chars in fixed format then accepts forms such as
    // "5." and ".5".
    const bool wellFormed =
        std::count(digits.begin(), digits.end(), '.') <= 1 &&
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        std::all_of(digits.begin(), digits.end(),
                    [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    if (!wellFormed) return Undefined;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value,
                                              std::chars_format::fixed);
    // A digit run too large for a double reports result_out_of_range and is refused.
    if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value))
        return Undefined;
    return value;
}

} // namespace plotane::engine
