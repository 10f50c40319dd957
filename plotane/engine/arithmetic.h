#pragma once

namespace plotane::engine {

// Pure forms of the evaluator's steps: they give NaN where the value is
// undefined, and never an infinity.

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

// The value itself when finite, NaN otherwise.
double Finite(double value);

// Flag-setting forms used by the direct reader: once ValueDefined is false
// they give 0; an undefined result clears it and gives 0.
double ApplyOperator(unsigned char op, double a, double b);

} // namespace plotane::engine
