/*
 * Draws an axis-aligned ellipse with half-axes a and b about a centre, clipped to the painter's
 * world window, with an optional filled inside and a styled border. DrawStyledEllipse checks its
 * inputs and tests whether the whole ellipse fits in the window. If it does not, it asks
 * EllipseWalk for the angle ranges whose points lie in the window. The fill is either a device
 * ellipse or the convex hull of points sampled on those ranges, plus the window corners inside the
 * ellipse. WalkBorder then draws the border range by range. EllipseWalk maps an angle v to a point
 * and picks angle steps from a length in world units, with a floor on paper and a ceiling in
 * angle.
 */
#include "plotane/curves/curve_records.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/figures/figure_drawing.h"
#include "plotane/figures/paper_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace plotane::figures {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Longest step of the walk: a small ellipse still looks round, a degenerate
// one still ends.
constexpr double kPasMaxContinu = kTwoPi / 72;
// Ceiling for the steps between dashes, dots and marks: no mark step is longer than an eighth of a
// turn.
constexpr double kPasMaxMarques = kTwoPi / 8;
// Shortest step on paper: a huge scale never makes the walk crawl.
constexpr double kPasMinMm = 0.05;

// An angle range in radians along the ellipse, from below to; after VisibleArcs joins a stretch
// across angle 0, from can be negative.
struct Arc {
    double from = 0;
    double to = 0;
};

// Holds a reference to the painter, so it must not outlive it; every angle it deals in is the
// parameter v of At, not the polar angle of the point.
class EllipseWalk {
public:
    EllipseWalk(const curves::CurvePainter& painter, double a, double b, Vec2 centre)
        : painter_(painter), a_(a), b_(b), centre_(centre) {}

    // Example: v = π/2 gives the top point (centre.x, centre.y + b).
    [[nodiscard]] Vec2 At(double v) const {
        return {centre_.x + a_ * std::cos(v), centre_.y + b_ * std::sin(v)};
    }

    // The angle step that covers `length` world units along the ellipse at v.
    [[nodiscard]] double Step(double v, double length, double maxStep) const {
        // (−a sin v, b cos v) is the derivative of At, so its length is the world distance covered
        // per radian at v; the sign does not matter to hypot.
        const double sx = a_ * std::sin(v);
        const double cy = b_ * std::cos(v);
        const double world = std::hypot(sx, cy);
        // The same speed in millimetres of paper, dividing each component by the painter's world
        // units per millimetre on its own axis.
        const double paper = std::hypot(sx / painter_.WorldPerMmX(), cy / painter_.WorldPerMmY());
        // A zero speed, as at the ends of an ellipse with one zero half-axis, falls back to
        // maxStep so the walk still advances.
        double step = world > 0 ? length / world : maxStep;
        // kPasMinMm / paper is the angle covering 0.05 mm of paper. With a paper speed of 2000 mm
        // per radian, the step is never below 2.5e-5 radians.
        if (paper > 0) step = std::max(step, kPasMinMm / paper);
        // The ceiling wins over the paper floor.
        return std::min(step, maxStep);
    }

    // The stretches of the ellipse that lie in the window, in angle order.
    [[nodiscard]] std::vector<Arc> VisibleArcs() const {
        const frame::WorldWindow& w = painter_.Window();
        // Starting with 0 and 2π makes the sorted cuts split the whole turn [0, 2π] into pieces.
        std::vector<double> cuts{0, kTwoPi};
        // Folds an angle into [0, 2π). fmod keeps the sign, so −π/3 becomes 5π/3.
        const auto add = [&cuts](double v) {
            v = std::fmod(v, kTwoPi);
            if (v < 0) v += kTwoPi;
            cuts.push_back(v);
        };
        // On a vertical edge x = centre.x + a cos v, so v = ±acos(...). This only applies when the
        // edge is within a of the centre.
        for (const double x : {w.Xmin, w.Xmax}) {
            if (a_ > 0 && std::fabs((x - centre_.x) / a_) <= 1) {
                const double v = std::acos((x - centre_.x) / a_);
                add(v);
                add(-v);
            }
        }
        // On a horizontal edge sin v = (y − centre.y) / b, whose two solutions in a turn are v and
        // π − v.
        for (const double y : {w.Ymin, w.Ymax}) {
            if (b_ > 0 && std::fabs((y - centre_.y) / b_) <= 1) {
                const double v = std::asin((y - centre_.y) / b_);
                add(v);
                add(std::numbers::pi - v);
            }
        }
        std::sort(cuts.begin(), cuts.end());
        std::vector<Arc> arcs;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double from = cuts[i];
            const double to = cuts[i + 1];
            // Skips empty pieces left by equal cuts, as when an edge touches the ellipse and v and
            // −v are both 0.
            if (!(to - from > 1e-12)) continue;
            // No edge crossing lies strictly inside a piece, so its middle point decides whether
            // the whole piece is shown.
            const Vec2 middle = At((from + to) / 2);
            if (middle.x < w.Xmin || middle.x > w.Xmax || middle.y < w.Ymin || middle.y > w.Ymax)
                continue;
            // Neighbouring shown pieces share the exact cut value, so exact equality merges them
            // into one stretch.
            if (!arcs.empty() && arcs.back().to == from) {
                arcs.back().to = to;
            } else {
                arcs.push_back({from, to});
            }
        }
        // A stretch across the angle 0 is one stretch.
        if (arcs.size() >= 2 && arcs.front().from == 0 && arcs.back().to == kTwoPi) {
            // Example: [0, 1] and [5, 2π] become [5 − 2π, 1], which starts at about −1.28.
            arcs.front().from = arcs.back().from - kTwoPi;
            arcs.pop_back();
        }
        return arcs;
    }

    // Divides by a_ and b_; ClippedInside, its only caller here, runs only when both are positive.
    [[nodiscard]] bool Contains(Vec2 p) const {
        const double u = (p.x - centre_.x) / a_;
        const double v = (p.y - centre_.y) / b_;
        return u * u + v * v <= 1;
    }

private:
    const curves::CurvePainter& painter_;
    double a_;
    double b_;
    Vec2 centre_;
};

// Z component of (a − o) × (b − o): positive for a left turn o → a → b. The products are taken in
// double, so large pixel coordinates do not overflow int.
double Cross(platform::Point o, platform::Point a, platform::Point b) {
    return static_cast<double>(a.x - o.x) * (b.y - o.y) -
           static_cast<double>(a.y - o.y) * (b.x - o.x);
}

// The convex hull of device points (monotone chain).
std::vector<platform::Point> ConvexHull(std::vector<platform::Point> points) {
    // Sorts by x, then by y, as the chain needs; this also puts duplicates next to each other for
    // unique.
    std::sort(points.begin(), points.end(), [](platform::Point p, platform::Point q) {
        return p.x < q.x || (p.x == q.x && p.y < q.y);
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // With fewer than three distinct points there is no area, and callers fill only from three
    // points on.
    if (points.size() < 3) return points;
    // Room for both chains; k is the hull's current length.
    std::vector<platform::Point> hull(2 * points.size());
    std::size_t k = 0;
    // Lower chain: a point that does not make a strict left turn is popped, so collinear points
    // are dropped too.
    for (const auto& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // Upper chain, walking back from the next-to-last point. lower = k + 1 keeps the popping from
    // eating into the lower chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    // The upper chain ends on the first point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}

// The part of the ellipse's inside that the window shows: a convex shape
// bounded by the visible stretches and the window's corners inside it.
std::vector<platform::Point> ClippedInside(const curves::CurvePainter& painter,
                                           const EllipseWalk& walk, const std::vector<Arc>& arcs) {
    std::vector<platform::Point> points;
    for (const Arc& arc : arcs) {
        // Samples each stretch about every 0.1 world units; the endpoint is added exactly after
        // the loop.
        for (double v = arc.from; v < arc.to; v += walk.Step(v, 0.1, kPasMaxContinu))
            points.push_back(ToPixel(painter, walk.At(v)));
        points.push_back(ToPixel(painter, walk.At(arc.to)));
    }
    const frame::WorldWindow& w = painter.Window();
    // The visible inside is the ellipse cut by the window. Both are convex, so the hull of the
    // border samples and of the corners inside the ellipse approximates it.
    for (const Vec2 corner :
         {Vec2{w.Xmin, w.Ymin}, Vec2{w.Xmax, w.Ymin}, Vec2{w.Xmax, w.Ymax}, Vec2{w.Xmin, w.Ymax}}) {
        if (walk.Contains(corner)) points.push_back(ToPixel(painter, corner));
    }
    return ConvexHull(std::move(points));
}

// Draws one stretch in the given style, stepping by angle from arc.from to arc.to.
void WalkBorder(const curves::CurvePainter& painter, const EllipseWalk& walk, const Arc& arc,
                int quarters, int style, platform::Colour colour) {
    platform::Canvas& canvas = painter.Canvas();
    const platform::Pen pen = painter.PenOf(colour, quarters);
    // Mark size grows with DiametrePoints: a value of 40 gives markMm 2.
    const double markMm = painter.Options().DiametrePoints / 20.0;
    double v = arc.from;
    switch (style) {
    // Each dash covers an angle g of about 0.15 world units, followed by a gap of the same angle;
    // the last dash is cut at arc.to.
    case curves::StyleTirets:
        canvas.SetPen(pen);
        while (v < arc.to) {
            const double g = walk.Step(v, 0.15, kPasMaxMarques);
            canvas.Line(ToPixel(painter, walk.At(v)),
                        ToPixel(painter, walk.At(std::min(v + g, arc.to))));
            v += 2 * g;
        }
        break;
    // Dot spacing grows with the thickness: 0.05 world units per quarter, so 4 quarters give 0.2.
    case curves::StylePointilles:
        while (v < arc.to) {
            curves::DrawDot(painter, ToPixel(painter, walk.At(v)), quarters, colour);
            v += walk.Step(v, quarters * 0.05, kPasMaxMarques);
        }
        break;
    // Both draw a mark every 0.3 world units: an outlined circle in the pen's width, or a filled
    // disc.
    case curves::StyleRonds:
    case curves::StylePoints:
        while (v < arc.to) {
            const platform::Point at = ToPixel(painter, walk.At(v));
            if (style == curves::StyleRonds)
                curves::DrawCircle(painter, at, markMm, colour, pen.width);
            else
                curves::DrawDisc(painter, at, markMm, colour);
            v += walk.Step(v, 0.3, kPasMaxMarques);
        }
        break;
    default: {
        std::vector<platform::Point> polyline{ToPixel(painter, walk.At(v))};
        while (v < arc.to) {
            // Clamping makes the last point land exactly on arc.to.
            v = std::min(v + walk.Step(v, 0.1, kPasMaxContinu), arc.to);
            const platform::Point p = ToPixel(painter, walk.At(v));
            // Consecutive samples falling on the same pixel are kept once.
            if (!(p == polyline.back())) polyline.push_back(p);
        }
        canvas.SetPen(pen);
        // A stretch that maps to a single pixel draws nothing here.
        if (polyline.size() >= 2) canvas.Polyline(polyline);
        break;
    }
    }
}

} // namespace

void DrawStyledEllipse(const curves::CurvePainter& painter, int quarters, int style,
                       platform::Colour bord, platform::Colour interieur, double a, double b,
                       Vec2 centre) {
    // Non-finite or negative inputs draw nothing.
    if (!IsFinite(centre) || !std::isfinite(a) || !std::isfinite(b) || a < 0 || b < 0) return;
    const frame::WorldWindow& w = painter.Window();
    // Both half-axes zero: a single dot, and only when the centre lies in the window.
    if (a == 0 && b == 0) {
        if (painter.Map().InsideWindow(centre.x, centre.y))
            curves::DrawDot(painter, ToPixel(painter, centre), quarters, bord);
        return;
    }
    const EllipseWalk walk(painter, a, b, centre);
    // The bounding box lies in the window, so the full turn is one stretch and no cuts are needed.
    const bool whole = centre.x - a >= w.Xmin && centre.x + a <= w.Xmax && centre.y - b >= w.Ymin &&
                       centre.y + b <= w.Ymax;
    // When the window lies wholly inside the ellipse, arcs is empty. Nothing is stroked, but the
    // four corners alone still make the fill.
    const std::vector<Arc> arcs = whole ? std::vector<Arc>{{0, kTwoPi}} : walk.VisibleArcs();
    platform::Canvas& canvas = painter.Canvas();
    // A white inside means no fill; a flat ellipse, with one half-axis zero, has nothing to fill.
    if (interieur != platform::colours::White && a > 0 && b > 0) {
        canvas.SetPen({.colour = interieur, .width = 1});
        canvas.SetBrush({.colour = interieur});
        if (whole) {
            // World y grows upward, so the top-left corner comes from centre.y + b.
            const platform::Point topLeft = ToPixel(painter, {centre.x - a, centre.y + b});
            const platform::Point bottomRight = ToPixel(painter, {centre.x + a, centre.y - b});
            // The rectangle is widened by one pixel to the right and down.
            canvas.Ellipse({topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1});
        } else {
            const auto inside = ClippedInside(painter, walk, arcs);
            if (inside.size() >= 3) canvas.Polygon(inside);
        }
    }
    // The border is drawn after the fill, so it stays on top.
    for (const Arc& arc : arcs) WalkBorder(painter, walk, arc, quarters, style, bord);
}

} // namespace plotane::figures
