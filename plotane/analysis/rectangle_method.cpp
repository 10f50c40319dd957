/*
 * Computes the lower, upper and approximate sums of f over n equal segments of [a, b], and draws
 * them as hatched rectangles or trapezoids. MakePlan evaluates f at each segment end and midpoint
 * and builds the segments and the sums together. ComputeRectangleSums, RectangleMethodMessage and
 * DrawRectangleMethod therefore share one evaluation and one set of failure cases.
 * TexteResultatRectangles formats the sums for display.
 */
#include "plotane/analysis/rectangle_method.h"

#include "plotane/analysis/formulas.h"
#include "plotane/curves/function_plot.h"
#include "plotane/frame/number_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plotane::analysis {

namespace {

constexpr int kChiffresResultat = 5;

// One segment [x0, x1] with the values at its ends and at its middle.
struct Segment {
    double x0, x1;
    double y0, y1, ym;
};

struct Plan {
    std::vector<Segment> segments;
    SommesRectangles sums;
};

std::optional<Plan> MakePlan(const DefinitionRectangles& d) {
    if (d.nbSegments < 1 || d.nbSegments > kNbSegmentsMax) return std::nullopt;
    const auto f = curves::Formula::Compile(d.f, 'X');
    const auto a = ReadFiniteConstant(d.a);
    const auto b = ReadFiniteConstant(d.b);
    if (!f || !a || !b) return std::nullopt;
    const int n = d.nbSegments;
    const double h = (*b - *a) / n;
    Plan plan;
    plan.segments.reserve(static_cast<std::size_t>(n));
    // Each right-end value becomes the next segment's left one, so f is evaluated 2n + 1 times.
    std::optional<double> left = (*f)(*a);
    for (int i = 0; i < n; ++i) {
        const double x0 = *a + i * h;
        // The last right end is b itself rather than a + n·h, so rounding cannot leave it short of
        // b.
        const double x1 = i + 1 == n ? *b : *a + (i + 1) * h;
        const std::optional<double> right = (*f)(x1);
        const std::optional<double> middle = (*f)(*a + (i + 0.5) * h);
        if (!left || !right || !middle) return std::nullopt;
        plan.segments.push_back({x0, x1, *left, *right, *middle});
        // Example with f = x² on [0, 1], n = 2, h = 0.5: the ends 0, 0.25, 1 give lower 0.125,
        // upper 0.625 and trapezoid 0.375; the midpoints 0.0625, 0.5625 give 0.3125. Every method
        // except MethodePointMilieu takes the trapezoid sum.
        plan.sums.inferieure += std::min(*left, *right) * h;
        plan.sums.superieure += std::max(*left, *right) * h;
        plan.sums.approximation +=
            d.methode == MethodePointMilieu ? *middle * h : (*left + *right) / 2 * h;
        left = right;
    }
    // Catches a sum that overflows even when every single value of f is finite.
    if (!std::isfinite(plan.sums.inferieure) || !std::isfinite(plan.sums.superieure) ||
        !std::isfinite(plan.sums.approximation))
        return std::nullopt;
    return plan;
}

} // namespace

std::optional<SommesRectangles> ComputeRectangleSums(const DefinitionRectangles& definition) {
    const auto plan = MakePlan(definition);
    if (!plan) return std::nullopt;
    return plan->sums;
}

std::string TexteResultatRectangles(int methode, const SommesRectangles& sums) {
    if (methode == MethodeEncadrement) {
        return std::string(kDebutEncadrement) + "[" +
               frame::FormatGeneral(sums.inferieure, kChiffresResultat) + " ; " +
               frame::FormatGeneral(sums.superieure, kChiffresResultat) + "]";
    }
    // The framing text begins with kDebutEncadrement and this one with kDebutApproximation, which
    // are the prefixes the header exposes.
    return "Approximation de l'intégrale : " +
           frame::FormatGeneral(sums.approximation, kChiffresResultat);
}

std::string RectangleMethodMessage(const DefinitionRectangles& d) {
    // An empty f gives no sentence. Otherwise the checks run in the order f, a, b, count, values,
    // and the first failure is reported.
    if (d.f.empty()) return {};
    auto f = CompileNamed(d.f, "f(x)");
    if (auto* message = std::get_if<std::string>(&f)) return *message;
    if (!ReadFiniteConstant(d.a)) return ConstantMessage(d.a);
    if (!ReadFiniteConstant(d.b)) return ConstantMessage(d.b);
    if (d.nbSegments < 1 || d.nbSegments > kNbSegmentsMax)
        return "Le nombre de segments doit être compris entre 1 et " +
               std::to_string(kNbSegmentsMax) + ".";
    // Reached only once every field is valid, so a failure here comes from an undefined value or a
    // non-finite sum.
    if (!ComputeRectangleSums(d))
        return "La fonction n'est pas définie en tout point de l'intervalle : les rectangles ne "
               "peuvent pas être tracés.";
    return {};
}

void DrawRectangleMethod(const curves::CurvePainter& painter, const DefinitionRectangles& d) {
    if (!painter.Ready() || d.f.empty()) return;
    const auto plan = MakePlan(d);
    if (!plan) return;
    const frame::OptionsTrace& options = painter.Options();
    curves::TCourbes curve;
    curve.Expression = d.f;
    curve.Dessinee = true;
    curve.Format.Couleur = options.CouleurFonctions;
    curve.Format.Epaisseur = options.EpaisseurFonctions;
    curve.Format.Style = options.StyleFonctions;
    // The curve comes first, as its own TCourbes in the default function format, so the rectangles
    // are painted over it.
    curves::DrawFunction(painter, curve);

    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(painter.PenOf(d.couleur, 1));
    // Fills (x0, 0) → (x0, y0) → (x1, y1) → (x1, 0): a rectangle when y0 = y1, and a trapezoid
    // otherwise.
    const auto quad = [&](double x0, double y0, double x1, double y1, platform::BrushStyle style) {
        canvas.SetBrush({.colour = d.couleur, .style = style});
        const std::array<platform::Point, 4> corners{
            painter.ToPixel({x0, 0}), painter.ToPixel({x0, y0}), painter.ToPixel({x1, y1}),
            painter.ToPixel({x1, 0})};
        canvas.Polygon(corners);
    };
    using platform::BrushStyle;
    for (const Segment& s : plan->segments) {
        switch (d.methode) {
        case MethodeEncadrement:
            // Rectangles at the left-end and right-end heights, with opposite hatchings, show both
            // the lower and the upper rectangle and cross-hatch where they overlap.
            quad(s.x0, s.y0, s.x1, s.y0, BrushStyle::ForwardDiagonal);
            quad(s.x0, s.y1, s.x1, s.y1, BrushStyle::BackwardDiagonal);
            break;
        case MethodePointMilieu:
            quad(s.x0, s.ym, s.x1, s.ym, BrushStyle::ForwardDiagonal);
            break;
        // MethodeTrapezes, and any other value, draw the trapezoid through both end values.
        default:
            quad(s.x0, s.y0, s.x1, s.y1, BrushStyle::ForwardDiagonal);
            break;
        }
    }
    canvas.SetBrush({.style = BrushStyle::Clear});
}

} // namespace plotane::analysis
