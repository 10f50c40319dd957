#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/figures/figure.h"

#include <cmath>

namespace plotane::figures {

// Marks, arrowheads and arcs keep their shape whatever the scales of the two
// axes: their directions are measured on paper and their sizes in millimetres.

inline curves::PointMonde ToWorld(Vec2 v) {
    return {v.x, v.y};
}

inline platform::Point ToPixel(const curves::CurvePainter& painter, Vec2 v) {
    return painter.ToPixel(ToWorld(v));
}

// Direction on paper from p to q, radians counter-clockwise from the x axis;
// straight down when q is p.
double PaperDirection(const curves::CurvePainter& painter, Vec2 p, Vec2 q);

// The device point `mm` millimetres from `from` in the paper direction `angle`.
platform::Point OffsetMm(const curves::CurvePainter& painter, platform::Point from, double angle,
                         double mm);

// A pen of (code + 1) / 4 mm for a width code 0..2.
platform::Pen WidthPen(const curves::CurvePainter& painter, platform::Colour colour, int epaisseur);

// The device rectangle of the circle of radius `mm` millimetres around a point.
platform::Rect CircleBox(const curves::CurvePainter& painter, platform::Point centre, double mm);

// Text centred on a device point.
platform::Point CentredText(const platform::Canvas& canvas, platform::Point centre,
                            std::string_view utf8);

} // namespace plotane::figures
