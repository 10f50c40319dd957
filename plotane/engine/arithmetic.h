#pragma once

#include <cmath>
#include <limits>

namespace plotane::engine {

// Pure forms of the evaluator's steps: they give NaN where the value is
// undefined, never an infinity, and NaN again for a NaN operand.

// Value of a binary operator ("+", "-", "*", "/", "^", comparisons).
double OperatorValue(unsigned char op, double a, double b);

// a ^ b with the engine's rules for whole and fractional exponents.
double PowerValue(double a, double b);

struct Fraction {
    double p;
    double q;
    bool ok; // q <= 1000 and q <> 1
};

// A fraction p / q close to abs(x), from its continued fraction.
Fraction RationalApprox(double x);

// NaN, out of line: calling it keeps the compiler from turning the test of
// Finite into a conditional move, which would lengthen every chain of steps.
[[gnu::cold]] double NotFinite();

// The value itself when finite, NaN otherwise.
inline double Finite(double value) {
    return std::isfinite(value) ? value : NotFinite();
}

// a^n by repeated multiplication (n - 1 products, or of 1/a for n < 0), for
// n != 0 and a != 0 when n < 0; NaN when it overflows.
inline double RepeatedProduct(double a, int n) {
    const double factor = n > 0 ? a : 1 / a;
    const int multiplications = (n > 0 ? n : -n) - 1;
    double result = factor;
    for (int i = 0; i < multiplications; ++i) result *= factor;
    return Finite(result);
}

// Largest whole exponent the power accepts.
inline constexpr double LargestWholeExponent = 32767;

// Flag-setting forms used by the direct reader: once ValueDefined is false
// they give 0; an undefined result clears it and gives 0.
double ApplyOperator(unsigned char op, double a, double b);

} // namespace plotane::engine
