/*
 * Draws the marked points of a curve. For each marked point that is defined and inside the window,
 * it draws the dashed lines down to the axes, the tangent, the tangent arrow, the normal, the name
 * and the tangent's equation, each one only when the point asks for it. The curve geometry
 * supplies the position and the tangent direction at an abscissa. Where there is no tangent, the
 * normal is still drawn, as a vertical line.
 */
#include "plotane/curves/curve_special_points_drawing.h"

#include "platform/text/windows1252.h"
#include "plotane/curves/curve_records.h"
#include "plotane/curves/styled_drawing.h"

#include <cmath>
#include <numbers>

namespace plotane::curves {

namespace {

// Distance in millimetres from the point to the centre of its name.
constexpr double kDistanceNomMm = 3.0;

void DrawName(const CurvePainter& painter, const PointParticulier& point, PointMonde at) {
    // Negative positions, positions from kPositionNomAucune up, and empty names draw nothing.
    if (point.PositionNom < 0 || point.PositionNom >= kPositionNomAucune || point.Nom.empty())
        return;
    platform::Canvas& canvas = painter.Canvas();
    platform::Font font = point.Police;
    // The stored size goes through the current target's size table before drawing.
    font.size = painter.State().context.TaillesPolices.Taille(font.size);
    canvas.SetFont(font);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const std::string text = platform::DecodeWindows1252(point.Nom);
    const platform::TextSize size = canvas.MeasureText(text);
    // Each step of PositionNom turns a further quarter of pi counter-clockwise from the right.
    // Position 2 gives π/2, so the name's centre sits 3 mm straight above the point.
    const double angle = point.PositionNom * std::numbers::pi / 4;
    const platform::Point p = painter.ToPixel(at);
    const int cx =
        p.x +
        static_cast<int>(std::lround(std::cos(angle) * kDistanceNomMm * painter.PixelsPerMmX()));
    const int cy =
        p.y -
        static_cast<int>(std::lround(std::sin(angle) * kDistanceNomMm * painter.PixelsPerMmY()));
    // The name is centred on (cx, cy) by half its measured size.
    canvas.TextOut({cx - size.width / 2, cy - size.height / 2}, text);
}

} // namespace

void DrawSpecialPoints(const CurvePainter& painter, const PointsParticuliers& points,
                       const CurveGeometry& curve) {
    const frame::Repere& repere = painter.Repere();
    const frame::OptionsTrace& options = painter.Options();
    for (const PointParticulier& point : points) {
        if (point.Libre()) continue;
        const auto at = curve.pointAt(point.Abscisse);
        // A point where the curve gives no position, or one outside the window, draws nothing, not
        // even its name.
        if (!at || !painter.Map().InsideWindow(at->x, at->y)) continue;
        const platform::Colour colour = point.CouleurPoint;
        if (point.LignesCote) {
            // One dashed segment runs vertically to OrigineAxeY, the other horizontally to
            // OrigineAxeX.
            DrawStyledSegment(painter, options.EpaisseurLignesCote, colour, StyleTirets, *at,
                              {at->x, repere.OrigineAxeY});
            DrawStyledSegment(painter, options.EpaisseurLignesCote, colour, StyleTirets, *at,
                              {repere.OrigineAxeX, at->y});
        }
        const auto tangent = curve.tangentAt(point.Abscisse);
        if (tangent && point.Tangente) {
            DrawInfiniteLine(painter, StyleContinu, options.EpaisseurTangentes, colour, *tangent,
                             *at);
        }
        if (tangent && point.FlecheTangente) DrawTangentArrow(painter, colour, *tangent, *at);
        if (point.Normale) {
            // (-dy, dx) stays defined for a horizontal tangent; vertical without a tangent.
            const Direction normal =
                tangent ? Direction{-tangent->dy, tangent->dx} : Direction{0, 1};
            DrawInfiniteLine(painter, StyleContinu, options.EpaisseurNormales, colour, normal, *at);
        }
        DrawName(painter, point, *at);
        // The equation needs the tangent drawn and a curve that writes tangent equations, and it
        // is drawn after the name.
        if (tangent && point.Tangente && point.EquationTangente && curve.writesTangentEquation) {
            DrawTangentEquation(painter, colour, *tangent, *at);
        }
    }
}

} // namespace plotane::curves
