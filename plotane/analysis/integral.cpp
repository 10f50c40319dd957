/*
 * Computes a definite integral of f, or of f minus g, and fills its region on the graph.
 * ComputeIntegralValue checks the typed fields in order and returns the first error sentence, or
 * integrates with Simpson's rule. DrawIntegralRegion uses the same Needs test but fails without
 * any message, filling a polygon built from sampled points. StyleRegion maps the dialog's style
 * index to a brush.
 */
#include "plotane/analysis/integral.h"

#include "plotane/analysis/formulas.h"
#include "plotane/frame/number_text.h"
#include "plotane/numeric/simpson.h"

#include <algorithm>
#include <array>
#include <vector>

namespace plotane::analysis {

namespace {

// Equal x steps across the visible interval: each edge gets 201 samples, so the polygon has 402
// vertices.
constexpr int kSegmentsRegion = 200;

struct Integrand {
    curves::Formula f;
    std::optional<curves::Formula> g;
};

// True only when the fields this type needs are filled: a, b and f always, and g only for
// DeuxCourbes. An incomplete definition gives an empty result, not an error sentence.
bool Needs(const DefinitionIntegrale& d) {
    return d.type != TypeIntegrale::Aucune && !d.a.empty() && !d.b.empty() && !d.f.empty() &&
           (d.type != TypeIntegrale::DeuxCourbes || !d.g.empty());
}

} // namespace

std::string TexteValeurIntegrale(double value) {
    return frame::FormatGeneral(value, 6);
}

ResultatIntegrale ComputeIntegralValue(const DefinitionIntegrale& definition) {
    if (!Needs(definition)) return {};
    // The checks run in the order a, b, f, g, and the first failure's sentence is returned.
    const auto a = ReadFiniteConstant(definition.a);
    if (!a) return {.valeur = std::nullopt, .message = ConstantMessage(definition.a)};
    const auto b = ReadFiniteConstant(definition.b);
    if (!b) return {.valeur = std::nullopt, .message = ConstantMessage(definition.b)};
    auto f = CompileNamed(definition.f, "f(x)");
    if (auto* message = std::get_if<std::string>(&f))
        return {.valeur = std::nullopt, .message = *message};
    std::optional<double> value = numeric::SimpsonIntegral(std::get<curves::Formula>(f), *b, *a);
    // g is compiled only after f's integral has succeeded, so an undefined f is reported before a
    // compile error in g. If either integral fails, there is no value.
    if (value && definition.type == TypeIntegrale::DeuxCourbes) {
        auto g = CompileNamed(definition.g, "g(x)");
        if (auto* message = std::get_if<std::string>(&g))
            return {.valeur = std::nullopt, .message = *message};
        const auto other = numeric::SimpsonIntegral(std::get<curves::Formula>(g), *b, *a);
        value = other ? std::optional(*value - *other) : std::nullopt;
    }
    if (!value)
        return {.valeur = std::nullopt,
                .message = "L'intégrale n'a pas pu être calculée : la fonction n'est pas définie "
                           "en tout point de l'intervalle d'intégration."};
    return {.valeur = value, .message = {}};
}

platform::BrushStyle StyleRegion(int index) {
    using platform::BrushStyle;
    static constexpr std::array<BrushStyle, 8> kStyles{
        BrushStyle::Solid,    BrushStyle::Clear,           BrushStyle::Horizontal,
        BrushStyle::Vertical, BrushStyle::ForwardDiagonal, BrushStyle::BackwardDiagonal,
        BrushStyle::Cross,    BrushStyle::DiagonalCross};
    // Out-of-range indices are clamped: -3 gives Solid and 12 gives DiagonalCross.
    return kStyles[static_cast<std::size_t>(std::clamp(index, 0, 7))];
}

void DrawIntegralRegion(const curves::CurvePainter& painter, const DefinitionIntegrale& definition,
                        platform::Colour colour, int style) {
    if (!painter.Ready() || !Needs(definition)) return;
    const auto f = curves::Formula::Compile(definition.f, 'X');
    if (!f) return;
    std::optional<curves::Formula> g;
    if (definition.type == TypeIntegrale::DeuxCourbes) {
        g = curves::Formula::Compile(definition.g, 'X');
        if (!g) return;
    }
    const auto a = ReadFiniteConstant(definition.a);
    const auto b = ReadFiniteConstant(definition.b);
    if (!a || !b) return;
    const frame::WorldWindow& w = painter.Window();
    double lo = std::min(*a, *b);
    double hi = std::max(*a, *b);
    // Sorted bounds are clipped to the visible x range; an interval wholly outside it draws
    // nothing. For example, [5, -1] in a window from 0 to 3 becomes [0, 3].
    if (hi < w.Xmin || lo > w.Xmax) return;
    lo = std::max(lo, w.Xmin);
    hi = std::min(hi, w.Xmax);

    std::vector<platform::Point> polygon;
    polygon.reserve(2 * (kSegmentsRegion + 1));
    const auto x = [&](int i) { return lo + (hi - lo) * i / kSegmentsRegion; };
    for (int i = 0; i <= kSegmentsRegion; ++i) {
        const auto y = (*f)(x(i));
        if (!y) return;
        polygon.push_back(painter.ToPixel({x(i), *y}));
    }
    // The lower edge, g or y = 0, runs back from hi to lo so the outline closes without crossing
    // itself. A single undefined sample cancels the whole fill.
    for (int i = kSegmentsRegion; i >= 0; --i) {
        const std::optional<double> y = g ? (*g)(x(i)) : std::optional(0.0);
        if (!y) return;
        polygon.push_back(painter.ToPixel({x(i), *y}));
    }
    platform::Canvas& canvas = painter.Canvas();
    canvas.SetPen(painter.PenOf(colour, 1));
    canvas.SetBrush({.colour = colour, .style = StyleRegion(style)});
    canvas.Polygon(polygon);
    // Resets the brush to Clear so that later shapes on this canvas are not filled.
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
}

} // namespace plotane::analysis
