/*
 * Draws the graph of y = f(x) across the window, with the variable letter X in force.
 * FunctionPlotter walks from Xmin to just past Xmax, shortening its step where the curve is steep
 * on paper. For each pair of samples it draws a chord, splits the chord at a jump, or bisects to
 * where the curve crosses the window's lower or upper edge. Pieces go through a PieceDrawer, which
 * is flushed at the end. DrawFunction compiles the expression, plots it, marks its domain ends and
 * hands pointwise geometry to DrawSpecialPoints.
 */
#include "plotane/curves/function_plot.h"

#include "plotane/curves/curve_special_points_drawing.h"
#include "plotane/curves/domain_marks.h"
#include "plotane/curves/formula.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/curves/tangent_lines.h"
#include "plotane/engine/evaluation_context.h"

#include <cmath>

namespace plotane::curves {

namespace {

constexpr int kBisections = 10;
// A chord more than 5 mm tall on paper is treated as a jump rather than drawn.
constexpr double kPetitSautMm = 5.0;
// The search for a jump's position moves in steps of a tenth of a millimetre of paper.
constexpr double kPasRechercheSautMm = 0.1;
// A step never shrinks below this fraction of the sampling length, so a
// vertical slope still advances.
constexpr double kPasMinimalRelatif = 1e-4;
// Far above what any window needs (a full window at the smallest step).
constexpr long kEchantillonsMax = 4'000'000;

struct Sample {
    double x = 0;
    std::optional<double> y;
    bool visible = false;
};

class FunctionPlotter {
public:
    FunctionPlotter(const CurvePainter& painter, const FormatCourbe& format, const Formula& f,
                    double stepLength)
        : painter_(painter), format_(format), f_(f), w_(painter.Window()),
          r_((w_.Xmax - w_.Xmin) / 1e7), stepL_(stepLength), drawer_(painter, format) {}

    void Run();

private:
    // Visible means defined and between Ymin and Ymax; x is not checked against the window.
    [[nodiscard]] Sample At(double x) const {
        const auto y = f_(x);
        return {x, y, y && *y >= w_.Ymin && *y <= w_.Ymax};
    }
    void DrawLineFamilies(const Sample& p, double slope);
    void DrawAcrossJump(const Sample& p, const Sample& q, double stepL);
    void Piece(const Sample& p, const Sample& q) { drawer_.DrawPiece({p.x, *p.y}, {q.x, *q.y}); }

    const CurvePainter& painter_;
    const FormatCourbe& format_;
    const Formula& f_;
    const frame::WorldWindow& w_;
    double r_;
    double stepL_;
    PieceDrawer drawer_;
};

// With Enveloppe, the tangent line (direction 1, slope) is drawn through the point; with
// Developpee, the normal line (direction -slope, 1). Pending pieces are flushed first so the lines
// are drawn after them.
void FunctionPlotter::DrawLineFamilies(const Sample& p, double slope) {
    const FormatCourbe& format = format_;
    if (!format.Enveloppe && !format.Developpee) return;
    drawer_.Flush();
    if (format.Enveloppe) {
        DrawInfiniteLine(painter_, StyleContinu, 1, format.Couleur, {1, slope}, {p.x, *p.y});
    }
    if (format.Developpee) {
        DrawInfiniteLine(painter_, StyleContinu, 1, format.Couleur, {-slope, 1}, {p.x, *p.y});
    }
}

// Between two visible samples far apart vertically: find where the values
// leave the first one, no further than the next sample, and draw on both
// sides of that place but not across it.
void FunctionPlotter::DrawAcrossJump(const Sample& p, const Sample& q, double stepL) {
    // The scan stops at the first x where f is undefined, or where f differs from the value at p
    // by at least twice the sampling length.
    const double da = kPasRechercheSautMm * painter_.WorldPerMmX();
    double a = p.x + da;
    for (; a < q.x; a += da) {
        const auto ya = f_(a);
        if (!ya || std::abs(*ya - *p.y) >= 2 * stepL) break;
    }
    // The scan never passes q. Pieces are drawn from p up to one search step before the break and
    // from the break on to q, so one search step is left undrawn across the jump.
    if (a >= q.x) a = q.x;
    const Sample after = At(a);
    if (after.visible) Piece(after, q);
    const Sample before = At(a - da);
    if (before.visible && before.x > p.x) Piece(p, before);
}

void FunctionPlotter::Run() {
    const double stepL = stepL_;
    // A non-positive or non-finite step, or a window whose width overflows, draws nothing.
    if (!(stepL > 0) || !std::isfinite(stepL) || !(r_ > 0) || !std::isfinite(w_.Xmax - w_.Xmin))
        return;
    const double kx = painter_.WorldPerMmX();
    const double ky = painter_.WorldPerMmY();

    Sample p = At(w_.Xmin);
    for (long n = 0; p.x <= w_.Xmax && n < kEchantillonsMax; ++n) {
        const auto yr = p.y ? f_(p.x + r_) : std::nullopt;
        const bool slopeKnown = p.y && yr;
        const double worldSlope = slopeKnown ? (*yr - *p.y) / r_ : 0.0;
        double xNext = p.x + stepL;
        if (p.visible && slopeKnown) {
            // World slope times kx / ky is the slope in millimetres per millimetre. A paper slope
            // of 2 gives a cosine of 1/sqrt(5), about 0.447, so the step shrinks to 0.447 times
            // its length and the chord on paper stays about one sampling length long.
            const double paperSlope = worldSlope * kx / ky;
            // cos(atan(slope)), without the two trigonometric calls per sample.
            const double cosine = 1 / std::sqrt(1 + paperSlope * paperSlope);
            xNext = p.x + std::max(cosine, kPasMinimalRelatif) * stepL;
        }
        // The last step lands r_ past Xmax, so the right edge is sampled and the loop then ends.
        if (xNext > w_.Xmax) xNext = w_.Xmax + r_;
        if (!(xNext > p.x)) break; // the step no longer advances
        Sample q = At(xNext);

        if (p.visible && slopeKnown) DrawLineFamilies(p, worldSlope);

        if (p.visible && q.visible) {
            if (std::abs(*q.y - *p.y) / ky < kPetitSautMm) {
                Piece(p, q);
            } else {
                DrawAcrossJump(p, q, stepL);
            }
        } else if (p.visible) {
            // Ten halvings of the interval between the visible and invisible samples place the
            // exit point within 1/1024 of the step.
            double inside = p.x;
            double outside = q.x;
            for (int i = 0; i < kBisections; ++i) {
                const double middle = (inside + outside) / 2;
                (At(middle).visible ? inside : outside) = middle;
            }
            const Sample edge = At(inside);
            if (edge.visible && edge.x > p.x) Piece(p, edge);
        } else if (q.visible) {
            double outside = p.x;
            double inside = q.x;
            for (int i = 0; i < kBisections; ++i) {
                const double middle = (inside + outside) / 2;
                (At(middle).visible ? inside : outside) = middle;
            }
            const Sample entry = At(inside);
            // q moves back to the entry point, so the next piece starts at the window's edge.
            if (entry.visible && entry.x > p.x) q = entry;
        }
        p = q;
    }
    drawer_.Flush();
}

} // namespace

// The sampling length is 1 mm for solid curves, 0.5 times the thickness index for dotted ones
// (index 2 gives 1 mm), and 3 mm for the other styles.
double FunctionStepLength(const CurvePainter& painter, const FormatCourbe& format) {
    double mm = 3.0;
    if (format.Style == StyleContinu) mm = 1.0;
    if (format.Style == StylePointilles) mm = 0.5 * format.Epaisseur;
    return mm * painter.WorldPerMmX();
}

void PlotGraph(const CurvePainter& painter, const Formula& f, const FormatCourbe& format,
               double stepLength) {
    if (!painter.Ready()) return;
    // The letter is set here as well, so a caller that passes an already compiled formula still
    // evaluates it under X.
    const engine::VariableLetterScope letter('X');
    FunctionPlotter(painter, format, f, stepLength).Run();
}

void DrawFunction(const CurvePainter& painter, const TCourbes& courbe) {
    if (!painter.Ready() || courbe.Expression.empty() || !courbe.Dessinee) return;
    const engine::VariableLetterScope letter('X');
    const auto f = Formula::Compile(courbe.Expression, 'X');
    if (!f) return;
    PlotGraph(painter, *f, courbe.Format, FunctionStepLength(painter, courbe.Format));
    DrawDomainEndMarks(painter, *f, courbe.Format.Couleur, courbe.Format.Epaisseur);

    const double r = (painter.Window().Xmax - painter.Window().Xmin) / 1e7;
    CurveGeometry geometry{
        .pointAt = [&](double a) -> std::optional<PointMonde> {
            if (const auto y = (*f)(a)) return PointMonde{a, *y};
            return std::nullopt;
        },
        .tangentAt = [&](double a) -> std::optional<Direction> {
            const auto y = (*f)(a);
            if (!y) return std::nullopt;
            // The tangent uses a forward difference of width r and falls back to a backward one
            // where f is undefined just ahead; its direction (1, slope) is in world units.
            if (const auto forward = (*f)(a + r)) return Direction{1, (*forward - *y) / r};
            if (const auto backward = (*f)(a - r)) return Direction{1, (*y - *backward) / r};
            return std::nullopt;
        },
        .writesTangentEquation = true,
    };
    DrawSpecialPoints(painter, courbe.Points, geometry);
}

} // namespace plotane::curves
