/*
 * Turns the frame's paper size, axis positions, origins and units into the world rectangle of the
 * drawing area, one axis at a time. An axis is laid out by decades only when the frame asks for a
 * logarithmic scale and its origin passes LogarithmicOriginValid; otherwise it is linear.
 */
#include "plotane/frame/world_window.h"

#include <algorithm>
#include <cmath>

namespace plotane::frame {

namespace {

struct AxisBounds {
    double low;
    double high;
};

// mmBeforeOrigin: paper from the low end of the axis to its origin.
AxisBounds LinearAxis(double origin, double unit, int unitMm, int lengthMm, int mmBeforeOrigin) {
    // A unit length of zero or less counts as 1 mm, so a damaged frame still gives finite bounds;
    // low lies one full paper length below high.
    const double worldPerMm = unit / std::max(unitMm, 1);
    const double high = origin + (lengthMm - mmBeforeOrigin) * worldPerMm;
    return {high - lengthMm * worldPerMm, high};
}

AxisBounds LogAxis(double origin, int decadeMm, int lengthMm, int mmBeforeOrigin) {
    const double decades = std::max(decadeMm, 1);
    const double logOrigin = std::log10(origin);
    // Each decadeMm millimetres is one power of ten from the origin's logarithm; origin 2, a 65 mm
    // decade and 65 mm on each side give 0.2 and 20.
    return {std::pow(10.0, logOrigin - mmBeforeOrigin / decades),
            std::pow(10.0, logOrigin + (lengthMm - mmBeforeOrigin) / decades)};
}

} // namespace

bool LogarithmicOriginValid(double origin) {
    return std::isfinite(origin) && origin > 0;
}

WorldWindow ComputeWindow(const Repere& r) {
    // DistanceAxeOxMm is measured from the top edge, so the paper below the x axis is what remains
    // of the height.
    const int belowXAxisMm = r.HauteurMm - r.DistanceAxeOxMm;
    const AxisBounds x =
        r.EchelleLogX && LogarithmicOriginValid(r.OrigineAxeX)
            ? LogAxis(r.OrigineAxeX, r.LongueurModuleXMm, r.LargeurMm, r.DistanceAxeOyMm)
            : LinearAxis(r.OrigineAxeX, r.UniteX, r.LongueurUniteXMm, r.LargeurMm,
                         r.DistanceAxeOyMm);
    const AxisBounds y =
        r.EchelleLogY && LogarithmicOriginValid(r.OrigineAxeY)
            ? LogAxis(r.OrigineAxeY, r.LongueurModuleYMm, r.HauteurMm, belowXAxisMm)
            : LinearAxis(r.OrigineAxeY, r.UniteY, r.LongueurUniteYMm, r.HauteurMm, belowXAxisMm);
    return {x.low, x.high, y.low, y.high};
}

} // namespace plotane::frame
