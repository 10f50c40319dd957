#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/document/derived_curves.h"

namespace plotane::curves {

using document::Derivee;
using document::Primitive;

// The curve of f' across the window, from central differences one ten
// millionth of the window wide, sampled every millimetre of paper and cut at
// the window's lower and upper edges. Solid, (index + 1) / 4 mm wide. Nothing
// for an empty or uncompilable formula.
void DrawDerivative(const CurvePainter& painter, const Derivee& derivee);

// The primitive of f through (x0, y0), integrated from x0 to both sides in
// steps of one device pixel by Simpson's rule, each step refined until it is
// exact to a hundredth of a pixel; where f is undefined the integration adds
// nothing and the curve is not drawn. From an x0 outside the window the
// integration first reaches the window's edge in a bounded number of steps.
// Nothing when x0 or y0 is not a number or f does not compile.
void DrawPrimitive(const CurvePainter& painter, const Primitive& primitive);

} // namespace plotane::curves
