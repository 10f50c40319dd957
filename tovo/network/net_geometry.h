#pragma once

// Where points and labels sit on the drawing, in drawing pixels.

#include "tovo/network/net_record.h"

#include <cstdint>

namespace tovo::network {

struct PixelPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// Middle of the part of segment a-b that lies between the two point outlines.
[[nodiscard]] PixelPoint VisibleSegmentMiddle(const NetRecord& net, int a, int b);
/// Lowest-numbered point whose centre is less than max(radius, 2) pixels away
/// in both x and y; 0 when none.
[[nodiscard]] int HitPoint(const NetRecord& net, std::int32_t x, std::int32_t y);
/// Lowest-numbered point at most 10 pixels away in both x and y; 0 when none.
[[nodiscard]] int PointNear(const NetRecord& net, std::int32_t x, std::int32_t y);
/// Label direction 0..7 of point k nearest to (x, y): direction d lies at
/// 90 + 45 d degrees, at the default radius from the centre. 0 for a bad k.
[[nodiscard]] std::uint32_t LabelDirection(const NetRecord& net, int k, std::int32_t x,
                                           std::int32_t y);

} // namespace tovo::network
