#pragma once

#include <string_view>

namespace plotane::engine {

// The value of a number of the compiled text (digits and at most one "."),
// or NaN when the text is not a valid finite number.
double ParseNumber(std::string_view digits);

} // namespace plotane::engine
