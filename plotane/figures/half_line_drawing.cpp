/*
 * Draws a half-line from `origin` along `direction`, limited to the world window, in continuous,
 * dotted, dashed or marked style. OntoWindow first slides the origin onto the window's edges.
 * DrawHalfLine then walks along the line in steps measured in millimetres of paper and counts how
 * many stay inside the window. Continuous and dotted styles draw one segment to the last inside
 * step. Dashes draw every other step, and the remaining styles put a circle or disc at the origin
 * and at each step.
 */
#include "plotane/curves/curve_records.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/figures/figure_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <cmath>

namespace plotane::figures {

namespace {

// Moves the origin along the line onto the window's edges, first against x
// then against y, as far as the line allows.
Vec2 OntoWindow(const frame::WorldWindow& w, Vec2 o, Vec2 d) {
    // Slides along the line by the slope times the distance to the edge. For example, o=(-5,0),
    // d=(1,2) and Xmin=-3 give o.y += 2·2, so o=(-3,4).
    if (o.x < w.Xmin && d.x != 0) {
        o.y += d.y / d.x * (w.Xmin - o.x);
        o.x = w.Xmin;
    }
    if (o.x > w.Xmax && d.x != 0) {
        o.y -= d.y / d.x * (o.x - w.Xmax);
        o.x = w.Xmax;
    }
    // The y tests run after the x tests, so a point that is beyond both bounds ends on the y edge.
    // The result can still lie outside the window when the line misses it.
    if (o.y < w.Ymin && d.y != 0) {
        o.x += d.x / d.y * (w.Ymin - o.y);
        o.y = w.Ymin;
    }
    if (o.y > w.Ymax && d.y != 0) {
        o.x -= d.x / d.y * (o.y - w.Ymax);
        o.y = w.Ymax;
    }
    return o;
}

} // namespace

void DrawHalfLine(const curves::CurvePainter& painter, int style, int quarters,
                  platform::Colour colour, Vec2 direction, Vec2 origin) {
    // A zero direction has no paper length, so no half-line can be drawn.
    if (!IsFinite(direction) || !IsFinite(origin) || (direction.x == 0 && direction.y == 0)) return;
    const frame::WorldWindow& w = painter.Window();
    // The paper length of one `direction` vector turns millimetres into multiples of the direction
    // in `at`. For example, with a length of 20 mm, at(5) is o + 0.25·direction.
    const double lengthMm = painter.PaperLengthMm(direction.x, direction.y);
    if (!(lengthMm > 0) || !std::isfinite(lengthMm)) return;
    const Vec2 o = OntoWindow(w, origin, direction);
    if (!IsFinite(o)) return;
    // Steps along the line, `stepMm` millimetres of paper each, while inside
    // the window; never more than the window's diagonal allows.
    const auto inside = [&](Vec2 p) { return painter.Map().InsideWindow(p.x, p.y); };
    const frame::Repere& r = painter.Repere();
    const double diagonalMm = std::hypot(r.LargeurMm, r.HauteurMm);
    const auto at = [&](double mm) { return o + (mm / lengthMm) * direction; };
    const auto lastInside = [&](double stepMm) {
        // Bounds the walk by the frame's diagonal plus 2 steps. A 250 mm diagonal with 1 mm steps
        // allows at most 252 tests, so the loop ends even if every test succeeds. The walk counts
        // consecutive inside steps starting from the first step.
        const auto maxSteps = static_cast<long>(diagonalMm / stepMm) + 2;
        long k = 0;
        while (k < maxSteps && inside(at((k + 1) * stepMm))) ++k;
        return k;
    };
    platform::Canvas& canvas = painter.Canvas();
    const platform::Pen pen = painter.PenOf(colour, quarters);
    if (style == curves::StyleContinu || style == curves::StylePointilles) {
        // Steps of 1 mm set how precisely the segment's end is placed.
        const long steps = lastInside(1.0);
        if (steps == 0) return;
        const Vec2 end = at(static_cast<double>(steps));
        if (style == curves::StylePointilles) {
            // The dotted style goes through the shared styled-segment routine in world
            // coordinates, which sets its own pen.
            curves::DrawStyledSegment(painter, quarters, colour, style, ToWorld(o), ToWorld(end));
            return;
        }
        canvas.SetPen(pen);
        canvas.Line(ToPixel(painter, o), ToPixel(painter, end));
        return;
    }
    // Dividing by 10 gives the dash step in millimetres. A zero or negative step would break the
    // step bound, hence the return.
    const double dashMm = r.LongueurTirets / 10.0;
    if (!(dashMm > 0)) return;
    const double markMm = painter.Options().DiametrePoints / 20.0;
    const auto mark = [&](Vec2 p) {
        if (style == curves::StyleRonds)
            curves::DrawCircle(painter, ToPixel(painter, p), markMm, colour, pen.width);
        else
            curves::DrawDisc(painter, ToPixel(painter, p), markMm, colour);
    };
    // Mark styles also mark the origin itself, while dashes simply start there.
    if (style != curves::StyleTirets) mark(o);
    const long steps = lastInside(dashMm);
    canvas.SetPen(pen);
    for (long k = 1; k <= steps; ++k) {
        if (style == curves::StyleTirets) {
            // Only odd steps are drawn, each from the previous step to this one. With 2 mm dashes,
            // the spans 0–2, 4–6 and so on are drawn, and the even steps stay gaps.
            if (k % 2 == 1) {
                canvas.SetPen(pen);
                canvas.Line(ToPixel(painter, at((k - 1) * dashMm)),
                            ToPixel(painter, at(k * dashMm)));
            }
        } else {
            mark(at(k * dashMm));
        }
    }
}

} // namespace plotane::figures
