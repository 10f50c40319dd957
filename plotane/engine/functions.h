#pragma once

namespace plotane::engine {

// Value of built-in function k (1 = ABS ... 21 = factorial) at v; NaN where
// it is undefined, never an infinity.
double FunctionValue(int k, double v);

using UnaryFunction = double (*)(double);

// FunctionValue with k fixed, for callers that apply one function many times.
UnaryFunction FunctionFor(int k);

// Flag-setting form: an undefined value clears ValueDefined and gives 0.
double ApplyFunction(int k, double v);

} // namespace plotane::engine
