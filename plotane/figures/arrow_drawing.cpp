/*
 * Draws segments and vectors with their ends. DrawSegment draws the styled line, then calls
 * DrawEndMark at each end with ω pointing outward: θ+π at p and θ at q. DrawVector draws a plain
 * line, then an arrowhead at its end chosen by StyleFleche, and then the optional name with a
 * small arrow above it. Mark sizes are in millimetres through OffsetMm, and directions are on
 * paper through PaperDirection.
 */
#include "platform/text/windows1252.h"
#include "plotane/curves/curve_records.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/figures/kind_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <array>
#include <numbers>

namespace plotane::figures {

namespace {

constexpr double kPi = std::numbers::pi;

enum FormatExtremite {
    SansMarque = 0,
    FlechesSimples,
    FlechesPleines,
    FlechesLanceolees,
    Crochets,
    Arcs
};

// Leaves the brush solid in that colour for whatever is drawn next.
void FilledPolygon(platform::Canvas& canvas, platform::Colour colour,
                   std::span<const platform::Point> points) {
    canvas.SetBrush({.colour = colour});
    canvas.Polygon(points);
}

// The mark at an end E of a segment, ω pointing out of the segment at E. A
// closed end's mark points away from the segment, an open end's into it.
void DrawEndMark(const curves::CurvePainter& painter, int format, platform::Point e, double omega,
                 bool closed, double lengthMm, platform::Colour colour) {
    platform::Canvas& canvas = painter.Canvas();
    const auto at = [&](platform::Point from, double angle, double mm) {
        return OffsetMm(painter, from, angle, mm);
    };
    // Barbs lie 18° off the segment, behind the tip for a closed end.
    const double back = closed ? omega + kPi : omega;
    // Barbs lie lengthMm from E along back ± 0.1π.
    const platform::Point barb1 = at(e, back + 0.1 * kPi, lengthMm);
    const platform::Point barb2 = at(e, back - 0.1 * kPi, lengthMm);
    switch (format) {
    case FlechesSimples: {
        const std::array<platform::Point, 3> points{barb1, e, barb2};
        canvas.Polyline(points);
        break;
    }
    case FlechesPleines: {
        const std::array<platform::Point, 3> points{barb1, e, barb2};
        FilledPolygon(canvas, colour, points);
        break;
    }
    case FlechesLanceolees: {
        // The lanceolate head runs tip, barb, a notch halfway along the axis, barb.
        const std::array<platform::Point, 4> points{e, barb1, at(e, back, lengthMm / 2), barb2};
        FilledPolygon(canvas, colour, points);
        break;
    }
    case Crochets: {
        // The bracket's bar crosses the segment, lengthMm to each side of E; its arms are
        // lengthMm/3 long.
        const platform::Point top = at(e, omega + kPi / 2, lengthMm);
        const platform::Point bottom = at(e, omega - kPi / 2, lengthMm);
        // The arms point towards the other end for a closed end.
        const double arms = closed ? omega + kPi : omega;
        const std::array<platform::Point, 4> points{at(top, arms, lengthMm / 3), top, bottom,
                                                    at(bottom, arms, lengthMm / 3)};
        canvas.Polyline(points);
        break;
    }
    case Arcs: {
        // A half circle through E bulging outward (closed) or inward (open).
        const double towardsCentre = closed ? omega + kPi : omega;
        // The centre lies lengthMm from E and the radius is lengthMm, so the half circle passes
        // through E.
        const platform::Point m = at(e, towardsCentre, lengthMm);
        const double start = closed ? omega - kPi / 2 : omega + kPi / 2;
        const double end = closed ? omega + kPi / 2 : omega - kPi / 2;
        canvas.Arc(CircleBox(painter, m, lengthMm), at(m, start, lengthMm), at(m, end, lengthMm));
        break;
    }
    default:
        break;
    }
}

} // namespace

void DrawSegment(const curves::CurvePainter& painter, const TObjSegment& s, Vec2 p, Vec2 q) {
    // The line is drawn with Epaisseur + 1, while the end marks use a pen of width Epaisseur.
    curves::DrawStyledSegment(painter, s.Epaisseur + 1, s.Couleur, s.Style, ToWorld(p), ToWorld(q));
    if (s.Format == SansMarque) return;
    painter.Canvas().SetPen(WidthPen(painter, s.Couleur, s.Epaisseur));
    // Floating division, so a size of 5 gives a 2.5 mm mark.
    const double lengthMm = s.TailleFleches / 2.0;
    const double theta = PaperDirection(painter, p, q);
    // Any nature other than SegmentOuvert closes the p end; only SegmentFerme closes the q end.
    const bool closedP = s.NatureSegment != SegmentOuvert;
    const bool closedQ = s.NatureSegment == SegmentFerme;
    DrawEndMark(painter, s.Format, ToPixel(painter, p), theta + kPi, closedP, lengthMm, s.Couleur);
    DrawEndMark(painter, s.Format, ToPixel(painter, q), theta, closedQ, lengthMm, s.Couleur);
}

void DrawVector(const curves::CurvePainter& painter, const TObjVecteur& v, Vec2 origin, Vec2 end) {
    // A vector's Couleur is an index turned into a colour by CouleurIndice, while a segment's is
    // passed on directly.
    const platform::Colour colour = CouleurIndice(v.Couleur);
    curves::DrawStyledSegment(painter, v.Epaisseur + 1, colour, curves::StyleContinu,
                              ToWorld(origin), ToWorld(end));
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(WidthPen(painter, colour, v.Epaisseur));
    // Whole millimetres: sizes 4 and 5 both give a 2 mm head.
    const double lengthMm = v.TailleFleche / 2;
    const double theta = PaperDirection(painter, origin, end);
    const platform::Point e = ToPixel(painter, end);
    // ±0.9π from θ puts each barb 18° off the backward direction.
    const platform::Point left = OffsetMm(painter, e, theta + 0.9 * kPi, lengthMm);
    const platform::Point right = OffsetMm(painter, e, theta - 0.9 * kPi, lengthMm);
    // StyleFleche 1 draws an open head and 2 a filled triangle. Any other value draws a filled
    // head with a notch at half its length.
    if (v.StyleFleche == 1) {
        const std::array<platform::Point, 3> points{left, e, right};
        canvas.Polyline(points);
    } else if (v.StyleFleche == 2) {
        const std::array<platform::Point, 3> points{left, e, right};
        FilledPolygon(canvas, colour, points);
    } else {
        const std::array<platform::Point, 4> points{OffsetMm(painter, e, theta + kPi, lengthMm / 2),
                                                    left, e, right};
        FilledPolygon(canvas, colour, points);
    }
    // Only positions 1 to 16 with a non-empty name draw a label.
    if (v.PositionNom <= 0 || v.PositionNom > 16 || v.Nom.empty()) return;

    const auto& sizes = painter.State().context.TaillesPolices;
    // Positions 1 to 8 anchor at the midpoint and 9 to 16 at the end. The label centre sits 3 mm
    // away at (PositionNom − 9)·π/4: 9 gives 0, 11 gives π/2, and 1 gives −2π, the same as 9.
    const Vec2 from = v.PositionNom <= 8 ? 0.5 * (origin + end) : end;
    const platform::Point centre =
        OffsetMm(painter, ToPixel(painter, from), (v.PositionNom - 9) * kPi / 4, 3.0);
    const std::string name = platform::DecodeWindows1252(v.Nom);
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
    canvas.SetFont(
        {.face = "Times New Roman", .size = sizes.Taille(10), .italic = true, .colour = colour});
    // CentredText returns the corner at which the name must start so that it is centred on centre;
    // the same corner places the arrow below.
    const platform::Point nameCorner = CentredText(canvas, centre, name);
    canvas.TextOut(nameCorner, name);
    // The arrow over the name, from its left edge.
    canvas.SetFont({.face = "Times New Roman", .size = sizes.Taille(8), .colour = colour});
    // The arrow glyph starts at the name's left edge, 1.5 mm higher, in the smaller font.
    canvas.TextOut({nameCorner.x, nameCorner.y - painter.Map().MmToPixelsY(1.5)}, "\u2192");
}

} // namespace plotane::figures
