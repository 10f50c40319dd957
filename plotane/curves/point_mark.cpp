/*
 * Draws point marks. MarkPen turns millimetre offsets from a pixel centre into pixels, with upward
 * offsets going up on screen, and DrawMark strokes or fills the chosen shape with it.
 * DrawPointMark can first add dashed lines from the point to the axes, then puts the mark at the
 * point's pixel.
 */
#include "plotane/curves/point_mark.h"

#include "plotane/curves/segment_clipping.h"
#include "plotane/curves/styled_drawing.h"

#include <algorithm>
#include <array>

namespace plotane::curves {

namespace {

struct Offset {
    double dx; // mm, rightwards
    double dy; // mm, upwards
};

class MarkPen {
public:
    MarkPen(const CurvePainter& painter, platform::Point centre)
        : painter_(painter), centre_(centre) {}

    [[nodiscard]] platform::Point At(Offset o) const {
        // The y offset is subtracted because upward millimetres must lower the pixel row.
        return {centre_.x + painter_.Map().MmToPixelsX(o.dx),
                centre_.y - painter_.Map().MmToPixelsY(o.dy)};
    }
    void Stroke(Offset from, Offset to) const { painter_.Canvas().Line(At(from), At(to)); }

private:
    const CurvePainter& painter_;
    platform::Point centre_;
};

} // namespace

MarkGeometry CurveMarkGeometry(int size) {
    // For example, size 0 gives a 0.3 mm disc, a 0.25 mm pen and a 0.4 × 0.5 mm diamond; size 2
    // gives 0.7 mm, 0.75 mm and 1.2 × 1.5 mm.
    size = std::clamp(size, 0, 2);
    return {.discRadiusMm = (2 * size + 3) / 10.0,
            .strokePenMm = (size + 1) / 4.0,
            .diamondHalfWidthMm = 0.4 * (size + 1),
            .diamondHalfHeightMm = 0.5 * (size + 1),
            .thinOutline = false};
}

void DrawMark(const CurvePainter& painter, platform::Colour colour, int style,
              const MarkGeometry& geometry, platform::Point centre) {
    const MarkPen pen(painter, centre);
    platform::Canvas& canvas = painter.Canvas();
    const platform::Pen strokePen{.colour = colour,
                                  .width = painter.Map().MmToPixelsX(geometry.strokePenMm)};
    // A thin outline is one pixel wide; CurveMarkGeometry always sets it to false, so its marks
    // are outlined with the stroke pen.
    const platform::Pen outlinePen =
        geometry.thinOutline ? platform::Pen{.colour = colour, .width = 1} : strokePen;
    canvas.SetPen(strokePen);
    const double e = geometry.discRadiusMm;
    switch (style) {
    case MarquePoint:
        DrawDisc(painter, centre, e, colour);
        break;
    case MarquePlus:
        // The plus, cross and star strokes have fixed lengths in mm whatever the size; only the
        // pen width follows the size.
        pen.Stroke({-1, 0}, {1, 0});
        pen.Stroke({0, -1}, {0, 1});
        break;
    case MarqueCroix:
        pen.Stroke({-0.8, -0.8}, {0.8, 0.8});
        pen.Stroke({-0.8, 0.8}, {0.8, -0.8});
        break;
    case MarqueEtoile:
        pen.Stroke({-0.8, -0.6}, {0.8, 0.6});
        pen.Stroke({-0.8, 0.6}, {0.8, -0.6});
        pen.Stroke({0, -1}, {0, 1});
        break;
    case MarqueCarre: {
        canvas.SetPen(outlinePen);
        canvas.SetBrush({.colour = colour});
        const platform::Point a = pen.At({-e, e});
        const platform::Point b = pen.At({e, -e});
        // The square spans the disc radius each way; its far corner is one pixel past b.
        canvas.Rectangle({a.x, a.y, b.x + 1, b.y + 1});
        break;
    }
    case MarqueLosange: {
        canvas.SetPen(outlinePen);
        canvas.SetBrush({.colour = colour});
        const double w = geometry.diamondHalfWidthMm;
        const double h = geometry.diamondHalfHeightMm;
        const std::array<platform::Point, 4> diamond{pen.At({0, h}), pen.At({w, 0}),
                                                     pen.At({0, -h}), pen.At({-w, 0})};
        canvas.Polygon(diamond);
        break;
    }
    // Any other style value draws nothing.
    default:
        break;
    }
}

void DrawLinesToAxes(const CurvePainter& painter, platform::Colour colour, PointMonde point) {
    const int width = painter.Options().EpaisseurLignesCote;
    // Only the part inside the window: an axis may lie outside it.
    for (const PointMonde foot : {PointMonde{point.x, painter.Repere().OrigineAxeY},
                                  PointMonde{painter.Repere().OrigineAxeX, point.y}}) {
        if (const auto inside = ClipSegmentToWindow(painter.Window(), point, foot))
            DrawStyledSegment(painter, width, colour, StyleTirets, inside->first, inside->second);
    }
}

void DrawPointMark(const CurvePainter& painter, platform::Colour colour, int style, int size,
                   bool lignesCote, PointMonde point) {
    // The lines are drawn before the mark, so the mark is painted over them.
    if (lignesCote) DrawLinesToAxes(painter, colour, point);
    DrawMark(painter, colour, style, CurveMarkGeometry(size), painter.ToPixel(point));
}

} // namespace plotane::curves
