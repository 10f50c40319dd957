/*
 * Turns doubles into label text with a comma as the decimal separator. Both formats first reduce
 * the value to a string of significant digits and a decimal exponent through RoundToSignificant,
 * then place those digits in fixed or scientific form. RationalPi finds a small fraction by
 * continued fractions, and PiMultipleText applies it to value / pi to write multiples of pi. The
 * calls share no state.
 */
#include "plotane/frame/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace plotane::frame {

namespace {

// Both fields come from RoundToSignificant: exponent 3 with digits "125" stands for 125, and
// exponent -1 with "5" stands for 0.05.
struct DecimalDigits {
    std::string digits; // significant digits, no trailing zeros, at least one
    int exponent = 0;   // value = 0.d1d2... * 10^exponent
};

// Rounds abs(value) to `precision` significant digits, ties away from zero.
DecimalDigits RoundToSignificant(double value, int precision) {
    char buffer[64];
    // For a finite value %.16e writes 17 significant digits, so `all` holds 17 characters and
    // all[precision] exists only while precision stays at or below 16; every caller here passes at
    // most 15.
    std::snprintf(buffer, sizeof buffer, "%.16e", std::fabs(value));
    const std::string text(buffer);
    const auto ePos = text.find('e');
    std::string all;
    for (char c : text.substr(0, ePos)) {
        if (c != '.') all += c;
    }
    // The printed exponent is for the form d.ddd, so one is added to match the 0.ddd form:
    // 1.25e+02 gives 3.
    int exponent = std::atoi(text.c_str() + ePos + 1) + 1;
    std::string kept = all.substr(0, static_cast<std::size_t>(precision));
    // Only the first dropped digit decides, so a tie rounds up; a run of nines carries to the
    // left.
    if (all[static_cast<std::size_t>(precision)] >= '5') {
        int i = precision - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++kept[static_cast<std::size_t>(i)];
        } else {
            // Every kept digit was a 9: 9.96 at two digits becomes "10" with exponent 2, which is
            // 10, and the loop below trims it to "1".
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        }
    }
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    return {kept, exponent};
}

} // namespace

std::string FormatGeneral(double value, int precision, int exponentDigits) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    // -0.0 compares equal to 0, so a negative zero also gives "0".
    if (value == 0) return "0";
    precision = std::clamp(precision, 1, 15);
    const auto [digits, exponent] = RoundToSignificant(value, precision);
    std::string text = value < 0 ? "-" : "";
    // The result is scientific when the rounded value has more integer digits than precision, or
    // is below 1e-4 (exponent -4 means 0.0000d...). So 1.5e-5 with exponentDigits 4 gives
    // "1,5E-0005", and 123456 at precision 4 gives "1,235E5".
    if (exponent > precision || exponent < -3) {
        text += digits[0];
        if (digits.size() > 1) text += kSeparateurDecimal + digits.substr(1);
        const int shown = exponent - 1;
        std::string number = std::to_string(std::abs(shown));
        // The exponent is left-padded with zeros up to exponentDigits; a positive exponent gets no
        // sign.
        if (static_cast<int>(number.size()) < exponentDigits) {
            number.insert(0, static_cast<std::size_t>(exponentDigits) - number.size(), '0');
        }
        text += "E";
        if (shown < 0) text += "-";
        return text + number;
    }
    // Below 1, the digits follow "0," and -exponent zeros: 0.00123 has exponent -2 and gives
    // "0,00123".
    if (exponent <= 0) {
        return text + "0" + kSeparateurDecimal +
               std::string(static_cast<std::size_t>(-exponent), '0') + digits;
    }
    const auto integerDigits = static_cast<std::size_t>(exponent);
    // When the digits do not reach the decimal point they are padded: 1200 at precision 4 has
    // digits "12" and exponent 4, which gives "1200".
    if (digits.size() <= integerDigits) {
        return text + digits + std::string(integerDigits - digits.size(), '0');
    }
    // Otherwise the point falls inside the digits: "125" with exponent 2 gives "12,5".
    return text + digits.substr(0, integerDigits) + kSeparateurDecimal +
           digits.substr(integerDigits);
}

std::string FormatFixed(double value, int precision, int decimals) {
    // NaN and the infinities are written by the general format.
    if (!std::isfinite(value)) return FormatGeneral(value, precision);
    precision = std::clamp(precision, 1, 15);
    decimals = std::clamp(decimals, 0, 18);
    std::string digits = "0"; // significant digits of the rounded value
    int exponent = 1;         // value = 0.d1d2... * 10^exponent
    if (value != 0) {
        // One rounding, to the decimals or to the precision, whichever keeps fewer digits.
        const int magnitude = RoundToSignificant(value, 15).exponent;
        // magnitude + decimals is the number of significant digits needed to reach the last
        // decimal. For 12.3456789 the magnitude is 2, so 5 decimals would need 7 and precision 5
        // wins, giving "12346" and later "12,34600".
        const int kept = std::min(precision, magnitude + decimals);
        if (kept >= 1) {
            DecimalDigits rounded = RoundToSignificant(value, kept);
            digits = std::move(rounded.digits);
            exponent = rounded.exponent;
        } else if (kept == 0 && RoundToSignificant(value, 1).digits[0] >= '5') {
            digits.assign(1, '1'); // 0.006 to two decimals is 0.01
            exponent = 1 - decimals;
        }
        // When the integer part holds more digits than precision, those digits cannot all be kept,
        // so the general format takes over.
        if (exponent > precision) return FormatGeneral(value, precision);
    }
    // A value that rounded to zero is written without a minus sign.
    const bool zero = digits == "0";
    std::string integer = exponent > 0 ? digits.substr(0, static_cast<std::size_t>(exponent)) : "";
    integer.append(
        static_cast<std::size_t>(std::max(0, exponent - static_cast<int>(integer.size()))), '0');
    // The integer part is at least "0".
    if (integer.empty()) integer.assign(1, '0');
    // A negative exponent puts that many zeros after the point before the digits: exponent -1 with
    // "1" gives the fraction "01", which is 0.01.
    std::string fraction =
        exponent < 0 ? std::string(static_cast<std::size_t>(-exponent), '0') : std::string();
    if (static_cast<int>(digits.size()) > std::max(exponent, 0))
        fraction += digits.substr(static_cast<std::size_t>(std::max(exponent, 0)));
    // The fraction is cut or zero-padded to exactly `decimals` characters; with 0 decimals the
    // separator is also left out below.
    fraction.resize(static_cast<std::size_t>(decimals), '0');
    std::string text = value < 0 && !zero ? "-" : "";
    text += integer;
    if (decimals > 0) text += kSeparateurDecimal + fraction;
    return text;
}

// Works on abs(value) and leaves the sign to the caller. A non-finite value, or one above 1e15,
// gives 0/1 with ok false.
RationalApproximation RationalPi(double value) {
    const double a = std::fabs(value);
    if (!std::isfinite(a) || a > 1e15) return {};
    const double whole = std::floor(a);
    // A value within 1e-10 of an integer, absolutely or relative to its size, comes back as that
    // integer over 1 with ok false.
    if (std::fabs(a - whole) <= 1e-10 || std::fabs(a - whole) <= a * 1e-10) {
        return {static_cast<long long>(whole), 1, false};
    }
    // Convergents p(k)/q(k); the loop ends once the error is small or q is
    // past any useful size, since rounding can keep the error from shrinking.
    long long pBefore = 1, qBefore = 0;
    long long p = static_cast<long long>(whole), q = 1;
    double rest = a - whole;
    // Each step applies p(k) = n*p(k-1) + p(k-2), and the same for q. For 0.75 the quotients 1 and
    // then 3 give 1/1 and then 3/4, whose error is 0, so the loop stops.
    for (int step = 0; step < 64 && std::fabs(a - static_cast<double>(p) / q) >= 1e-10; ++step) {
        if (rest <= 0 || q > 1'000'000'000) break;
        const double r = 1.0 / rest;
        const double quotient = std::floor(r);
        if (quotient > 1e9) break; // the convergent is already as close as doubles tell
        rest = r - quotient;
        const auto n = static_cast<long long>(quotient);
        const long long pNext = n * p + pBefore;
        const long long qNext = n * q + qBefore;
        pBefore = p;
        qBefore = q;
        p = pNext;
        q = qNext;
    }
    // ok is false for whole numbers and for denominators above 1000.
    return {p, q, q <= 1000 && q != 1};
}

std::optional<std::string> PiMultipleText(double value, const std::string& piWord) {
    // Only p and q are used, not ok, so whole multiples such as "2pi" are accepted. A zero value,
    // or a ratio that RationalPi refuses, gives p == 0 and so nullopt.
    const auto [p, q, ok] = RationalPi(value / std::numbers::pi);
    if (q > 1000 || p == 0) return std::nullopt;
    std::string text;
    // RationalPi sees only the absolute value, so the sign is taken from value: -0.75 * pi gives
    // "-3pi/4".
    if (value < 0) text.push_back('-');
    // A numerator of 1 is left out, so the text reads "pi/2" and not "1pi/2".
    if (p != 1) text.append(std::to_string(p));
    text.append(piWord);
    if (q != 1) {
        text.push_back('/');
        text.append(std::to_string(q));
    }
    return text;
}

} // namespace plotane::frame
