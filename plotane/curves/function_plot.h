#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"

namespace plotane::curves {

// Draws y = f(x) across the window: samples spaced along the curve on paper,
// the window's edges found by bisection, jumps left open, then the marks of
// the domain's ends and the special points. Nothing for an empty, unticked or
// uncompilable formula.
void DrawFunction(const CurvePainter& painter, const TCourbes& courbe);

} // namespace plotane::curves
