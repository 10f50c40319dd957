#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"

#include <optional>

namespace plotane::curves {

// The parameter interval of a curve, when both bounds are constants and the
// interval is not empty.
struct IntervalleT {
    double t0 = 0;
    double t1 = 0;
};
std::optional<IntervalleT> ReadIntervalleT(const std::string& tMin, const std::string& tMax);

// Draws x(t), y(t) over [TMin, TMax] with steps adapted to the style's spacing
// on paper, then its special points. Nothing for a missing or uncompilable
// formula, an interval with TMin >= TMax, or a step that does not advance.
void DrawParametric(const CurvePainter& painter, const TCourbesParametrees& courbe);

// The same curve as x = r(t) cos t, y = r(t) sin t.
TCourbesParametrees ParametricOfPolar(const TCourbesPolaires& polaire);
void DrawPolar(const CurvePainter& painter, const TCourbesPolaires& courbe);

} // namespace plotane::curves
