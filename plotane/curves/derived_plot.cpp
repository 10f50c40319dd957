#include "plotane/curves/derived_plot.h"

#include "plotane/curves/formula.h"
#include "plotane/curves/styled_drawing.h"
#include "plotane/document/file_numbers.h"
#include "plotane/engine/evaluation_context.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace plotane::curves {

namespace {

constexpr int kBisections = 10;
constexpr double kFractionDifference = 1e-7; // of the window's width
// The primitive is integrated in steps of one device pixel, never more than
// this many across the window (a very fine device); as many steps at most
// reach the window from an x0 outside it.
constexpr long kPasFenetre = 100'000;
// A window too wide or too narrow for its doubles still ends.
constexpr long kPasMax = 4 * kPasFenetre;
// A step whose two Simpson estimates disagree by more than a hundredth of a
// pixel over the window's width, or where f is undefined somewhere, is split
// in halves, at most seven times: a gap's edge or a jump of f is placed
// within 1/128 of a pixel.
constexpr double kToleranceEnPixels = 0.01;
constexpr int kProfondeurMax = 7;

FormatCourbe SolidFormat(platform::Colour couleur, int indiceEpaisseur) {
    return {.Couleur = couleur, .Epaisseur = std::clamp(indiceEpaisseur, 0, 2) + 1};
}

class DerivativePlotter {
public:
    DerivativePlotter(const CurvePainter& painter, const Formula& f, const Derivee& derivee)
        : f_(f), w_(painter.Window()), h_((w_.Xmax - w_.Xmin) * kFractionDifference),
          drawer_(painter, SolidFormat(derivee.Couleur, derivee.Epaisseur)) {}

    void Run(double step) {
        Sample p = At(w_.Xmin);
        for (long n = 0; p.x <= w_.Xmax && n < kPasMax; ++n) {
            double xNext = p.x + step;
            if (xNext > w_.Xmax) xNext = w_.Xmax + h_;
            if (!(xNext > p.x)) break;
            Sample q = At(xNext);
            if (p.visible && q.visible) {
                Piece(p, q);
            } else if (p.visible) {
                const Sample edge = Bisect(p.x, q.x);
                if (edge.visible && edge.x > p.x) Piece(p, edge);
            } else if (q.visible) {
                const Sample entry = Bisect(q.x, p.x);
                if (entry.visible && entry.x > p.x) q = entry;
            }
            p = q;
        }
    }

private:
    struct Sample {
        double x = 0;
        double y = 0;
        bool visible = false;
    };

    [[nodiscard]] Sample At(double x) const {
        const auto ahead = f_(x + h_);
        const auto behind = f_(x - h_);
        if (!ahead || !behind) return {x, 0, false};
        const double d = (*ahead - *behind) / (2 * h_);
        return {x, d, std::isfinite(d) && d >= w_.Ymin && d <= w_.Ymax};
    }
    // The visible end nearest the invisible side, after ten halvings.
    [[nodiscard]] Sample Bisect(double inside, double outside) const {
        for (int i = 0; i < kBisections; ++i) {
            const double middle = (inside + outside) / 2;
            (At(middle).visible ? inside : outside) = middle;
        }
        return At(inside);
    }
    void Piece(const Sample& p, const Sample& q) { drawer_.DrawPiece({p.x, p.y}, {q.x, q.y}); }

    const Formula& f_;
    const frame::WorldWindow& w_;
    double h_;
    PieceDrawer drawer_;
};

// The primitive F of f through (x0, y0): F' = F + the integral of f over
// each step, by Simpson's rule refined where it is not yet exact to the
// pixel. Undefined values of f count 0 and leave their piece undrawn.
class PrimitivePlotter {
public:
    PrimitivePlotter(const CurvePainter& painter, const Formula& f, const Primitive& primitive)
        : painter_(painter), f_(f), w_(painter.Window()),
          step_(std::max(painter.WorldPerMmX() / painter.PixelsPerMmX(),
                         (w_.Xmax - w_.Xmin) / kPasFenetre)),
          tolerancePerX_(kToleranceEnPixels * painter.WorldPerMmY() / painter.PixelsPerMmY() /
                         (w_.Xmax - w_.Xmin)),
          drawer_(painter, SolidFormat(primitive.Couleur, primitive.Epaisseur)) {}

    [[nodiscard]] bool Usable() const {
        return step_ > 0 && std::isfinite(step_) && tolerancePerX_ > 0 &&
               std::isfinite(tolerancePerX_);
    }

    // From (x0, y0) rightwards (direction 1) or leftwards (-1) to the window's edge.
    void Run(double x0, double y0, int direction) {
        const double edge = direction > 0 ? w_.Xmax : w_.Xmin;
        const double start = direction > 0 ? w_.Xmin : w_.Xmax;
        double x = x0;
        double F = y0;
        if ((start - x) * direction > 0) {
            F += Integral(x, start);
            x = start;
        }
        drawer_.Flush();
        std::optional<platform::Point> drawnEnd;
        Walk(x, edge + direction * step_ / 1000, [&](const Piece& piece) {
            const double FNext = F + piece.integral;
            if (piece.defined) {
                DrawInsideBand({piece.from, F}, {piece.to, FNext}, drawnEnd);
            } else {
                drawnEnd.reset();
            }
            F = FNext;
        });
        drawer_.Flush();
    }

private:
    struct Piece {
        double from = 0;
        double to = 0;
        double integral = 0;
        bool defined = false; // f has a value at every node of the piece
    };

    // The part of the chord from p to q between the window's lower and upper
    // edges, so that a steep curve reaches the edge it leaves by. Many pieces
    // share a pixel: one that ends where the last drawn one ended (`drawnEnd`)
    // adds nothing to the polyline, and is not drawn.
    void DrawInsideBand(PointMonde p, PointMonde q, std::optional<platform::Point>& drawnEnd) {
        const auto below = [this](double F) { return F < w_.Ymin; };
        const auto above = [this](double F) { return F > w_.Ymax; };
        if (!std::isfinite(p.y) || !std::isfinite(q.y) || (below(p.y) && below(q.y)) ||
            (above(p.y) && above(q.y))) {
            drawnEnd.reset();
            return;
        }
        // Moves an end outside the band along the chord onto the edge it crossed.
        const auto clip = [&](PointMonde& end, const PointMonde& other) {
            if (!below(end.y) && !above(end.y)) return;
            const double edgeY = below(end.y) ? w_.Ymin : w_.Ymax;
            const double t = (edgeY - other.y) / (end.y - other.y);
            end = {other.x + t * (end.x - other.x), edgeY};
        };
        clip(p, q);
        clip(q, p);
        const platform::Point end = painter_.ToPixel(q);
        if (!drawnEnd || !(*drawnEnd == end)) drawer_.DrawPiece(p, q);
        drawnEnd = end;
    }

    // The pieces of the integration from a to b, in order, step by step.
    template <typename Visit> void Walk(double a, double b, const Visit& visit) const {
        const double direction = b > a ? 1.0 : -1.0;
        std::optional<double> fa = f_(a);
        for (long n = 0; (b - a) * direction > 0 && n < kPasMax; ++n) {
            double next = a + direction * step_;
            if ((next - b) * direction > 0) next = b;
            if (!((next - a) * direction > 0)) break;
            const double middle = (a + next) / 2;
            const std::optional<double> fNext = f_(next);
            Simpson({a, fa}, {middle, f_(middle)}, {next, fNext}, 0, visit);
            a = next;
            fa = fNext;
        }
    }

    struct Node {
        double x = 0;
        std::optional<double> y;
    };

    // Simpson's rule on the piece from a to b against the same rule on its two
    // halves: the halves' sum when they agree, the halves refined otherwise.
    template <typename Visit>
    void Simpson(const Node& a, const Node& m, const Node& b, int depth, const Visit& visit) const {
        const Node left{(a.x + m.x) / 2, f_((a.x + m.x) / 2)};
        const Node right{(m.x + b.x) / 2, f_((m.x + b.x) / 2)};
        const bool defined = a.y && m.y && b.y && left.y && right.y;
        const auto value = [](const Node& node) { return node.y.value_or(0.0); };
        const double width = b.x - a.x;
        const double halves =
            width / 12 * (value(a) + 4 * value(left) + 2 * value(m) + 4 * value(right) + value(b));
        if (depth < kProfondeurMax) {
            const double whole = width / 6 * (value(a) + 4 * value(m) + value(b));
            if (!defined || !(std::abs(halves - whole) <= 15 * tolerancePerX_ * std::abs(width))) {
                Simpson(a, left, m, depth + 1, visit);
                Simpson(m, right, b, depth + 1, visit);
                return;
            }
        }
        visit(Piece{a.x, b.x, halves, defined});
    }

    // The integral of f from a to b (undefined values count 0): step by step
    // as inside the window when that is no longer than the window, otherwise
    // by Simpson's rule over as many panels as the window has steps at most.
    [[nodiscard]] double Integral(double a, double b) const {
        const double length = b - a;
        if (!std::isfinite(length)) return std::nan("");
        if (std::abs(length) <= w_.Xmax - w_.Xmin) {
            double sum = 0;
            Walk(a, b, [&sum](const Piece& piece) { sum += piece.integral; });
            return sum;
        }
        const auto value = [this](double x) { return f_(x).value_or(0.0); };
        const double panel = length / kPasFenetre;
        double sum = value(a) + value(b);
        for (long i = 1; i < kPasFenetre; ++i)
            sum += (i % 2 == 1 ? 4.0 : 2.0) * value(a + static_cast<double>(i) * panel);
        return sum * panel / 3;
    }

    const CurvePainter& painter_;
    const Formula& f_;
    const frame::WorldWindow& w_;
    double step_;
    double tolerancePerX_;
    PieceDrawer drawer_;
};

} // namespace

void DrawDerivative(const CurvePainter& painter, const Derivee& derivee) {
    if (!painter.Ready() || derivee.Expression.empty()) return;
    const engine::VariableLetterScope letter('X');
    const auto f = Formula::Compile(derivee.Expression, 'X');
    if (!f) return;
    const frame::WorldWindow& w = painter.Window();
    const double step = painter.WorldPerMmX();
    if (!(w.Xmax > w.Xmin) || !(step > 0) || !std::isfinite(w.Xmax - w.Xmin)) return;
    DerivativePlotter(painter, *f, derivee).Run(step);
}

void DrawPrimitive(const CurvePainter& painter, const Primitive& primitive) {
    if (!painter.Ready() || primitive.Expression.empty()) return;
    const auto x0 = document::ParseRealAnySeparator(primitive.X);
    const auto y0 = document::ParseRealAnySeparator(primitive.Y);
    if (!x0 || !y0) return;
    const engine::VariableLetterScope letter('X');
    const auto f = Formula::Compile(primitive.Expression, 'X');
    if (!f) return;
    PrimitivePlotter plotter(painter, *f, primitive);
    if (!plotter.Usable()) return;
    plotter.Run(*x0, *y0, 1);
    plotter.Run(*x0, *y0, -1);
}

} // namespace plotane::curves
