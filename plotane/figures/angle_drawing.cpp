/*
 * Draws an angle mark at its vertex: a single or double arc, or a right-angle square, of radius
 * TailleAngle in millimetres. Optional bars across the arc on the bisector and an optional dart
 * for the orientation follow. Ray directions come from PaperDirection, and every point is placed
 * in millimetres from the vertex pixel through OffsetMm, so the sizes do not depend on zoom.
 */
#include "plotane/figures/kind_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <array>
#include <numbers>

namespace plotane::figures {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEcartArcsMm = 0.5;
constexpr double kDemiBarreMm = 1.0;

enum StyleAngle {
    ArcSimple = 0,
    ArcUneBarre,
    ArcDeuxBarres,
    ArcDouble,
    ArcDoubleUneBarre,
    ArcDoubleDeuxBarres,
    AngleDroit,
};

enum Orientation { AngleSimple = 0, OrientePositif, OrienteNegatif };

} // namespace

void DrawAngle(const curves::CurvePainter& painter, const TObjAngle& angle, const AngleGeo& geo) {
    platform::Canvas& canvas = painter.Canvas();
    const double first = PaperDirection(painter, geo.sommet, geo.premier);
    const double second = PaperDirection(painter, geo.sommet, geo.second);
    const double rho = angle.TailleAngle;
    const platform::Point s = ToPixel(painter, geo.sommet);
    canvas.SetPen(WidthPen(painter, angle.Couleur, angle.Epaisseur));
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    const auto arc = [&](double radius) {
        canvas.Arc(CircleBox(painter, s, radius), OffsetMm(painter, s, first, radius),
                   OffsetMm(painter, s, second, radius));
    };
    const int style = angle.StyleAngle;
    // The right-angle mark is a two-segment polyline: ρ along each ray, plus the corner that
    // completes the square, a + b − s.
    if (style == AngleDroit) {
        // The corner S + ρ(u₁ + u₂) on paper.
        const platform::Point a = OffsetMm(painter, s, first, rho);
        const platform::Point b = OffsetMm(painter, s, second, rho);
        const platform::Point corner{a.x + b.x - s.x, a.y + b.y - s.y};
        const std::array<platform::Point, 3> points{a, corner, b};
        canvas.Polyline(points);
    } else if (style >= ArcDouble) {
        arc(rho + kEcartArcsMm);
        arc(rho - kEcartArcsMm);
    } else {
        arc(rho);
    }
    // Adding π when first > second picks the other of the two opposite bisector directions. For
    // example, rays at 0 and π/2 give π/4.
    const double bisector = (first + second) / 2 + (first > second ? kPi : 0);
    const auto bar = [&](double direction) {
        canvas.Line(OffsetMm(painter, s, direction, rho - kDemiBarreMm),
                    OffsetMm(painter, s, direction, rho + kDemiBarreMm));
    };
    if (style == ArcUneBarre || style == ArcDoubleUneBarre) bar(bisector);
    if (style == ArcDeuxBarres || style == ArcDoubleDeuxBarres) {
        // ±0.2/ρ radians at a radius of ρ mm is an arc of 0.2 mm, so the two bars stay 0.4 mm
        // apart whatever the radius.
        bar(bisector + 0.2 / rho);
        bar(bisector - 0.2 / rho);
    }
    if (angle.Orientation == AngleSimple) return;
    // A dart on the arc at the end of the second ray (positive) or of the first.
    const bool positive = angle.Orientation == OrientePositif;
    const double ray = positive ? second : first;
    // phi is the tangent to the arc at the dart's tip t.
    const double phi = positive ? ray + kPi / 2 : ray - kPi / 2;
    const platform::Point t = OffsetMm(painter, s, ray, rho);
    // The dart runs from a point 1 mm behind the tip, to a barb 2 mm out at 150° from phi, to the
    // tip, to the mirrored barb.
    const std::array<platform::Point, 4> dart{OffsetMm(painter, t, phi + kPi, 1.0),
                                              OffsetMm(painter, t, phi + 150 * kPi / 180, 2.0), t,
                                              OffsetMm(painter, t, phi - 150 * kPi / 180, 2.0)};
    // Fills the dart in the angle's colour; the arcs above were drawn with a clear brush.
    canvas.SetBrush({.colour = angle.Couleur});
    canvas.Polygon(dart);
}

} // namespace plotane::figures
