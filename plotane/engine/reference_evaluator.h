#pragma once

#include "plotane/engine/evaluation_context.h"

#include <string_view>

namespace plotane::engine {

// The direct reader: walks the compiled text left to right on every call,
// re-reading each group. It is the reference the fast form is checked
// against. Sets ValueDefined like EvaluateExpression.
double EvaluateByReading(std::string_view compiled, double x);

} // namespace plotane::engine
