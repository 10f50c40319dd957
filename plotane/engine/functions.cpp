/*
 * Computes the engine's built-in one-argument functions. Evaluate chooses function k with a switch
 * and returns NaN wherever it is undefined: outside its domain, for exponentials beyond ±88, and
 * for some arguments beyond 1e18 or factorials above 60. FunctionValue, the FunctionFor table with
 * k fixed, and ApplyFunction, which reports through ValueDefined, all go through Evaluate.
 */
#include "plotane/engine/functions.h"

#include "plotane/engine/arithmetic.h"
#include "plotane/engine/engine_state.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace plotane::engine {

namespace {

constexpr double Undefined = std::numeric_limits<double>::quiet_NaN();
// Example: e^89 and cosh(-90) are undefined, while e^88 is kept.
constexpr double ExponentBound = 88;
constexpr double LargestArgument = 1e18;
constexpr double LargestFactorial = 60;
constexpr double Pi = std::numbers::pi;

bool OutsideExponentRange(double v) {
    return v < -ExponentBound || v > ExponentBound;
}

// Floor: whole numbers stay as they are and other values round toward minus infinity, so 2.5 gives
// 2 and -2.5 gives -3; case 12 then gives -2.5 - (-3) = 0.5.
double IntegerPart(double v) {
    if (v - std::trunc(v) == 0) return v;
    return v > 0 ? std::trunc(v) : std::trunc(v) - 1;
}

double ArcCos(double v) {
    if (v < -1 || v > 1) return Undefined;
    // The endpoints are answered apart because 1 - v*v is 0 there and the quotient would divide by
    // zero; v = 0.5 gives pi/2 - atan(0.577...) = pi/3.
    if (v == 1) return 0;
    if (v == -1) return Pi;
    return Pi / 2 - std::atan(v / std::sqrt(1 - v * v));
}

double ArcSin(double v) {
    if (v < -1 || v > 1) return Undefined;
    if (v == -1) return -Pi / 2;
    if (v == 1) return Pi / 2;
    return std::atan(v / std::sqrt(1 - v * v));
}

double ArgSh(double v) {
    if (v < -LargestArgument || v > LargestArgument) return Undefined;
    // Odd symmetry: v + sqrt(v² + 1) cancels to 0 for large negative v.
    const double magnitude = std::fabs(v);
    const double value = std::log(magnitude + std::sqrt(magnitude * magnitude + 1));
    return v < 0 ? -value : value;
}

double Factorial(double v) {
    if (v < 0 || v - std::trunc(v) != 0 || v > LargestFactorial) return Undefined;
    // v is a whole number here, so only 0 reaches this line.
    if (v <= 0.5) return 1;
    // n is at most 60, and 60! still fits a double.
    const int n = static_cast<int>(std::round(v));
    double result = 1;
    for (int i = 2; i <= n; ++i) result *= i;
    return result;
}

double Evaluate(int k, double v) {
    switch (k) {
    case 1:
        return std::fabs(v);
    case 2:
        return ArcCos(v);
    case 3:
        return ArcSin(v);
    case 4:
        return std::atan(v);
    case 5:
        return v < 1 || v > LargestArgument ? Undefined : std::log(v + std::sqrt(v * v - 1));
    case 6:
        return ArgSh(v);
    case 7:
        return v <= -1 || v >= 1 ? Undefined : 0.5 * std::log((1 + v) / (1 - v));
    case SquareFunctionNumber:
        return SquareFunctionValue(v);
    case 9:
        return OutsideExponentRange(v) ? Undefined : (std::exp(v) + std::exp(-v)) / 2;
    case 10:
        return std::cos(v);
    case 11:
        return OutsideExponentRange(v) ? Undefined : std::exp(v);
    case 12:
        return v - IntegerPart(v);
    case 13:
        return v <= 0 ? Undefined : std::log(v);
    // log10 rather than ln(v)/ln(10): log(1000) must be exactly 3.
    case 14:
        return v <= 0 ? Undefined : std::log10(v);
    case 15:
        return v < 0 ? Undefined : std::sqrt(v);
    case 16:
        return OutsideExponentRange(v) ? Undefined : (std::exp(v) - std::exp(-v)) / 2;
    case 17:
        return std::sin(v);
    case 18:
        // The quotient goes through the engine's division rule, the same one a written "/" uses.
        return OperatorValue('/', std::sin(v), std::cos(v));
    case 19:
        return OutsideExponentRange(v)
                   ? Undefined
                   : (std::exp(v) - std::exp(-v)) / (std::exp(v) + std::exp(-v));
    case 20:
        return IntegerPart(v);
    case 21:
        return Factorial(v);
    default:
        return Undefined;
    }
}

} // namespace

double FunctionValue(int k, double v) {
    // A NaN argument stops here, so a gap in the argument is a gap in the result.
    if (std::isnan(v)) return Undefined;
    return Finite(Evaluate(k, v));
}

namespace {

template <int K> double FixedFunction(double v) {
    if (std::isnan(v)) return Undefined;
    return Finite(Evaluate(K, v));
}

template <int... K>
constexpr std::array<UnaryFunction, sizeof...(K)> FixedFunctions(std::integer_sequence<int, K...>) {
    // Each entry is FixedFunction with its own K, so Evaluate's switch can be settled when the
    // entry is compiled.
    return {FixedFunction<K>...};
}

// Index 0 and any k beyond the table are undefined everywhere, like Evaluate.
constexpr auto FunctionTable = FixedFunctions(std::make_integer_sequence<int, 22>{});

} // namespace

UnaryFunction FunctionFor(int k) {
    // Entry 0 falls to Evaluate's default case and gives NaN for every v.
    if (k < 1 || k >= static_cast<int>(FunctionTable.size())) return FunctionTable[0];
    return FunctionTable[static_cast<std::size_t>(k)];
}

double ApplyFunction(int k, double v) {
    const double value = FunctionValue(k, v);
    // Only an undefined value touches the flag: it becomes 0 with ValueDefined false, and a
    // defined value leaves ValueDefined as it was.
    if (std::isnan(value)) {
        Engine().ValueDefined = false;
        return 0;
    }
    return value;
}

} // namespace plotane::engine
