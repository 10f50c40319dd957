#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"

#include <vector>

namespace plotane::curves {

// Small marks centred on a device point, sized on paper.
void DrawDisc(const CurvePainter& painter, platform::Point centre, double radiusMm,
              platform::Colour colour);
void DrawCircle(const CurvePainter& painter, platform::Point centre, double radiusMm,
                platform::Colour colour, int penPixels);
// One dot of a dotted curve: pixels on screen, a disc on paper.
void DrawDot(const CurvePainter& painter, platform::Point at, int epaisseur,
             platform::Colour colour);

// A segment of `quarters` quarter millimetres in one of the curve styles;
// nothing when both ends fall on the same pixel.
void DrawStyledSegment(const CurvePainter& painter, int quarters, platform::Colour colour,
                       int style, PointMonde from, PointMonde to);

// Draws the pieces of one curve in its style. Solid pieces that follow each
// other are gathered into one polyline, drawn at the latest when the drawer
// goes out of scope or something else is about to be drawn.
class PieceDrawer {
public:
    PieceDrawer(const CurvePainter& painter, const FormatCourbe& format);
    ~PieceDrawer() { Flush(); }
    PieceDrawer(const PieceDrawer&) = delete;
    PieceDrawer& operator=(const PieceDrawer&) = delete;

    // The piece from P to Q; the marks of dotted and round styles go at P.
    void DrawPiece(PointMonde from, PointMonde to);
    void Flush();

private:
    void UsePen();

    const CurvePainter& painter_;
    FormatCourbe format_;
    platform::Pen pen_;
    std::vector<platform::Point> polyline_;
};

} // namespace plotane::curves
