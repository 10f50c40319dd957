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

// Sizes of a mark on paper, in millimetres.
struct MarkGeometry {
    double discRadiusMm = 0.3; // radius of the disc, half-side of the square
    double strokePenMm = 0.25; // pen of the strokes of plus, cross and star
    double diamondHalfWidthMm = 0.4;
    double diamondHalfHeightMm = 0.5;
    // Filled square and diamond outlined one pixel wide; otherwise with the stroke pen.
    bool thinOutline = false;
};

// The marks of curves, size 0 (small) to 2 (big).
MarkGeometry CurveMarkGeometry(int size);

// One mark of style 0..6 centred on a device point.
void DrawMark(const CurvePainter& painter, platform::Colour colour, int style,
              const MarkGeometry& geometry, platform::Point centre);

// Dashed lines from the point down to the x axis and across to the y axis,
// where the axes are (the frame's origins), in the dimension-line width.
void DrawLinesToAxes(const CurvePainter& painter, platform::Colour colour, PointMonde point);

// The mark of one point: style 0..6, size 0 (small) to 2 (big), sized on
// paper; with `lignesCote`, its dashed lines to the axes.
void DrawPointMark(const CurvePainter& painter, platform::Colour colour, int style, int size,
                   bool lignesCote, PointMonde point);

} // namespace plotane::curves
