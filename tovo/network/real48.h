#pragma once

// The 6-byte real of the network file: byte 0 is the exponent biased by 129
// (0 means the value 0), bytes 1..5 hold the 39-bit fraction from least to
// most significant byte, and the top bit of byte 5 is the sign:
// value = sign * 2^(exponent - 129) * (1 + fraction / 2^39).

#include <array>
#include <cstdint>

namespace tovo::network {

using Real48Bytes = std::array<std::uint8_t, 6>;

/// Largest magnitude a Real48 holds (about 1.7e38).
[[nodiscard]] double MaxReal48();

/// Exact: every Real48 is a double.
[[nodiscard]] double Real48ToDouble(const Real48Bytes& bytes);

/// Rounds to the nearest Real48 (ties to even). Magnitudes below the smallest
/// Real48 become 0, magnitudes above the largest and infinities saturate to
/// the largest with their sign, and NaN becomes 0.
[[nodiscard]] Real48Bytes DoubleToReal48(double value);

/// Like DoubleToReal48, but never larger in magnitude than `value`, so that a
/// limit checked on reading (such as 1e38) still holds for the stored value.
[[nodiscard]] Real48Bytes DoubleToReal48TowardZero(double value);

} // namespace tovo::network
