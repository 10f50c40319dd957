/*
 * Clips segments and lines against an axis-aligned box, one axis at a time, by narrowing a range
 * of the parameter t. ClipParameters does the narrowing. ClipSegment rejects non-finite ends and
 * then asks for the segment's own range [0, 1]. ClipSegmentToWindow turns the surviving parameters
 * back into world points. InClosedWindow is a separate test of a point against the closed window.
 */
#include "plotane/curves/segment_clipping.h"

#include <cmath>
#include <utility>

namespace plotane::curves {

std::optional<SegmentPart> ClipParameters(const ClipBox& box, double x0, double y0, double dx,
                                          double dy, double tLow, double tHigh) {
    double t0 = tLow;
    double t1 = tHigh;
    // Keeps the parameters where start + t * delta lies within [min, max].
    const auto limit = [&](double start, double delta, double min, double max) {
        // A zero delta means the line runs parallel to that pair of edges: it is kept whole or
        // dropped depending on whether its fixed coordinate lies between the bounds, and t0 and t1
        // stay as they were.
        if (delta == 0) return start >= min && start <= max;
        double a = (min - start) / delta;
        double b = (max - start) / delta;
        // A negative delta reverses which bound is met first: start 5, delta -2 and bounds [0, 4]
        // give a = 2.5 and b = 0.5, swapped to 0.5..2.5.
        if (a > b) std::swap(a, b);
        if (a > t0) t0 = a;
        if (b < t1) t1 = b;
        return t0 <= t1;
    };
    // When the x bounds already leave nothing, the y bounds are not tried.
    if (!limit(x0, dx, box.left, box.right) || !limit(y0, dy, box.low, box.high))
        return std::nullopt;
    return SegmentPart{t0, t1};
}

std::optional<SegmentPart> ClipSegment(const ClipBox& box, double x0, double y0, double x1,
                                       double y1) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return std::nullopt;
    return ClipParameters(box, x0, y0, x1 - x0, y1 - y0, 0, 1);
}

bool InClosedWindow(const frame::WorldWindow& window, PointMonde point) {
    return point.x >= window.Xmin && point.x <= window.Xmax && point.y >= window.Ymin &&
           point.y <= window.Ymax;
}

std::optional<std::pair<PointMonde, PointMonde>>
ClipSegmentToWindow(const frame::WorldWindow& window, PointMonde from, PointMonde to) {
    const auto part = ClipSegment({window.Xmin, window.Xmax, window.Ymin, window.Ymax}, from.x,
                                  from.y, to.x, to.y);
    if (!part) return std::nullopt;
    const auto along = [&](double t) {
        return PointMonde{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
    };
    // Reusing the given ends when t0 is 0 or t1 is 1 keeps a segment that lies wholly inside
    // exactly as it came, with no rounding from recomputing from + 1 * (to - from).
    return std::pair{part->t0 == 0 ? from : along(part->t0), part->t1 == 1 ? to : along(part->t1)};
}

} // namespace plotane::curves
