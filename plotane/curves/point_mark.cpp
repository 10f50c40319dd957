#include "plotane/curves/point_mark.h"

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
        return {centre_.x + painter_.Map().MmToPixelsX(o.dx),
                centre_.y - painter_.Map().MmToPixelsY(o.dy)};
    }
    void Stroke(Offset from, Offset to) const { painter_.Canvas().Line(At(from), At(to)); }

private:
    const CurvePainter& painter_;
    platform::Point centre_;
};

} // namespace

void DrawPointMark(const CurvePainter& painter, platform::Colour colour, int style, int size,
                   bool lignesCote, PointMonde point) {
    if (lignesCote) {
        const int width = painter.Options().EpaisseurLignesCote;
        DrawStyledSegment(painter, width, colour, StyleTirets, point, {point.x, 0});
        DrawStyledSegment(painter, width, colour, StyleTirets, point, {0, point.y});
    }
    size = std::clamp(size, 0, 2);
    const double e = (2 * size + 3) / 10.0; // mm
    const platform::Point centre = painter.ToPixel(point);
    const MarkPen pen(painter, centre);
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(painter.PenOf(colour, size + 1));
    switch (style) {
    case MarquePoint:
        DrawDisc(painter, centre, e, colour);
        break;
    case MarquePlus:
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
        canvas.SetBrush({.colour = colour});
        const platform::Point a = pen.At({-e, e});
        const platform::Point b = pen.At({e, -e});
        canvas.Rectangle({a.x, a.y, b.x + 1, b.y + 1});
        break;
    }
    case MarqueLosange: {
        canvas.SetBrush({.colour = colour});
        const double w = 0.4 * (size + 1);
        const double h = 0.5 * (size + 1);
        const std::array<platform::Point, 4> diamond{pen.At({0, h}), pen.At({w, 0}),
                                                     pen.At({0, -h}), pen.At({-w, 0})};
        canvas.Polygon(diamond);
        break;
    }
    default:
        break;
    }
}

} // namespace plotane::curves
