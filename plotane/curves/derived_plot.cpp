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
constexpr double kPasPrimitive = 1e-5;       // of the window's width
// Steps of the primitive across the window, and at most as many to reach it
// from an x0 outside.
constexpr long kPasFenetre = 100'000;
// A window too wide or too narrow for its doubles still ends.
constexpr long kPasMax = 4 * kPasFenetre;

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

class PrimitivePlotter {
public:
    PrimitivePlotter(const CurvePainter& painter, const Formula& f, const Primitive& primitive)
        : painter_(painter), f_(f), w_(painter.Window()), h_((w_.Xmax - w_.Xmin) * kPasPrimitive),
          drawer_(painter, SolidFormat(primitive.Couleur, primitive.Epaisseur)) {}

    [[nodiscard]] bool Usable() const { return h_ > 0 && std::isfinite(h_); }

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
        // Where the last drawn step ended, in pixels. Many steps share a
        // pixel: a step that starts and ends there adds nothing to the
        // polyline, and is not mapped twice.
        std::optional<platform::Point> drawnEnd;
        for (long n = 0; (edge - x) * direction >= 0 && n < kPasMax; ++n) {
            double xNext = x + direction * h_;
            if ((xNext - edge) * direction > 0) xNext = edge + direction * h_ / 1000;
            if (!((xNext - x) * direction > 0)) break;
            const auto y = f_(x);
            const double FNext = F + direction * (y ? *y : 0.0) * h_;
            if (y && Inside(F) && Inside(FNext)) {
                const platform::Point end = painter_.ToPixel({xNext, FNext});
                if (!drawnEnd || !(*drawnEnd == end)) drawer_.DrawPiece({x, F}, {xNext, FNext});
                drawnEnd = end;
            } else {
                drawnEnd.reset();
            }
            x = xNext;
            F = FNext;
        }
        drawer_.Flush();
    }

private:
    [[nodiscard]] bool Inside(double F) const { return F >= w_.Ymin && F <= w_.Ymax; }

    // The integral of f from a to b (undefined values count 0): in steps of h
    // as inside the window when that takes no more steps than the window,
    // otherwise by Simpson's rule over as many panels.
    [[nodiscard]] double Integral(double a, double b) const {
        const double length = b - a;
        const double steps = std::abs(length) / h_;
        if (!std::isfinite(steps)) return std::nan("");
        const auto value = [this](double x) {
            const auto y = f_(x);
            return y ? *y : 0.0;
        };
        const double direction = length > 0 ? 1.0 : -1.0;
        if (steps <= kPasFenetre) {
            double sum = 0;
            double x = a;
            for (long n = 0; (b - x) * direction > 0 && n <= kPasFenetre; ++n) {
                const double xNext = (b - x) * direction > h_ ? x + direction * h_ : b;
                sum += value(x) * (xNext - x);
                x = xNext;
            }
            return sum;
        }
        const double panel = length / kPasFenetre;
        double sum = value(a) + value(b);
        for (long i = 1; i < kPasFenetre; ++i)
            sum += (i % 2 == 1 ? 4.0 : 2.0) * value(a + static_cast<double>(i) * panel);
        return sum * panel / 3;
    }

    const CurvePainter& painter_;
    const Formula& f_;
    const frame::WorldWindow& w_;
    double h_;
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
