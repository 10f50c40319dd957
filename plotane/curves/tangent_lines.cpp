/*
 * Draws tangents and other straight lines through a point of a curve. ClipLineToWindow measures
 * the direction on paper, so that axes with different scales still give a true unit step, and
 * clips the whole line to the world window with ClipParameters. DrawInfiniteLine draws that
 * clipped part. DrawTangentArrow draws a fixed 20 mm double arrow with 2 mm barbs.
 * DrawTangentEquation writes the text from TangentEquationText along the line, rotated to its
 * paper angle in whole degrees.
 */
#include "plotane/curves/tangent_lines.h"

#include "plotane/curves/curve_records.h"
#include "plotane/curves/segment_clipping.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/frame/number_text.h"

#include <cmath>
#include <numbers>

namespace plotane::curves {

namespace {

constexpr double kLongueurFlecheMm = 20.0;
constexpr double kBarbeMm = 2.0;
constexpr double kPlusPetiteDirectionMm = 1e-12;
constexpr int kTailleEquation = 10;
constexpr double kDegres = 180.0 / std::numbers::pi;

// The direction as a unit vector on paper (x right, y up), if it has a length.
std::optional<std::pair<double, double>> PaperUnit(const CurvePainter& painter, Direction d) {
    // Dividing by world units per millimetre gives the direction on paper: direction (1, 1) with 2
    // x-units and 1 y-unit per mm becomes (0.5, 1).
    const double ux = d.dx / painter.WorldPerMmX();
    const double uy = d.dy / painter.WorldPerMmY();
    const double length = std::hypot(ux, uy);
    // Refuses a zero, overflowing or NaN direction.
    if (!std::isfinite(length) || length < kPlusPetiteDirectionMm) return std::nullopt;
    return std::pair{ux / length, uy / length};
}

// A device point `mm` millimetres from `from` along a paper angle.
platform::Point Offset(const CurvePainter& painter, platform::Point from, double angle, double mm) {
    return {from.x + static_cast<int>(std::lround(std::cos(angle) * mm * painter.PixelsPerMmX())),
            from.y - static_cast<int>(std::lround(std::sin(angle) * mm * painter.PixelsPerMmY()))};
}

std::string Number3(double value) {
    double rounded = std::round(value * 1000.0) / 1000.0;
    // Any value under 0.0005 in size, such as -0.0004, rounds to zero here.
    if (rounded == 0) rounded = 0; // no "-0"
    return frame::FormatGeneral(rounded, 15);
}

} // namespace

std::optional<std::pair<PointMonde, PointMonde>>
ClipLineToWindow(const CurvePainter& painter, PointMonde point, Direction direction) {
    const auto unit = PaperUnit(painter, direction);
    if (!unit || !std::isfinite(point.x) || !std::isfinite(point.y)) return std::nullopt;
    // Parametrised in world units along a direction one paper millimetre long.
    const double dx = unit->first * painter.WorldPerMmX();
    const double dy = unit->second * painter.WorldPerMmY();
    const frame::WorldWindow& w = painter.Window();
    // Infinite bounds clip the whole line in both directions, not a ray or a segment.
    const auto part = ClipParameters({w.Xmin, w.Xmax, w.Ymin, w.Ymax}, point.x, point.y, dx, dy,
                                     -INFINITY, INFINITY);
    if (!part) return std::nullopt;
    const double low = part->t0;
    const double high = part->t1;
    // A line that only grazes a corner gives low == high and is dropped, as are infinite results.
    if (!(low < high) || !std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
    PointMonde first{point.x + low * dx, point.y + low * dy};
    PointMonde second{point.x + high * dx, point.y + high * dy};
    // The ends are ordered left to right, or bottom to top for a vertical line.
    // DrawTangentEquation relies on the first end being the left one.
    if (first.x > second.x || (first.x == second.x && first.y > second.y)) std::swap(first, second);
    return std::pair{first, second};
}

void DrawInfiniteLine(const CurvePainter& painter, int style, int quarters, platform::Colour colour,
                      Direction direction, PointMonde point) {
    const auto segment = ClipLineToWindow(painter, point, direction);
    if (!segment) return;
    if (style != StyleContinu) {
        DrawStyledSegment(painter, quarters, colour, style, segment->first, segment->second);
        return;
    }
    painter.Canvas().SetPen(painter.PenOf(colour, quarters));
    painter.Canvas().Line(painter.ToPixel(segment->first), painter.ToPixel(segment->second));
}

void DrawTangentArrow(const CurvePainter& painter, platform::Colour colour, Direction direction,
                      PointMonde point) {
    const auto unit = PaperUnit(painter, direction);
    // A direction with no length on paper gives a vertical arrow.
    const double angle = unit ? std::atan2(unit->second, unit->first) : std::numbers::pi / 2;
    const platform::Point centre = painter.ToPixel(point);
    // Offset subtracts the sine term because device y grows downward.
    const platform::Point front = Offset(painter, centre, angle, kLongueurFlecheMm / 2);
    const platform::Point back =
        Offset(painter, centre, angle + std::numbers::pi, kLongueurFlecheMm / 2);
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(painter.PenOf(colour, painter.Options().EpaisseurFleches));
    canvas.Line(back, front);
    // Front barbs at ±150° point back along the shaft. Back barbs at ±30° from the forward angle
    // point toward the middle too, so both heads face outward.
    constexpr double kBarbeAvant = 150.0 / kDegres;
    constexpr double kBarbeArriere = 30.0 / kDegres;
    for (const double side : {-1.0, 1.0}) {
        canvas.Line(front, Offset(painter, front, angle + side * kBarbeAvant, kBarbeMm));
        canvas.Line(back, Offset(painter, back, angle + side * kBarbeArriere, kBarbeMm));
    }
}

std::string TangentEquationText(Direction direction, PointMonde point) {
    // A vertical direction has no slope, so the text gives the abscissa alone.
    if (direction.dx == 0) return "x=" + Number3(point.x);
    const double m = direction.dy / direction.dx;
    const std::string slope = Number3(m);
    // The intercept is q = y0 - m x0: the point (1, 3) with direction (1, 2) gives m = 2, q = 1
    // and "y=2x+1".
    const std::string intercept = Number3(point.y - m * point.x);
    // The tests are made on the rounded texts, so a slope such as 0.0002 prints as a horizontal
    // line.
    if (slope == "0") return "y=" + intercept;
    std::string text = "y=" + slope + "x";
    if (intercept == "0") return text;
    // A negative intercept already carries its minus sign.
    if (intercept.front() != '-') text += '+';
    return text + intercept;
}

void DrawTangentEquation(const CurvePainter& painter, platform::Colour colour, Direction direction,
                         PointMonde point) {
    if (!std::isfinite(direction.dx) || !std::isfinite(direction.dy)) return;
    const auto segment = ClipLineToWindow(painter, point, direction);
    if (!segment) return;
    const auto unit = PaperUnit(painter, direction);
    // When ClipLineToWindow returned a segment, PaperUnit had found a length, so unit is set here.
    // Using atan rather than atan2 keeps the angle within -90..90°, so the text is never upside
    // down.
    double angle = direction.dx == 0 ? std::numbers::pi / 2 : std::atan(unit->second / unit->first);
    const int degrees = static_cast<int>(std::lround(angle * kDegres));
    // The angle is snapped to the same whole degrees as the font rotation, so the lift below
    // matches the tilted text.
    angle = degrees / kDegres;

    platform::Canvas& canvas = painter.Canvas();
    platform::Font font{.face = "Times New Roman",
                        .size = painter.State().context.TaillesPolices.Taille(kTailleEquation),
                        .rotationTenths = degrees * 10,
                        .colour = colour};
    canvas.SetFont(font);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const std::string text = TangentEquationText(direction, point);
    platform::Point anchor = painter.ToPixel(segment->first);
    // Only lines rising strictly between 0 and 90 degrees are lifted. Any other line has its text
    // written from its left entry point as it is.
    if (degrees > 0 && degrees < 90) {
        // Rising: lift the text by its height so that it sits above the line.
        const int height = canvas.TextHeight(text);
        // The lift is perpendicular to the tilted text, up and to the left by one text height.
        anchor.x -= static_cast<int>(std::lround(std::sin(angle) * height));
        anchor.y -= static_cast<int>(std::lround(std::cos(angle) * height));
    }
    canvas.TextOut(anchor, text);
}

} // namespace plotane::curves
