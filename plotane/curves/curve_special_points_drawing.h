#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"
#include "plotane/curves/tangent_lines.h"

#include <functional>
#include <optional>

namespace plotane::curves {

// Where a curve is at an abscissa (or parameter) and its tangent direction there.
struct CurveGeometry {
    std::function<std::optional<PointMonde>(double)> pointAt;
    std::function<std::optional<Direction>(double)> tangentAt;
    bool writesTangentEquation = false; // functions only
};

// Dimension lines, tangent, arrow, normal, name and tangent equation of every
// used special point that lies inside the window.
void DrawSpecialPoints(const CurvePainter& painter, const PointsParticuliers& points,
                       const CurveGeometry& curve);

} // namespace plotane::curves
