#pragma once

#include "plotane/curves/curve_painter.h"

namespace plotane::curves {

// Point styles shared by every kind that marks points.
enum StyleMarque {
    MarqueAucune = 0,
    MarquePoint = 1,
    MarquePlus = 2,
    MarqueCroix = 3,
    MarqueEtoile = 4,
    MarqueCarre = 5,
    MarqueLosange = 6,
};

// The mark of one point: style 0..6, size 0 (small) to 2 (big), sized on
// paper; with `lignesCote`, dashed lines from the point to (x, 0) and (0, y).
void DrawPointMark(const CurvePainter& painter, platform::Colour colour, int style, int size,
                   bool lignesCote, PointMonde point);

} // namespace plotane::curves
