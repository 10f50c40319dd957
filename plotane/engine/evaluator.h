#pragma once

#include <string_view>

namespace plotane::engine {

// Value of a compiled text at x under the current VariableLetter. Sets
// ValueDefined; when it is false the result is 0 and has no meaning.
double EvaluateExpression(std::string_view compiled, double x);

// Value of a compiled constant: sets VariableLetter to 'X' and evaluates at 1.
double EvaluateConstant(std::string_view compiled);

} // namespace plotane::engine
