/*
 * Geometry on point positions and radii: the label spot of an edge, two hit tests for a position,
 * and the nearest of eight label directions around a point. Coordinates are int32, and the
 * arithmetic uses doubles or 64-bit integers so that differences of large coordinates cannot
 * overflow.
 */
#include "tovo/network/net_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tovo::network {
namespace {

std::int32_t RoundToPixel(double value) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Rounds in the current rounding mode, and the clamp keeps the cast to int32 in range.
    return static_cast<std::int32_t>(std::clamp(std::nearbyint(value), low, high));
}

} // namespace

PixelPoint VisibleSegmentMiddle(const NetRecord& net, int a, int b) {
    if (!net.IsPointNumber(a) || !net.IsPointNumber(b)) return {};
    const double ax = net.Point(a).x, ay = net.Point(a).y;
    const double bx = net.Point(b).x, by = net.Point(b).y;
    const double length = std::hypot(bx - ax, by - ay);
    double middleX = (ax + bx) / 2, middleY = (ay + by) / 2;
    // Points at the same position have no direction, so the plain middle is kept.
    if (length > 0) {
        // Moving from both outlines inwards shifts the middle by half the
        // difference of the radii towards the smaller point.
        const double shift =
            (static_cast<double>(net.OptionsOf(a).radius) - net.OptionsOf(b).radius) / 2;
        // For example, a at (0, 0) with radius 10 and b at (100, 0) with radius 4 leave 10..96
        // visible. The shift is 3, so the middle is 53.
        middleX += shift * (bx - ax) / length;
        middleY += shift * (by - ay) / length;
    }
    return {RoundToPixel(middleX), RoundToPixel(middleY)};
}

int HitPoint(const NetRecord& net, std::int32_t x, std::int32_t y) {
    for (int k = 1; k <= net.PointCount(); ++k) {
        const auto& p = net.Point(k);
        // At least 2, so points of radius 0 or 1 can still be hit. Because the test is strict,
        // radius 10 accepts offsets up to 9.
        const std::int64_t reach = std::max<std::int64_t>(net.OptionsOf(k).radius, 2);
        if (std::abs(std::int64_t{p.x} - x) < reach && std::abs(std::int64_t{p.y} - y) < reach)
            return k;
    }
    return 0;
}

int PointNear(const NetRecord& net, std::int32_t x, std::int32_t y) {
    for (int k = 1; k <= net.PointCount(); ++k) {
        const auto& p = net.Point(k);
        if (std::abs(std::int64_t{p.x} - x) <= 10 && std::abs(std::int64_t{p.y} - y) <= 10)
            return k;
    }
    return 0;
}

std::uint32_t LabelDirection(const NetRecord& net, int k, std::int32_t x, std::int32_t y) {
    if (!net.IsPointNumber(k)) return 0;
    const auto& p = net.Point(k);
    // The network default radius is used for every point, not OptionsOf(k).
    const double radius = net.defaultOptions.radius;
    std::uint32_t best = 0;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::uint32_t d = 0; d < 8; ++d) {
        const double angle = (90.0 + 45.0 * d) * std::numbers::pi / 180.0;
        const double dx = p.x + radius * std::cos(angle) - x;
        // The sine is subtracted, so direction 0, at 90 degrees, lies at y minus the radius.
        const double dy = p.y - radius * std::sin(angle) - y;
        const double distance = dx * dx + dy * dy;
        // The strict comparison keeps the lowest direction on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = d;
        }
    }
    return best;
}

} // namespace tovo::network
