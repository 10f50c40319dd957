#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"

namespace plotane::curves {

class Formula;

// How far apart the samples of a function's curve are along it on paper, in
// world x units: 1 mm for a solid curve, 0.5 mm per quarter millimetre of
// width for a dotted one, 3 mm for the other styles.
double FunctionStepLength(const CurvePainter& painter, const FormatCourbe& format);

// The graph of f across the window in the format's colour, width and style,
// with samples `stepLength` apart along the curve on paper; the window's
// edges are found by bisection and jumps are left open. With the format's
// Enveloppe and Developpee, the tangent and the normal at every sample.
void PlotGraph(const CurvePainter& painter, const Formula& f, const FormatCourbe& format,
               double stepLength);

// Draws y = f(x) across the window: samples spaced along the curve on paper,
// the window's edges found by bisection, jumps left open, then the marks of
// the domain's ends and the special points. Nothing for an empty, unticked or
// uncompilable formula.
void DrawFunction(const CurvePainter& painter, const TCourbes& courbe);

} // namespace plotane::curves
