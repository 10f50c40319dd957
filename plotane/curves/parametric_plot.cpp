/*
 * Traces a curve x(t), y(t) by stepping its parameter from TMin to TMax. ParametricCurve evaluates
 * the two compiled formulas and a forward-difference derivative. LastPoint keeps the latest
 * evaluation so the step search and the sample share it. A PieceDrawer joins consecutive samples
 * that lie inside the window. Tangent and normal lines are added at each sample on request, then
 * the special points are drawn; polar curves are rewritten as parametric ones and drawn the same
 * way.
 */
#include "plotane/curves/parametric_plot.h"

#include "plotane/curves/curve_special_points_drawing.h"
#include "plotane/curves/formula.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"
#include "plotane/engine/constant.h"
#include "plotane/engine/evaluation_context.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace plotane::curves {

namespace {

// Forward-difference increment in t used by Derivative.
constexpr double kDifference = 1e-7;
constexpr double kPasMinimal = 0.00001;
// Each try in the step search multiplies the step by 1.1 to grow it or by 0.9 to shrink it; it
// never shrinks below kPasMinimal.
constexpr double kGrandissement = 1.1;
constexpr double kReduction = 0.9;
// Samples of one curve at most: a curve that would need more is cut there.
constexpr long kEchantillonsMax = 200'000;

class ParametricCurve {
public:
    ParametricCurve(Formula x, Formula y) : x_(std::move(x)), y_(std::move(y)) {}

    // The point is undefined when either formula is undefined at t; y is not evaluated once x has
    // failed.
    [[nodiscard]] std::optional<PointMonde> At(double t) const {
        const auto x = x_(t);
        if (!x) return std::nullopt;
        const auto y = y_(t);
        if (!y) return std::nullopt;
        return PointMonde{*x, *y};
    }
    [[nodiscard]] std::optional<Direction> Derivative(double t) const {
        const auto p = At(t);
        // Each coordinate's slope is (At(t + 1e-7) - At(t)) / 1e-7; there is nothing when either
        // end is undefined.
        const auto q = At(t + kDifference);
        if (!p || !q) return std::nullopt;
        return Direction{(q->x - p->x) / kDifference, (q->y - p->y) / kDifference};
    }

private:
    Formula x_;
    Formula y_;
};

// The step search measures the curve at the parameter it settles on, and the
// sample is then taken there: remembering the last point spares evaluating the
// two formulas again for the same parameter (compared bit for bit, as 0 and -0
// may give different points).
class LastPoint {
public:
    explicit LastPoint(const ParametricCurve& curve) : curve_(curve) {}

    [[nodiscard]] std::optional<PointMonde> At(double t) {
        const auto bits = std::bit_cast<std::uint64_t>(t);
        // A new t is evaluated once, and the same bits return the stored result, including a
        // stored nullopt.
        if (!known_ || bits != bits_) {
            point_ = curve_.At(t);
            bits_ = bits;
            known_ = true;
        }
        return point_;
    }

private:
    const ParametricCurve& curve_;
    bool known_ = false;
    std::uint64_t bits_ = 0;
    std::optional<PointMonde> point_;
};

// Target spacing on paper of the samples, or nothing for a fixed step.
std::optional<double> TargetSpacingMm(const FormatCourbe& format) {
    switch (format.Style) {
    case StyleContinu:
        return std::nullopt;
    case StylePointilles:
        return format.Epaisseur * 0.5;
    default:
        return 3.0;
    }
}

} // namespace

std::optional<IntervalleT> ReadIntervalleT(const std::string& tMin, const std::string& tMax) {
    const auto t0 = engine::ReadConstant(tMin);
    const auto t1 = engine::ReadConstant(tMax);
    if (!t0 || !t1 || !std::isfinite(*t0) || !std::isfinite(*t1) || !(*t0 < *t1))
        return std::nullopt;
    return IntervalleT{*t0, *t1};
}

void DrawParametric(const CurvePainter& painter, const TCourbesParametrees& courbe) {
    if (!painter.Ready() || courbe.ExpressionX.empty() || courbe.ExpressionY.empty() ||
        !courbe.Dessinee)
        return;
    const auto interval = ReadIntervalleT(courbe.TMin, courbe.TMax);
    if (!interval) return;
    const engine::VariableLetterScope letter('T');
    auto fx = Formula::Compile(courbe.ExpressionX, 'T');
    auto fy = Formula::Compile(courbe.ExpressionY, 'T');
    if (!fx || !fy) return;
    const ParametricCurve curve(std::move(*fx), std::move(*fy));

    const auto [t0, t1] = *interval;
    const int count = std::clamp(courbe.NbPoints, kNbPointsMin, kNbPointsMax);
    // Base step: for example, t in [0, 10] with 100 points gives h = 0.1, which is also the step
    // used once a sample leaves the window.
    const double h = (t1 - t0) / count;
    if (!(h > 0) || !std::isfinite(h)) return;
    const FormatCourbe& format = courbe.Format;
    const auto target = TargetSpacingMm(format);
    LastPoint last(curve);
    // Paper distance from p to the point at t; it is 1 mm when either point is undefined, so the
    // search still ends.
    const auto paperDistance = [&](const std::optional<PointMonde>& p, double t) {
        const auto q = last.At(t);
        if (!p || !q) return 1.0;
        return painter.PaperLengthMm(q->x - p->x, q->y - p->y);
    };

    PieceDrawer drawer(painter, format);
    const frame::FrameMapping& map = painter.Map();
    double t = t0;
    std::optional<PointMonde> p = curve.At(t);
    // Stops past t1 or after kEchantillonsMax samples, whichever comes first.
    for (long n = 0; t <= t1 && n < kEchantillonsMax; ++n) {
        double k = h;
        if (target) {
            while (paperDistance(p, t + k) < *target && k < (t1 - t0) / 10) k *= kGrandissement;
            while (paperDistance(p, t + k) > *target && k > kPasMinimal) k *= kReduction;
        }
        double tNext = t + k;
        std::optional<PointMonde> q = last.At(tNext);
        if (p && q) {
            if (map.InsideWindow(p->x, p->y) && map.InsideWindow(q->x, q->y)) {
                drawer.DrawPiece(*p, *q);
            } else {
                tNext = t + h;
                q = curve.At(tNext);
            }
            if (format.Enveloppe || format.Developpee) {
                if (const auto d = curve.Derivative(t)) {
                    // The pending pieces are finished before the lines are drawn.
                    drawer.Flush();
                    if (format.Enveloppe)
                        DrawInfiniteLine(painter, StyleContinu, 1, format.Couleur, *d, *p);
                    if (format.Developpee) {
                        // (dy, -dx) is the tangent direction turned a quarter turn, so this line
                        // is the normal.
                        DrawInfiniteLine(painter, StyleContinu, 1, format.Couleur, {d->dy, -d->dx},
                                         *p);
                    }
                }
            }
        }
        // When rounding makes t + k equal to t, or t becomes NaN, the loop would never end.
        if (!(tNext > t)) break; // the step no longer advances
        t = tNext;
        p = q;
    }
    drawer.Flush();

    // The special points are placed with the same evaluation and derivative as the curve.
    const CurveGeometry geometry{
        .pointAt = [&](double a) { return curve.At(a); },
        .tangentAt = [&](double a) { return curve.Derivative(a); },
    };
    DrawSpecialPoints(painter, courbe.Points, geometry);
}

TCourbesParametrees ParametricOfPolar(const TCourbesPolaires& polaire) {
    // An empty r stays empty, so DrawParametric draws nothing. The parentheses keep a compound r
    // whole: "1+t" becomes "(1+t)*cost".
    return {.ExpressionX = polaire.Expression.empty() ? "" : "(" + polaire.Expression + ")*cost",
            .ExpressionY = polaire.Expression.empty() ? "" : "(" + polaire.Expression + ")*sint",
            .Format = polaire.Format,
            .TMin = polaire.TMin,
            .TMax = polaire.TMax,
            .NbPoints = polaire.NbPoints,
            .Dessinee = polaire.Dessinee,
            .Points = polaire.Points};
}

void DrawPolar(const CurvePainter& painter, const TCourbesPolaires& courbe) {
    DrawParametric(painter, ParametricOfPolar(courbe));
}

} // namespace plotane::curves
