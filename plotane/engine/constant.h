#pragma once

#include <optional>
#include <string_view>

namespace plotane::engine {

// Reads a numeric field such as "pi/2" or "2,5": compiled under 'X', refused
// when it does not compile, is empty, still contains the variable or has no
// value. Callers then show "La constante " + text + " n'est pas correcte".
std::optional<double> ReadConstant(std::string_view source);

} // namespace plotane::engine
