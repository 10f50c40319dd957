#pragma once

#include <cmath>
#include <limits>

namespace plotane::engine {

// Value of built-in function k (1 = ABS ... 21 = factorial) at v; NaN where
// it is undefined, never an infinity.
double FunctionValue(int k, double v);

// Number k of CARRE, the square, and the largest magnitude it accepts.
inline constexpr int SquareFunctionNumber = 8;
inline constexpr double LargestSquaredArgument = 1e18;

// CARRE at v: NaN for NaN and beyond the largest argument. Inline: the fast
// form applies it without a call.
inline double SquareFunctionValue(double v) {
    return std::fabs(v) > LargestSquaredArgument ? std::numeric_limits<double>::quiet_NaN() : v * v;
}

using UnaryFunction = double (*)(double);

// FunctionValue with k fixed, for callers that apply one function many times.
UnaryFunction FunctionFor(int k);

// Flag-setting form: an undefined value clears ValueDefined and gives 0.
double ApplyFunction(int k, double v);

} // namespace plotane::engine
