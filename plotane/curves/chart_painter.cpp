/*
 * Implements the drawing helpers the statistics charts use on top of a curve painter. It places
 * points in millimetres from the axes and draws boxes, lines and texts aligned on a point. Each
 * helper draws on the curve painter's current canvas and sets the pen, brush or font it uses
 * before drawing.
 */
#include "plotane/curves/chart_painter.h"

#include <algorithm>

namespace plotane::curves {

namespace {

// Gives how far to move a text back so that `at` lands on its start, centre or end; for a size of
// 41 that is 0, 20 or 41.
int Shift(Align align, int size) {
    switch (align) {
    case Align::Start:
        return 0;
    case Align::Centre:
        return size / 2;
    case Align::End:
        return size;
    }
    return 0;
}

} // namespace

int ChartPainter::AboveXAxis(double mm) const {
    // The height is subtracted from the axis distance before mapping, so positive heights go up
    // the page.
    return painter_.Map().AreaMmToPixelY(Repere().DistanceAxeOxMm - mm);
}

int ChartPainter::RightOfYAxis(double mm) const {
    return painter_.Map().AreaMmToPixelX(Repere().DistanceAxeOyMm + mm);
}

void ChartPainter::Box(platform::Point a, platform::Point b, platform::Colour fill,
                       std::optional<platform::Pen> outline) const {
    // The corners may come in either order. The right and bottom edges are one past the larger
    // coordinates, so (5,9) and (2,3) give 2, 3, 6, 10.
    const platform::Rect rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                              std::max(a.y, b.y) + 1};
    platform::Canvas& canvas = Canvas();
    canvas.SetBrush({.colour = fill});
    // With an outline the rectangle is drawn with that pen; without one it is only filled with the
    // brush.
    if (outline) {
        canvas.SetPen(*outline);
        canvas.Rectangle(rect);
    } else {
        canvas.FillRect(rect);
    }
}

void ChartPainter::Line(platform::Point a, platform::Point b, const platform::Pen& pen) const {
    Canvas().SetPen(pen);
    Canvas().Line(a, b);
}

platform::Font ChartPainter::FontOf(std::string_view face, int size, bool bold, bool italic,
                                    platform::Colour colour) const {
    return {.face = std::string(face),
            .size = painter_.State().context.TaillesPolices.Taille(size),
            .bold = bold,
            .italic = italic,
            .colour = colour};
}

void ChartPainter::Text(const platform::Font& font, std::string_view text, platform::Point at,
                        Align across, Align down) const {
    if (text.empty()) return;
    platform::Canvas& canvas = Canvas();
    // This is an unrotated copy, so a font turned for other text still writes level here.
    platform::Font flat = font;
    flat.rotationTenths = 0;
    canvas.SetFont(flat);
    // A clear brush leaves the background behind the letters as it is.
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const platform::TextSize size = canvas.MeasureText(text);
    // A centred, bottom-aligned text 40 wide and 12 high at (100,50) starts at (80,38).
    canvas.TextOut({at.x - Shift(across, size.width), at.y - Shift(down, size.height)}, text);
}

void ChartPainter::UpwardText(const platform::Font& font, std::string_view text, platform::Point at,
                              Align along, Align across) const {
    if (text.empty()) return;
    platform::Canvas& canvas = Canvas();
    platform::Font turned = font;
    turned.rotationTenths = 900;
    canvas.SetFont(turned);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const platform::TextSize size = canvas.MeasureText(text);
    // Turned a quarter turn, the text's top-left corner is its bottom-left one.
    canvas.TextOut({at.x - Shift(across, size.height), at.y + Shift(along, size.width)}, text);
}

} // namespace plotane::curves
