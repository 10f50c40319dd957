#pragma once

#include "plotane/engine/evaluation_context.h"

#include <string_view>

namespace plotane::engine {

// The direct reader: walks the compiled text left to right on every call,
// re-reading each group. It is the reference the fast form is checked
// against. Sets ValueDefined like EvaluateExpression.
double EvaluateByReading(std::string_view compiled, double x);

// Value of function n (1 ... 10) of FunctionSlots at v, read directly; the
// slot is read under the letter "X". Keeps ValueDefined false when it was.
double ApplyUserFunction(int n, double v);

} // namespace plotane::engine
