#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/frame/world_window.h"

#include <optional>
#include <utility>

namespace plotane::curves {

// A rectangle with left <= right and low <= high, edges included.
struct ClipBox {
    double left;
    double right;
    double low;
    double high;
};

// The part of the segment from (x0, y0) to (x1, y1) inside the box, as the
// parameters t0 <= t1 in [0, 1] of its ends; nothing when no part is inside.
// A segment wholly inside gives exactly 0 and 1.
struct SegmentPart {
    double t0;
    double t1;
};
[[nodiscard]] std::optional<SegmentPart> ClipSegment(const ClipBox& box, double x0, double y0,
                                                     double x1, double y1);

// The parameters t in [tLow, tHigh] (infinite bounds for a whole line) where
// (x0 + t dx, y0 + t dy) lies in the box, as t0 <= t1; nothing when none does.
[[nodiscard]] std::optional<SegmentPart> ClipParameters(const ClipBox& box, double x0, double y0,
                                                        double dx, double dy, double tLow,
                                                        double tHigh);

// True when the point lies in the window, its edges included: a point typed on
// an edge (a curve starting in the corner of the area) keeps its mark.
[[nodiscard]] bool InClosedWindow(const frame::WorldWindow& window, PointMonde point);

// The part of the world segment inside the window; a segment wholly inside
// comes back with its own ends, unchanged.
[[nodiscard]] std::optional<std::pair<PointMonde, PointMonde>>
ClipSegmentToWindow(const frame::WorldWindow& window, PointMonde from, PointMonde to);

} // namespace plotane::curves
