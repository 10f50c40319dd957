#pragma once

#include <optional>
#include <string>

namespace plotane::frame {

inline constexpr char kSeparateurDecimal = ',';

// The general floating format: at most `precision` significant digits, fixed
// notation while the value has at most `precision` integer digits and is not
// below 1e-4, scientific otherwise ("1,5E-0005" with exponentDigits 4). Ties
// round away from zero. Non-finite values read "NAN", "INF" or "-INF".
std::string FormatGeneral(double value, int precision, int exponentDigits = 0);

// The fixed floating format: the value rounded to `precision` significant
// digits, then written with exactly `decimals` decimals ("12,34600" for
// 12.3456789 with 5 and 5). A value with more integer digits than
// `precision` is written in the general format instead.
std::string FormatFixed(double value, int precision, int decimals);

// A fraction close to abs(value): continued-fraction convergents until the
// error is below 1e-10. ok is true when 1 < q <= 1000.
struct RationalApproximation {
    long long p = 0;
    long long q = 1;
    bool ok = false;
};
RationalApproximation RationalPi(double value);

// value as a multiple of pi: piWord is "p" for labels (drawn as the Greek
// letter), "pi" in fields. Gives "p/2", "3p/4", "2p", "-p"; nullopt when
// value / pi is no fraction with a denominator up to 1000.
std::optional<std::string> PiMultipleText(double value, const std::string& piWord);

} // namespace plotane::frame
