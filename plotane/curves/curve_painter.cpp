/*
 * Implements the drawing context shared by the curve plotters. It converts between world units,
 * paper millimetres and device pixels, builds pens measured in quarter millimetres, and calls the
 * optional progression callback that shows a curve being drawn.
 */
#include "plotane/curves/curve_painter.h"

#include <cmath>

namespace plotane::curves {

namespace {
// Measured over a long length so that the rounding of MmToPixels vanishes.
constexpr double kMesureMm = 1000.0;
} // namespace

// The pixel scales use map_, which is declared before them and so is set first. Measuring over
// 1000 mm avoids rounding: at 3.78 pixels a millimetre, 1 mm maps to 4 pixels but 1000 mm to 3780.
CurvePainter::CurvePainter(const frame::DocumentState& state, Progression progression)
    : state_(state), map_(state.Mapping()), canvas_(state.context.CanvasCourant),
      progression_(std::move(progression)), pixelsPerMmX_(map_.MmToPixelsX(kMesureMm) / kMesureMm),
      pixelsPerMmY_(map_.MmToPixelsY(kMesureMm) / kMesureMm) {}

double CurvePainter::WorldPerMmX() const {
    // UniteX world units span LongueurUniteXMm millimetres, so their quotient is world units per
    // millimetre.
    return state_.repere.UniteX / state_.repere.LongueurUniteXMm;
}

double CurvePainter::WorldPerMmY() const {
    return state_.repere.UniteY / state_.repere.LongueurUniteYMm;
}

double CurvePainter::PaperLengthMm(double dx, double dy) const {
    // Each component is turned into millimetres on its own axis first, since the two axes may have
    // different scales.
    return std::hypot(dx / WorldPerMmX(), dy / WorldPerMmY());
}

platform::Pen CurvePainter::PenOf(platform::Colour colour, int quarters) const {
    // 4 quarters make a 1 mm pen, whose width in pixels is rounded by MmToPixelsX.
    return {.colour = colour, .width = map_.MmToPixelsX(quarters / 4.0)};
}

void CurvePainter::Progress(int vitesse) const {
    if (!progression_) return;
    constexpr int kVitesseMax = 10;
    // Speed 0 waits 60 ms and speed 9 waits 15 ms; from 10 up there is no wait.
    progression_(vitesse < kVitesseMax ? 60 - 5 * vitesse : 0);
}

void CurvePainter::Pause(int delayMs) const {
    if (progression_) progression_(delayMs);
}

} // namespace plotane::curves
