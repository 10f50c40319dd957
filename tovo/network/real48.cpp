/*
 * Converts between doubles and the network file's 6-byte reals. Reading is exact. Writing rounds
 * to nearest and clamps values outside the Real48 range. The toward-zero variant then steps down
 * one unit when that rounding went up in magnitude. Pack is the one place that lays out the
 * exponent, fraction and sign bytes.
 */
#include "tovo/network/real48.h"

#include <cmath>

namespace tovo::network {
namespace {

constexpr int kBias = 129;
constexpr int kFractionBits = 39;
// These are the 39 stored fraction bits, so the top bit of the five fraction bytes is free for the
// sign.
constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;

Real48Bytes Pack(int exponent, std::uint64_t fraction, bool negative) {
    Real48Bytes bytes{};
    bytes[0] = static_cast<std::uint8_t>(exponent);
    // Little-endian: fraction bits 0..7 go to byte 1 and bits 32..38 go to byte 5, below the sign
    // bit set next.
    for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    if (negative) bytes[5] |= 0x80;
    return bytes;
}

} // namespace

double MaxReal48() {
    // All-ones fraction with the top exponent 255: (2 - 2^-39) * 2^126.
    return std::ldexp(2.0 - std::ldexp(1.0, -kFractionBits), 255 - kBias);
}

double Real48ToDouble(const Real48Bytes& bytes) {
    if (bytes[0] == 0) return 0.0;
    std::uint64_t fraction = 0;
    for (int i = 4; i >= 0; --i) fraction = (fraction << 8) | bytes[1 + i];
    // Drops the sign bit so that only the fraction remains.
    fraction &= kFractionMask;
    // The hidden leading one is added back: bytes {129,0,0,0,0,0} give 2^39 * 2^(129-129-39) =
    // 1.0.
    const double magnitude =
        std::ldexp(static_cast<double>((std::uint64_t{1} << kFractionBits) | fraction),
                   bytes[0] - kBias - kFractionBits);
    return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

Real48Bytes DoubleToReal48(double value) {
    if (std::isnan(value) || value == 0.0) return {};
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (std::isinf(magnitude) || magnitude >= MaxReal48())
        return Pack(255, kFractionMask, negative);

    // magnitude = mantissa * 2^binaryExponent with mantissa in [0.5, 1).
    int binaryExponent = 0;
    const double mantissa = std::frexp(magnitude, &binaryExponent);
    // frexp returns 1.0 as 0.5 * 2^1, while the Real48 form is 1.0 * 2^0, hence the minus one: 1 -
    // 1 + 129 = 129.
    int exponent = binaryExponent - 1 + kBias;
    // 40 significant bits including the hidden one, rounded to nearest even.
    const double scaled = std::nearbyint(std::ldexp(mantissa, kFractionBits + 1));
    // A mantissa just below 1 can round up to 2^40, one bit too many; halving it gives 2^39 with
    // the exponent one higher.
    auto significand = static_cast<std::uint64_t>(scaled);
    if (significand >> (kFractionBits + 1)) { // rounding carried into a new bit
        significand >>= 1;
        ++exponent;
    }
    if (exponent > 255) return Pack(255, kFractionMask, negative);
    if (exponent < 1) {
        // Below the smallest Real48: round to 0 or to the smallest.
        const double smallest = std::ldexp(1.0, 1 - kBias);
        // The halfway point is half of the smallest Real48, 2^-128.
        return magnitude > smallest / 2 ? Pack(1, 0, negative) : Real48Bytes{};
    }
    return Pack(exponent, significand & kFractionMask, negative);
}

Real48Bytes DoubleToReal48TowardZero(double value) {
    Real48Bytes bytes = DoubleToReal48(value);
    // Rounding to nearest lands at most one step above the value, so one step down is enough.
    if (bytes[0] == 0 || std::fabs(Real48ToDouble(bytes)) <= std::fabs(value)) return bytes;
    // One step towards zero: exponent and fraction form one 47-bit number.
    const bool negative = bytes[5] & 0x80;
    std::uint64_t fraction = 0;
    for (int i = 4; i >= 0; --i) fraction = (fraction << 8) | bytes[1 + i];
    fraction &= kFractionMask;
    if (fraction > 0) return Pack(bytes[0], fraction - 1, negative);
    // A zero fraction borrows from the exponent and takes the all-ones fraction below it; the
    // smallest Real48 steps down to 0.
    return bytes[0] > 1 ? Pack(bytes[0] - 1, kFractionMask, negative) : Real48Bytes{};
}

} // namespace tovo::network
