/*
 * Evaluates binary operators on doubles under the engine's rules and turns every undefined or
 * out-of-range result into NaN. OperatorValue dispatches on the operator byte to the product,
 * quotient, power and comparison helpers. PowerValue sends whole exponents to repeated
 * multiplication. It sends fractional ones to exp/log, and for a base of zero or below it uses
 * RationalApprox to find the parity of the exponent's fraction. ApplyOperator ties this to the
 * shared EngineState flag ValueDefined, which stays cleared once a step is undefined.
 */
#include "plotane/engine/arithmetic.h"

#include "plotane/engine/codes.h"
#include "plotane/engine/engine_state.h"

#include <cmath>
#include <limits>

namespace plotane::engine {

namespace {

constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();
// Bounds of the natural logarithm of a product or quotient.
constexpr double LogUpperBound = 307;
constexpr double LogLowerBound = -323;
// Bounds of t in e^t.
constexpr double ExponentBound = 88;
constexpr double RationalTolerance = 1e-10;
constexpr double LargestOddDenominator = 1000;
constexpr int MaxConvergents = 64;
// Stands for 0 as the base of a fractional power, so that 0^(1/3) is a tiny
// negative number and 0^0.5 is undefined.
constexpr double ZeroBaseStandIn = -1e-80;

// Checks the magnitude through logarithms before multiplying, so a finite but huge product is
// refused too: 1e100 * 1e100 has a log sum of about 460.5 > 307 and gives NaN. The zero test comes
// first because log(0) is minus infinity.
double Product(double a, double b) {
    if (a == 0 || b == 0) return 0;
    const double logSum = std::log(std::fabs(a)) + std::log(std::fabs(b));
    if (logSum > LogUpperBound || logSum < LogLowerBound) return Undefined;
    return a * b;
}

// The zero divisor is ruled out before the zero numerator, so 0/0 is undefined rather than 0.
double Quotient(double a, double b) {
    if (b == 0) return Undefined;
    if (a == 0) return 0;
    const double logDifference = std::log(std::fabs(a)) - std::log(std::fabs(b));
    if (logDifference > LogUpperBound || logDifference < LogLowerBound) return Undefined;
    return a / b;
}

// A false comparison is undefined rather than 0, so through ApplyOperator it marks the whole value
// undefined.
double Truth(bool holds) {
    return holds ? 1 : Undefined;
}

// b is whole here. 0^0 gives 1, 0^-1 is undefined, and magnitudes above LargestWholeExponent are
// refused before the int cast.
double WholePower(double a, double b) {
    if ((a == 0 && b < 0) || std::fabs(b) > LargestWholeExponent) return Undefined;
    const int n = static_cast<int>(b);
    if (n == 0) return 1;
    return RepeatedProduct(a, n);
}

double FractionalPower(double a, double b) {
    if (a > 0) {
        const double t = b * std::log(a);
        if (t < -ExponentBound || t > ExponentBound) return Undefined;
        return std::exp(t);
    }
    // For a base of zero or below, the exponent must be near p/q with odd q, and the sign follows
    // p. For example, (-8)^(1/3) gives q = 3, t = ln 8 / 3, exp(t) = 2, and the odd p makes it -2.
    // (-8)^0.75 gives 3/4 and is undefined.
    const double base = a == 0 ? ZeroBaseStandIn : a;
    const Fraction fraction = RationalApprox(b);
    if (!fraction.ok || std::fmod(fraction.q, 2) == 0) return Undefined;
    const double t = b * std::log(-base);
    if (!(t > -ExponentBound && t < ExponentBound)) return Undefined;
    const bool oddNumerator = std::fmod(fraction.p, 2) != 0;
    return oddNumerator ? -std::exp(t) : std::exp(t);
}

} // namespace

double NotFinite() {
    return Undefined;
}

double PowerValue(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return Undefined;
    if (b - std::trunc(b) != 0) return FractionalPower(a, b);
    return WholePower(a, b);
}

// Trace for 0.75: the convergents are 1/1 and then 3/4, which matches and stops the loop, giving
// {3, 4, true}. Whole values return q = 1 with ok false, and only there is the sign of x kept.
Fraction RationalApprox(double x) {
    const double a = std::fabs(x);
    const double whole = std::trunc(a);
    if (std::fabs(a - whole) <= RationalTolerance || std::fabs(a - whole) <= a * RationalTolerance)
        return {x < 0 ? -whole : whole, 1, false};
    double previousP = 1, previousQ = 0;
    double p = whole, q = 1;
    double rest = a;
    // Denominators only grow, so the search stops once they pass the bound.
    for (int i = 0; i < MaxConvergents && q <= LargestOddDenominator; ++i) {
        const double fractional = rest - std::floor(rest);
        if (fractional == 0) break;
        rest = 1 / fractional;
        const double quotient = std::floor(rest);
        const double nextP = quotient * p + previousP;
        const double nextQ = quotient * q + previousQ;
        previousP = p;
        previousQ = q;
        p = nextP;
        q = nextQ;
        if (std::fabs(a - p / q) < RationalTolerance) break;
    }
    return {p, q, q <= LargestOddDenominator && q != 1};
}

double OperatorValue(unsigned char op, double a, double b) {
    // An undefined operand stays undefined, even where a zero would decide.
    if (std::isnan(a) || std::isnan(b)) return Undefined;
    switch (op) {
    case '+':
        return Finite(a + b);
    case '-':
        return Finite(a - b);
    case '*':
        return Product(a, b);
    case '/':
        return Quotient(a, b);
    case '^':
        return PowerValue(a, b);
    case '<':
        return Truth(a < b);
    case '>':
        return Truth(a > b);
    case LessEqualCode:
        return Truth(a <= b);
    case GreaterEqualCode:
        return Truth(a >= b);
    default:
        return Undefined;
    }
}

double ApplyOperator(unsigned char op, double a, double b) {
    EngineState& state = Engine();
    // Once cleared, the flag short-circuits every later step to 0. CompileExpression sets it back
    // to true.
    if (!state.ValueDefined) return 0;
    const double value = OperatorValue(op, a, b);
    if (std::isnan(value)) {
        state.ValueDefined = false;
        return 0;
    }
    return value;
}

} // namespace plotane::engine
