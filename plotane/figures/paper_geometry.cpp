/*
 * Computes directions and offsets in paper millimetres so that marks keep their shape whatever the
 * axis scales. World differences are divided by the painter's world-per-millimetre scales before
 * any angle is taken. Distances are converted to device pixels through the painter's map.
 */
#include "plotane/figures/paper_geometry.h"

#include <numbers>

namespace plotane::figures {

double PaperDirection(const curves::CurvePainter& painter, Vec2 p, Vec2 q) {
    const double dx = (q.x - p.x) / painter.WorldPerMmX();
    const double dy = (q.y - p.y) / painter.WorldPerMmY();
    // A zero paper dx gives a vertical direction. When q equals p, dy is also 0, which gives -π/2.
    if (dx == 0) return dy > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    const double theta = std::atan(dy / dx);
    // atan only covers -π/2..π/2, so leftward directions get π added. For example, dx=-1 and dy=1
    // give -π/4 + π = 3π/4.
    return dx < 0 ? theta + std::numbers::pi : theta;
}

platform::Point OffsetMm(const curves::CurvePainter& painter, platform::Point from, double angle,
                         double mm) {
    // The y offset is subtracted because device y grows downward.
    return {from.x + painter.Map().MmToPixelsX(mm * std::cos(angle)),
            from.y - painter.Map().MmToPixelsY(mm * std::sin(angle))};
}

platform::Pen WidthPen(const curves::CurvePainter& painter, platform::Colour colour,
                       int epaisseur) {
    return painter.PenOf(colour, epaisseur + 1);
}

platform::Rect CircleBox(const curves::CurvePainter& painter, platform::Point centre, double mm) {
    const int rx = painter.Map().MmToPixelsX(mm);
    const int ry = painter.Map().MmToPixelsY(mm);
    // The right and bottom edges are one pixel past the radius. For example, rx=ry=4 around
    // (10,10) gives (6,6,15,15).
    return {centre.x - rx, centre.y - ry, centre.x + rx + 1, centre.y + ry + 1};
}

platform::Point CentredText(const platform::Canvas& canvas, platform::Point centre,
                            std::string_view utf8) {
    const platform::TextSize size = canvas.MeasureText(utf8);
    return {centre.x - size.width / 2, centre.y - size.height / 2};
}

} // namespace plotane::figures
