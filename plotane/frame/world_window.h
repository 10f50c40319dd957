#pragma once

#include "plotane/frame/repere.h"

namespace plotane::frame {

// The world rectangle that the drawing area shows.
struct WorldWindow {
    double Xmin = -9;
    double Xmax = 9;
    double Ymin = -6.5;
    double Ymax = 6.5;
    friend bool operator==(const WorldWindow&, const WorldWindow&) = default;
};

// True when the axis can be drawn logarithmically: its origin is a positive finite number.
bool LogarithmicOriginValid(double origin);

// A logarithmic axis whose origin is not valid is laid out linearly, so the
// window never holds a NaN.
WorldWindow ComputeWindow(const Repere& repere);

} // namespace plotane::frame
