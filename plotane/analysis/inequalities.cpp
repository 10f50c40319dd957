/*
 * Reads inequalities a·x + b·y + c (sign) 0 from their typed fields and, for each one, hatches the
 * side of the plane chosen by the zone setting, then draws its boundary line. DrawInequalities
 * builds pixel-space hatching lines over the whole window with HatchFamily and maps their ends
 * back to world coordinates. It then clips each line at the boundary by linear interpolation of
 * the form's value, and InHatchedSide decides which ends are kept.
 */
#include "plotane/analysis/inequalities.h"

#include "plotane/analysis/formulas.h"
#include "plotane/curves/tangent_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plotane::analysis {

namespace {

// Families of hatching lines.
enum Family { Rising, Falling, Vertical, Horizontal };

// Any other code, including the default, gives rising lines alone.
std::vector<Family> FamiliesOf(int code) {
    switch (code) {
    case HachuresDescendantes:
        return {Falling};
    case HachuresCroisees:
        return {Vertical, Horizontal};
    case HachuresDiagonales:
        return {Rising, Falling};
    case HachuresVerticales:
        return {Vertical};
    case HachuresHorizontales:
        return {Horizontal};
    default:
        return {Rising};
    }
}

// A blank b or c reads as 0, whereas a blank a means the row holds no inequality.
std::optional<double> Coefficient(const std::string& cell) {
    if (cell.find_first_not_of(' ') == std::string::npos) return 0.0;
    return ReadFiniteConstant(cell);
}

bool Strict(Signe s) {
    return s == Signe::Inferieur || s == Signe::Superieur;
}

} // namespace

std::optional<Signe> ReadSigne(const std::string& cell) {
    // An empty sign field reads as strict less-than. Several spellings are accepted for each
    // non-strict sign, and anything else gives nothing.
    if (cell.empty() || cell == "<") return Signe::Inferieur;
    if (cell == ">") return Signe::Superieur;
    if (cell == "\xA3" || cell == "\xC2\xA3" || cell == "\xE2\x89\xA4" || cell == "<=")
        return Signe::InferieurOuEgal;
    if (cell == "\xB3" || cell == "\xC2\xB3" || cell == "\xE2\x89\xA5" || cell == ">=")
        return Signe::SuperieurOuEgal;
    return std::nullopt;
}

std::optional<Inequation> ReadInequation(const std::array<std::string, kChampsInequation>& fields,
                                         platform::Colour colour) {
    if (fields[0].find_first_not_of(' ') == std::string::npos) return std::nullopt;
    const auto a = ReadFiniteConstant(fields[0]);
    const auto b = Coefficient(fields[1]);
    const auto c = Coefficient(fields[2]);
    const auto sign = ReadSigne(fields[3]);
    // With a and b both zero there is no line, so the row is refused.
    if (!a || !b || !c || !sign || (*a == 0 && *b == 0)) return std::nullopt;
    Inequation inequation{.a = *a, .b = *b, .c = *c, .signe = *sign, .couleur = colour};
    // The code is taken only when it reads as 0..5, otherwise the default stays. The distance is
    // clamped into range rather than refused.
    if (const auto code = ParseDecimalText(fields[5]); code && *code >= 0 && *code <= 5)
        inequation.code = static_cast<int>(*code);
    if (const auto d = ParseDecimalText(fields[6]))
        inequation.distanceMm =
            std::clamp(*d, double{kDistanceHachuresMin}, double{kDistanceHachuresMax});
    return inequation;
}

bool InHatchedSide(double x, double y, const Inequation& q, ZoneSolution zone) {
    // With the unhatched zone the result is negated, so the side that satisfies the sign is left
    // clear.
    const double v = q.a * x + q.b * y + q.c;
    bool holds = false;
    switch (q.signe) {
    case Signe::Inferieur:
        holds = v < 0;
        break;
    case Signe::Superieur:
        holds = v > 0;
        break;
    case Signe::InferieurOuEgal:
        holds = v <= 0;
        break;
    case Signe::SuperieurOuEgal:
        holds = v >= 0;
        break;
    }
    return zone == ZoneSolution::Hachuree ? holds : !holds;
}

std::vector<SegmentPx> HatchFamily(int family, double left, double top, double right, double bottom,
                                   double spacingX, double spacingY) {
    std::vector<SegmentPx> lines;
    const double w = right - left;
    const double h = bottom - top;
    // An empty area or a spacing below one pixel gives no lines, which also keeps the loops below
    // finite.
    if (!(w > 0) || !(h > 0) || !(spacingX >= 1) || !(spacingY >= 1)) return lines;
    switch (family) {
    case Vertical:
        // Lines start one spacing in from the edge, so none falls on the frame.
        for (double x = left + spacingX; x < right; x += spacingX)
            lines.push_back({x, bottom, x, top});
        break;
    case Horizontal:
        for (double y = top + spacingY; y < bottom; y += spacingY)
            lines.push_back({left, y, right, y});
        break;
    default: {
        // k·d·√2 along the edges puts the lines d apart across.
        const double step = spacingX * std::numbers::sqrt2;
        // k runs up to the width plus the height so that the diagonals sweep the whole area. For
        // example, with w = 100, h = 50 and k = 80, the rising line runs from (left+30, bottom) to
        // (left+80, top).
        for (double k = step; k < w + h; k += step) {
            // Along the left edge (down for rising lines, up for falling ones)
            // and along the top or bottom edge; ends beyond a corner slide
            // along the line onto the next edge.
            double ax = left, ay = 0, bx = left + k, by = 0;
            double down = k;
            if (down > h) {
                ax = left + (down - h);
                down = h;
            }
            if (bx > right) bx = right;
            const double across = bx - left;
            // Pixel y grows downward, so rising lines measure from the top edge, while falling
            // lines mirror them from the bottom edge.
            if (family == Rising) {
                ay = top + down;
                by = top + (k - across);
            } else {
                ay = bottom - down;
                by = bottom - (k - across);
            }
            lines.push_back({ax, ay, bx, by});
        }
        break;
    }
    }
    return lines;
}

void DrawInequalities(const curves::CurvePainter& painter, const std::vector<Inequation>& all,
                      ZoneSolution zone) {
    if (!painter.Ready()) return;
    const frame::FrameMapping& map = painter.Map();
    const frame::WorldWindow& w = painter.Window();
    const double left = map.WorldToPixelX(w.Xmin);
    const double right = map.WorldToPixelX(w.Xmax);
    // The top uses Ymax because pixel y grows downward.
    const double top = map.WorldToPixelY(w.Ymax);
    const double bottom = map.WorldToPixelY(w.Ymin);
    platform::Canvas& canvas = painter.Canvas();
    for (const Inequation& q : all) {
        canvas.SetPen(painter.PenOf(q.couleur, 1));
        const auto value = [&q](curves::PointMonde p) { return q.a * p.x + q.b * p.y + q.c; };
        // Pixel ends are rounded to whole pixels before mapping back, because the mapping takes
        // ints.
        const auto world = [&](double px, double py) -> curves::PointMonde {
            return {map.PixelToWorldX(static_cast<int>(std::lround(px))),
                    map.PixelToWorldY(static_cast<int>(std::lround(py)))};
        };
        for (const Family family : FamiliesOf(q.code)) {
            const auto lines =
                HatchFamily(family, left, top, right, bottom, q.distanceMm * painter.PixelsPerMmX(),
                            q.distanceMm * painter.PixelsPerMmY());
            for (const SegmentPx& s : lines) {
                const curves::PointMonde p = world(s.x0, s.y0);
                const curves::PointMonde r = world(s.x1, s.y1);
                const bool pIn = InHatchedSide(p.x, p.y, q, zone);
                const bool rIn = InHatchedSide(r.x, r.y, q, zone);
                std::optional<curves::PointMonde> crossing;
                const double vp = value(p);
                const double vr = value(r);
                // t is where the linear value reaches zero: vp = 2 and vr = -6 give t = 0.25.
                // Equal values mean the line runs parallel to the boundary and has no crossing.
                if (vp != vr) {
                    const double t = vp / (vp - vr);
                    crossing = curves::PointMonde{p.x + t * (r.x - p.x), p.y + t * (r.y - p.y)};
                }
                // The value is linear along a line, so there is at most one crossing. Both ends in
                // draws the whole line, one end in draws from it to the crossing, and neither
                // draws nothing.
                if (pIn && rIn)
                    canvas.Line(painter.ToPixel(p), painter.ToPixel(r));
                else if (pIn && crossing)
                    canvas.Line(painter.ToPixel(p), painter.ToPixel(*crossing));
                else if (rIn && crossing)
                    canvas.Line(painter.ToPixel(*crossing), painter.ToPixel(r));
            }
        }
        // A boundary that belongs to the hatched side is thin and black.
        const bool thin = Strict(q.signe) == (zone == ZoneSolution::Hachuree);
        // Thin black when a strict sign goes with the hatched zone, or a non-strict sign with the
        // unhatched zone; otherwise the line is two quarters wide in the inequality's colour.
        const platform::Colour colour = thin ? platform::colours::Black : q.couleur;
        const int quarters = thin ? 1 : 2;
        // The normal is (a, b), so (-b, a) runs along the line. When b is zero the line is
        // vertical at x = -c/a, where a is nonzero because ReadInequation refuses a = b = 0.
        const curves::PointMonde through =
            q.b != 0 ? curves::PointMonde{w.Xmin, (-q.a * w.Xmin - q.c) / q.b}
                     : curves::PointMonde{-q.c / q.a, w.Ymin};
        curves::DrawInfiniteLine(painter, 0, quarters, colour, {-q.b, q.a}, through);
    }
}

} // namespace plotane::analysis
