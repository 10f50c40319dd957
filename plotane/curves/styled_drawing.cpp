/*
 * Draws curve pieces on a CurvePainter's canvas in their line styles: solid, dashes, dots, small
 * circles or discs. Mark sizes come from the option DiametrePoints and dash lengths from the
 * frame's LongueurTirets, both divided by 10 into millimetres and then turned into pixels through
 * the painter. DrawStyledSegment spaces marks along one whole segment and falls back to a solid
 * line when the spacing is under a pixel or would need more than kMarquesMax marks. PieceDrawer
 * instead gives each small piece of a sampled curve a single mark or dash pattern, and gathers
 * solid pieces into a polyline that it flushes before anything else is drawn.
 */
#include "plotane/curves/styled_drawing.h"

#include <algorithm>
#include <cmath>

namespace plotane::curves {

namespace {

// Beyond this many marks a styled segment is drawn solid: only a segment far
// outside any page could need more.
constexpr double kMarquesMax = 100000;

double MarkSizeMm(const CurvePainter& painter) {
    // Dividing by 10 turns the option into millimetres: a value of 12 gives a 1.2 mm mark.
    return painter.Options().DiametrePoints / 10.0;
}

platform::Rect Around(platform::Point centre, int rx, int ry) {
    // The +1 on the right and bottom makes the box 2r + 1 pixels across with the centre in the
    // middle: radius 2 around (10, 10) gives (8, 8, 13, 13).
    return {centre.x - rx, centre.y - ry, centre.x + rx + 1, centre.y + ry + 1};
}

// Offsets are rounded to the nearest pixel: half of a 3-pixel run gives 1.5, rounded to 2.
platform::Point Along(platform::Point from, platform::Point to, double fraction) {
    return {from.x + static_cast<int>(std::lround((to.x - from.x) * fraction)),
            from.y + static_cast<int>(std::lround((to.y - from.y) * fraction))};
}

// Marks every `spacingPx` along a device segment, the first at its start.
template <typename Mark>
bool PlaceMarks(platform::Point from, platform::Point to, double spacingPx, Mark mark) {
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // The negated test also refuses a NaN spacing. A false result sends the caller to a solid
    // line.
    if (!(spacingPx >= 1.0) || length / spacingPx > kMarquesMax) return false;
    // The last mark falls at or before the end: a 100 px segment with a 30 px spacing gets marks
    // at 0, 30, 60 and 90.
    for (double s = 0; s <= length; s += spacingPx) mark(Along(from, to, s / length));
    return true;
}

} // namespace

void DrawDisc(const CurvePainter& painter, platform::Point centre, double radiusMm,
              platform::Colour colour) {
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen({.colour = colour, .width = 1});
    canvas.SetBrush({.colour = colour});
    canvas.Ellipse(
        Around(centre, painter.Map().MmToPixelsX(radiusMm), painter.Map().MmToPixelsY(radiusMm)));
}

void DrawCircle(const CurvePainter& painter, platform::Point centre, double radiusMm,
                platform::Colour colour, int penPixels) {
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen({.colour = colour, .width = penPixels});
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    canvas.Ellipse(
        Around(centre, painter.Map().MmToPixelsX(radiusMm), painter.Map().MmToPixelsY(radiusMm)));
}

void DrawDot(const CurvePainter& painter, platform::Point at, int epaisseur,
             platform::Colour colour) {
    if (painter.OnScreen()) {
        // On screen the dot is a square of 1 to 3 pixels, so a thickness of 5 still gives a 3x3
        // square.
        const int side = std::clamp(epaisseur, 1, 3);
        if (side == 1) {
            painter.Canvas().SetPixel(at, colour);
            return;
        }
        painter.Canvas().SetBrush({.colour = colour});
        painter.Canvas().FillRect({at.x, at.y, at.x + side, at.y + side});
        return;
    }
    // On paper the disc radius is epaisseur * mark size / 20: a 1 mm mark at thickness 4 gives a
    // radius of 0.2 mm.
    DrawDisc(painter, at, epaisseur * MarkSizeMm(painter) / 20.0, colour);
}

void DrawStyledSegment(const CurvePainter& painter, int quarters, platform::Colour colour,
                       int style, PointMonde from, PointMonde to) {
    const platform::Point p = painter.ToPixel(from);
    const platform::Point q = painter.ToPixel(to);
    // Returning here also keeps the lengths used as divisors below from being zero.
    if (p == q) return;
    platform::Canvas& canvas = painter.Canvas();
    const platform::Pen pen = painter.PenOf(colour, quarters);
    // The dash length serves both as the dash length and as the spacing of circles and discs. It
    // is scaled with the horizontal pixels per millimetre only.
    const double dashPx = painter.Repere().LongueurTirets / 10.0 * painter.PixelsPerMmX();
    const double markMm = MarkSizeMm(painter);
    bool drawn = false;
    switch (style) {
    case StyleTirets: {
        const double length = std::hypot(q.x - p.x, q.y - p.y);
        if (dashPx >= 1.0 && length / dashPx <= kMarquesMax) {
            canvas.SetPen(pen);
            // Each dash is followed by a gap of the same length: 100 px with 30 px dashes draws
            // 0–30 and 60–90, and min cuts the last dash at the end.
            for (double s = 0; s < length; s += 2 * dashPx) {
                canvas.Line(Along(p, q, s / length),
                            Along(p, q, std::min(s + dashPx, length) / length));
            }
            drawn = true;
        }
        break;
    }
    case StylePointilles:
        // Dots are spaced half a millimetre per quarter of thickness, so a 2-quarter pen gives
        // dots 1 mm apart.
        drawn = PlaceMarks(p, q, quarters * 0.5 * painter.PixelsPerMmX(),
                           [&](platform::Point at) { DrawDot(painter, at, quarters, colour); });
        break;
    case StyleRonds:
        drawn = PlaceMarks(p, q, dashPx, [&](platform::Point at) {
            DrawCircle(painter, at, markMm / 2, colour, pen.width);
        });
        break;
    case StylePoints:
        drawn = PlaceMarks(p, q, dashPx,
                           [&](platform::Point at) { DrawDisc(painter, at, markMm / 2, colour); });
        break;
    default:
        break;
    }
    // Reached for the solid style and any unknown style, and whenever the marks were refused by
    // the spacing or count limit.
    if (!drawn) {
        canvas.SetPen(pen);
        canvas.Line(p, q);
    }
}

PieceDrawer::PieceDrawer(const CurvePainter& painter, const FormatCourbe& format)
    : painter_(painter), format_(format), pen_(painter.PenOf(format.Couleur, format.Epaisseur)) {}

void PieceDrawer::UsePen() {
    // The comparison avoids selecting the same pen again for every piece.
    if (!(painter_.Canvas().CurrentPen() == pen_)) painter_.Canvas().SetPen(pen_);
}

void PieceDrawer::Flush() {
    // A single gathered point is dropped rather than drawn.
    if (polyline_.size() >= 2) {
        UsePen();
        painter_.Canvas().Polyline(polyline_);
    }
    polyline_.clear();
}

void PieceDrawer::DrawPiece(PointMonde from, PointMonde to) {
    const platform::Point p = painter_.ToPixel(from);
    const platform::Point q = painter_.ToPixel(to);
    const double markMm = MarkSizeMm(painter_);
    switch (format_.Style) {
    case StyleTirets:
        // Flushing first keeps the drawing in call order. The dashes fill the first and last
        // thirds of each piece and leave the middle third as the gap.
        Flush();
        UsePen();
        painter_.Canvas().Line(p, Along(p, q, 1.0 / 3));
        painter_.Canvas().Line(Along(p, q, 2.0 / 3), q);
        break;
    case StylePointilles:
        DrawDot(painter_, p, format_.Epaisseur, format_.Couleur);
        break;
    case StyleRonds:
        DrawCircle(painter_, p, markMm / 2, format_.Couleur, pen_.width);
        break;
    case StylePoints:
        DrawDisc(painter_, p, markMm / 2, format_.Couleur);
        break;
    default:
        // A piece that starts where the polyline ends extends it: (0,0)-(5,0) followed by
        // (5,0)-(9,2) gives a single polyline of three points. Any other start draws what is
        // pending and begins afresh at p.
        if (polyline_.empty() || !(polyline_.back() == p)) {
            Flush();
            polyline_.push_back(p);
        }
        // A piece whose ends share a pixel adds no point.
        if (!(q == polyline_.back())) polyline_.push_back(q);
        break;
    }
    // With progression shown, each piece is drawn at once and the painter is told the speed, so
    // the curve appears piece by piece.
    if (format_.VoirProgression) {
        Flush();
        painter_.Progress(format_.Vitesse);
    }
}

} // namespace plotane::curves
