#pragma once

#include "plotane/curves/curve_painter.h"

#include <optional>
#include <string>
#include <utility>

namespace plotane::curves {

struct Direction {
    double dx = 0;
    double dy = 0;
};

// The part of the line through `point` along `direction` that lies in the
// world window, from its left (or lower) end to the other; nothing when the
// direction is (nearly) zero on paper, not finite, or the line misses the window.
std::optional<std::pair<PointMonde, PointMonde>>
ClipLineToWindow(const CurvePainter& painter, PointMonde point, Direction direction);

// The line through a point with a direction, across the window: solid for
// style 0, in its style with DrawStyledSegment otherwise. Width in quarter mm.
void DrawInfiniteLine(const CurvePainter& painter, int style, int quarters, platform::Colour colour,
                      Direction direction, PointMonde point);

// A double arrow 20 mm long on paper, centred on the point along the direction
// (vertical when the direction has no length).
void DrawTangentArrow(const CurvePainter& painter, platform::Colour colour, Direction direction,
                      PointMonde point);

// "y=mx+q" (or "x=x0" for a vertical tangent), numbers to 3 decimals.
std::string TangentEquationText(Direction direction, PointMonde point);

// The tangent's equation written along it, from where it enters the window on the left.
void DrawTangentEquation(const CurvePainter& painter, platform::Colour colour, Direction direction,
                         PointMonde point);

} // namespace plotane::curves
