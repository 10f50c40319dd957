/*
 * Edits point coordinates of a NetRecord in place. TargetPoints decides which points an operation
 * touches and ExtentOf gives their bounding box; the scaling, shifting, fitting, aligning, spacing
 * and ellipse operations then rewrite x and y and set modified. FitToWindow is built from ShiftTo
 * and ScaleAxis: it keeps moving the box to the 40-pixel corner while shrinking or stretching one
 * axis at a time. Spans and centres are computed in 64 bits, and rounded results pass through
 * RoundHalfEven so they stay in the 32-bit coordinate range.
 */
#include "tovo/editor/layout_operations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tovo::editor {
namespace {

using network::NetRecord;

constexpr double kTwoPi = 6.283184; // the value the layouts have always used

// Returns a writable reference to one axis, so a single code path serves both axes.
std::int32_t& Coordinate(network::PointRecord& p, Axis axis) {
    return axis == Axis::X ? p.x : p.y;
}
std::int32_t CoordinateOf(const network::PointRecord& p, Axis axis) {
    return axis == Axis::X ? p.x : p.y;
}

// Clamps to the int32 range before converting so an oversized double cannot overflow the cast;
// nearbyint follows the current rounding mode, which rounds ties to even by default, so 2.5 gives
// 2.
std::int32_t RoundHalfEven(double value) {
    const double clamped = std::clamp(value, double{std::numeric_limits<std::int32_t>::min()},
                                      double{std::numeric_limits<std::int32_t>::max()});
    return static_cast<std::int32_t>(std::nearbyint(clamped));
}

// Points are numbered from 1 to PointCount.
std::vector<int> SelectedPoints(const NetRecord& net) {
    std::vector<int> selected;
    for (int k = 1; k <= net.PointCount(); ++k)
        if (net.Point(k).selected) selected.push_back(k);
    return selected;
}

// Done in 64 bits because maxX - minX can exceed the int32 range.
std::int64_t Span(const Extent& e, Axis axis) {
    return axis == Axis::X ? std::int64_t{e.maxX} - e.minX : std::int64_t{e.maxY} - e.minY;
}

// Moves the points together so the top-left corner of their box lands on (left, top), keeping
// their relative positions.
void ShiftTo(NetRecord& net, const std::vector<int>& points, std::int32_t left, std::int32_t top) {
    const Extent e = ExtentOf(net, points);
    for (const int k : points) {
        net.Point(k).x += left - e.minX;
        net.Point(k).y += top - e.minY;
    }
}

} // namespace

std::vector<int> TargetPoints(const NetRecord& net) {
    std::vector<int> selected = SelectedPoints(net);
    if (selected.size() > 1) return selected;
    // With zero or one point selected, all points are returned in order 1 to PointCount; an empty
    // network gives an empty vector.
    std::vector<int> all(static_cast<std::size_t>(net.PointCount()));
    std::iota(all.begin(), all.end(), 1);
    return all;
}

Extent ExtentOf(const NetRecord& net, const std::vector<int>& points) {
    // No points give an all-zero extent, so Span is then 0.
    if (points.empty()) return {};
    Extent e{std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min(),
             std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    for (const int k : points) {
        const auto& p = net.Point(k);
        e.minX = std::min(e.minX, p.x);
        e.maxX = std::max(e.maxX, p.x);
        e.minY = std::min(e.minY, p.y);
        e.maxY = std::max(e.maxY, p.y);
    }
    return e;
}

bool ScaleAxis(NetRecord& net, Axis axis, int step, bool grow) {
    const std::vector<int> points = TargetPoints(net);
    const Extent e = ExtentOf(net, points);
    const std::int64_t span = Span(e, axis);
    if (span == 0 || (!grow && span <= step)) return false;
    const std::int64_t centre =
        axis == Axis::X ? (std::int64_t{e.minX} + e.maxX) / 2 : (std::int64_t{e.minY} + e.maxY) / 2;
    // Each offset from the centre is scaled by new span over old: span 200 and step 20 while
    // growing give factor 1.1, so a point 100 right of centre moves to 110.
    const double factor =
        static_cast<double>(grow ? span + step : span - step) / static_cast<double>(span);
    for (const int k : points) {
        std::int32_t& c = Coordinate(net.Point(k), axis);
        // The offset is rounded before the centre is added, and the sum is then clamped into the
        // int32 range.
        c = RoundHalfEven(static_cast<double>(centre) +
                          std::nearbyint(factor * static_cast<double>(c - centre)));
    }
    net.modified = true;
    return true;
}

void ShiftPoints(NetRecord& net, std::int32_t dx, std::int32_t dy) {
    for (const int k : TargetPoints(net)) {
        net.Point(k).x += dx;
        net.Point(k).y += dy;
    }
    // An empty network is not marked modified.
    if (net.PointCount() > 0) net.modified = true;
}

void FitToWindow(NetRecord& net, int width, int height, int step) {
    const std::vector<int> points = TargetPoints(net);
    if (points.empty()) return;
    const auto extent = [&] { return ExtentOf(net, points); };
    ShiftTo(net, points, 40, 40);
    // Each pass must shrink or stretch the span, or stop: a window narrower
    // than the margins would otherwise never be satisfied.
    for (const Axis axis : {Axis::X, Axis::Y}) {
        // The window size less both margins; for a tiny window it can be negative, and the shrink
        // loop then aims for a span of 0 instead.
        const std::int64_t limit = (axis == Axis::X ? width : height) - 80;
        while (Span(extent(), axis) > std::max<std::int64_t>(limit, 0)) {
            ShiftTo(net, points, 40, 40);
            // Shrinking stops once ScaleAxis refuses, for example when the span is no larger than
            // step, so the span may stay above the limit.
            if (!ScaleAxis(net, axis, step, false)) break;
        }
        ShiftTo(net, points, 40, 40);
        // Stretching needs a nonzero span, because ScaleAxis cannot grow a zero one, and it stops
        // once the span reaches the limit, possibly about one step past it.
        while (Span(extent(), axis) > 0 && Span(extent(), axis) < limit) {
            if (!ScaleAxis(net, axis, step, true)) break;
            ShiftTo(net, points, 40, 40);
        }
    }
    // A final shift puts the box back at the margin after the Y pass.
    ShiftTo(net, points, 40, 40);
    net.modified = true;
}

bool AlignSelection(NetRecord& net, AlignSide side) {
    std::vector<int> selected = SelectedPoints(net);
    if (selected.size() < 2) return false;
    const bool vertical = side == AlignSide::Left || side == AlignSide::Right;
    // Points lined up on x must stay apart in y, and the other way round.
    const Axis across = vertical ? Axis::Y : Axis::X;
    // Sorting along the other axis lets each pair of neighbours be checked for the 10-pixel gap.
    std::sort(selected.begin(), selected.end(), [&](int a, int b) {
        return CoordinateOf(net.Point(a), across) < CoordinateOf(net.Point(b), across);
    });
    // Any gap under 10 refuses the whole alignment before a point moves: y values 0, 5 and 30 fail
    // on 0 and 5.
    for (std::size_t i = 1; i < selected.size(); ++i)
        if (std::int64_t{CoordinateOf(net.Point(selected[i]), across)} -
                CoordinateOf(net.Point(selected[i - 1]), across) <
            10)
            return false;
    // The extent is taken before the loop so every point snaps to the same edge.
    const Extent e = ExtentOf(net, selected);
    for (const int k : selected) {
        auto& p = net.Point(k);
        switch (side) {
        case AlignSide::Left:
            p.x = e.minX;
            break;
        case AlignSide::Right:
            p.x = e.maxX;
            break;
        case AlignSide::Top:
            p.y = e.minY;
            break;
        case AlignSide::Bottom:
            p.y = e.maxY;
            break;
        }
        p.selected = false;
    }
    net.modified = true;
    return true;
}

bool SpaceEqually(NetRecord& net, Axis axis) {
    std::vector<int> selected = SelectedPoints(net);
    const auto n = static_cast<std::int64_t>(selected.size());
    if (n <= 2) return false;
    // stable_sort keeps points with equal coordinates in index order.
    std::stable_sort(selected.begin(), selected.end(), [&](int a, int b) {
        return CoordinateOf(net.Point(a), axis) < CoordinateOf(net.Point(b), axis);
    });
    const std::int64_t low = CoordinateOf(net.Point(selected.front()), axis);
    const std::int64_t high = CoordinateOf(net.Point(selected.back()), axis);
    // Refused unless the range exceeds all the points' diameters together: with radius 5 and 4
    // points it must be more than 40 pixels.
    if (2 * n * net.defaultOptions.radius >= high - low) return false;
    // Integer step: low 0, high 100 and 4 points give d 33, so the two middle points go to 33 and
    // 66 while the extremes stay put.
    const std::int64_t d = (high - low) / (n - 1);
    for (std::int64_t k = 2; k <= n - 1; ++k)
        Coordinate(net.Point(selected[static_cast<std::size_t>(k - 1)]), axis) =
            static_cast<std::int32_t>(low + d * (k - 1));
    net.modified = true;
    return true;
}

bool FillToEllipse(NetRecord& net, const Rectangle& band) {
    const std::vector<int> selected = SelectedPoints(net);
    const auto n = static_cast<int>(selected.size());
    if (n < 3) return false;
    const std::int64_t width = std::abs(std::int64_t{band.right} - band.left);
    const std::int64_t height = std::abs(std::int64_t{band.bottom} - band.top);
    const std::int64_t r = net.defaultOptions.radius;
    // The band must hold a point's diameter in each direction.
    if (width < 2 * r || height < 2 * r || std::min(width, height) / 2 < r) return false;
    const std::int64_t cx =
        (std::int64_t{std::min(band.left, band.right)} + std::max(band.left, band.right)) / 2;
    const std::int64_t cy =
        (std::int64_t{std::min(band.top, band.bottom)} + std::max(band.top, band.bottom)) / 2;
    const double a = static_cast<double>(width / 2);
    const double b = static_cast<double>(height / 2);
    for (int k = 1; k <= n; ++k) {
        // Slot k lies at angle 2πk/n, measured clockwise from the top on screen because x uses sin
        // and y subtracts cos; slot n lands at the top.
        const double angle = kTwoPi * k / n;
        const auto slotX = static_cast<std::int32_t>(cx + RoundHalfEven(a * std::sin(angle)));
        const auto slotY = static_cast<std::int32_t>(cy - RoundHalfEven(b * std::cos(angle)));
        int nearest = 0;
        std::int64_t best = std::numeric_limits<std::int64_t>::max();
        for (const int point : selected) {
            const auto& p = net.Point(point);
            // Placed points have their selection cleared, so each slot goes to a point not yet
            // placed.
            if (!p.selected) continue;
            const double dx = static_cast<double>(p.x) - slotX;
            const double dy = static_cast<double>(p.y) - slotY;
            const auto distance = static_cast<std::int64_t>(std::nearbyint(std::hypot(dx, dy)));
            // Strict less-than gives a tie to the point that comes first in selected.
            if (distance < best) {
                best = distance;
                nearest = point;
            }
        }
        auto& p = net.Point(nearest);
        p.x = slotX;
        p.y = slotY;
        p.selected = false;
    }
    net.modified = true;
    return true;
}

} // namespace tovo::editor
