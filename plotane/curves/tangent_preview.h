#pragma once

#include "plotane/curves/formula.h"
#include "plotane/frame/world_window.h"

#include <string>

namespace plotane::curves {

// The tangent at x0 written around the abscissa as typed, "y=2(x-1)+1";
// an abscissa of 0 gives "y=2x+1" and a zero value leaves its term out.
// Empty when f or its slope is undefined at x0. Texts are Windows-1252.
std::string TangentPreviewText(const Formula& f, const frame::WorldWindow& window, double x0,
                               const std::string& x0Text);

} // namespace plotane::curves
