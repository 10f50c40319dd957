#pragma once

#include <algorithm>
#include <cmath>

namespace plotane::frame {

// Ties go away from zero everywhere in the frame: 12.5 gives 13, -12.5 gives -13.
inline long long RoundHalfAwayFromZero(double value) {
    return std::llround(value);
}

// Device coordinates stay far inside int and inside what the painting back-ends
// handle; not-a-number counts as far away.
inline constexpr double kPixelLimit = 16'777'216.0;

inline int ClampedPixel(double value) {
    if (std::isnan(value)) return static_cast<int>(kPixelLimit);
    return static_cast<int>(RoundHalfAwayFromZero(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

} // namespace plotane::frame
