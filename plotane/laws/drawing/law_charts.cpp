/*
 * Draws the charts of the discrete and normal laws through a ChartPainter. A discrete chart draws
 * one bar per tabulated k, read back from the grid texts and coloured by whether the selection
 * counts k, with a title, the law's parameters and the result line. A normal chart fills the
 * requested region under the density, then draws the density outline over it, the title and two
 * text lines. Nothing is drawn until the painter's curves report ready.
 */
#include "plotane/laws/drawing/law_charts.h"

#include "platform/grid/cell_table.h"
#include "plotane/frame/number_text.h"
#include "plotane/laws/normal_law.h"

#include <cmath>
#include <vector>

namespace plotane::laws {

namespace {

using curves::Align;
using curves::ChartPainter;
using platform::Point;

constexpr const char* kFace = "Times New Roman";
constexpr int kCurvePoints = 200;

// Parameters and moments are written with up to 15 significant digits.
std::string Shortest(double value) {
    return frame::FormatGeneral(value, 15);
}

platform::Pen LawPen(const ChartPainter& p, platform::Colour colour, int thickness) {
    // Thickness 0..2 becomes a pen width of 1 to 3; values outside are clamped first.
    return p.Pen(colour, std::clamp(thickness, 0, 2) + 1);
}

void DrawBars(const ChartPainter& p, const DiscreteLawChart& chart) {
    const auto& w = p.Window();
    const platform::Font label = p.FontOf(kFace, 10);
    const platform::Pen pen = LawPen(p, platform::colours::Black, chart.thickness);
    // Each bar spans k - 0.5 to k + 0.5 from 0 up to the probability as its grid text shows it; a
    // text that does not parse leaves a gap, and labels are drawn only for k strictly inside the
    // window.
    for (std::size_t i = 0; i < chart.table->probabilities.size(); ++i) {
        const int k = static_cast<int>(i);
        const auto probability = platform::ParseCellNumber(chart.table->probabilities[i]);
        if (!probability) continue;
        const platform::Colour fill = chart.selection.Counts(k) ? chart.zone : chart.bars;
        p.Box(p.At(k - 0.5, 0), p.At(k + 0.5, *probability), fill, pen);
        if (chart.showResults && w.Xmin < k && k < w.Xmax)
            p.UpwardText(label, chart.table->probabilities[i],
                         {p.X(k), p.Y(*probability) - p.My(1)}, Align::Start, Align::Centre);
    }
}

// The title begins at the horizontal middle of the window, above its top, rather than centred on
// it.
void DrawTitleLeftAtMiddle(const ChartPainter& p, const std::string& title) {
    const auto& w = p.Window();
    p.Text(p.FontOf(kFace, 12, true, true), title,
           {p.X((w.Xmin + w.Xmax) / 2), p.Y(w.Ymax) + p.My(5)}, Align::Start, Align::Start);
}

void DrawLines(const ChartPainter& p, const std::vector<std::string>& lines, int size) {
    const platform::Font font = p.FontOf(kFace, size);
    const int x = p.X(p.Repere().OrigineAxeX) + p.Mx(2);
    // Lines start right of the y axis, each one 5 further below the x axis than the last: -5, -10
    // and so on.
    for (std::size_t i = 0; i < lines.size(); ++i)
        p.Text(font, lines[i], {x, p.AboveXAxis(-5.0 * double(i + 1))}, Align::Start, Align::Start);
}

std::optional<double> Number(const std::string& text) {
    return platform::ParseCellNumber(text);
}

} // namespace

// E.g. Intervalle with a = 2, b = 4 and sum "0.5" gives "P(2 ≤ X ≤ 4) ≈ 0.5".
std::string DiscreteResultText(const Selection& s, const std::string& sum) {
    std::string text;
    switch (s.calcul) {
    case Calcul::Egal:
        text = "P(X = " + std::to_string(s.k);
        break;
    case Calcul::Inferieur:
        text = "P(X ≤ " + std::to_string(s.k);
        break;
    case Calcul::Superieur:
        text = "P(X ≥ " + std::to_string(s.k);
        break;
    case Calcul::Intervalle:
        text = "P(" + std::to_string(s.a) + " ≤ X ≤ " + std::to_string(s.b);
        break;
    }
    return text + ") ≈ " + sum;
}

void DrawDiscreteLaw(const ChartPainter& p, const DiscreteLawChart& chart) {
    // A missing or empty table draws nothing, not even the title.
    if (!p.Curves().Ready() || !chart.table || chart.table->probabilities.empty()) return;
    // Poisson bars go under the texts and binomial bars over them, since what is drawn later
    // covers what came before.
    if (chart.poisson) DrawBars(p, chart);
    DrawTitleLeftAtMiddle(p, chart.title);
    if (chart.showParameters) {
        if (chart.poisson) {
            // An unreadable lambda or p counts as 0, giving an expectation and deviation of 0;
            // Poisson uses λ and √λ, binomial np and √(np(1 - p)).
            const double lambda = Number(chart.lambda).value_or(0);
            DrawLines(p,
                      {"Loi de Poisson de paramètre lambda = " + chart.lambda,
                       "Espérance = " + Shortest(lambda),
                       "Écart type = " + Shortest(std::sqrt(lambda))},
                      10);
        } else {
            const double pr = Number(chart.p).value_or(0);
            DrawLines(p,
                      {"Loi binomiale de paramètres n = " + std::to_string(chart.n) +
                           " et p = " + Shortest(pr),
                       "Espérance  = " + Shortest(chart.n * pr),
                       "Écart type = " + Shortest(std::sqrt(chart.n * pr * (1 - pr)))},
                      10);
        }
    }
    if (chart.showResults) {
        const auto& w = p.Window();
        // The result line starts a third of the window's width in from its right edge.
        p.Text(p.FontOf(kFace, 10), DiscreteResultText(chart.selection, chart.table->sum),
               {p.X((2 * w.Xmax + w.Xmin) / 3), p.AboveXAxis(-5)}, Align::Start, Align::Start);
    }
    if (!chart.poisson) DrawBars(p, chart);
}

// Clips the shaded region to [left, right]. Equation shades left of the solved a when it is
// present and readable, else of the input a; IntervalleConfiance reads its bounds from the
// "[low;high]" result text and gives nothing when a bracket, the semicolon or a bound is missing.
std::optional<Interval> NormalRegion(const NormalLawChart& chart, double left, double right) {
    const NormalParameters v = ReadNormalParameters(chart.inputs);
    Interval region{left, right};
    switch (chart.inputs.calcul) {
    case CalculNormal::Inferieur:
    case CalculNormal::Equation: {
        const double a = chart.inputs.calcul == CalculNormal::Equation && chart.results.a
                             ? Number(*chart.results.a).value_or(v.a)
                             : v.a;
        region.high = std::min(a, right);
        break;
    }
    case CalculNormal::Superieur:
        region.low = std::max(v.a, left);
        break;
    case CalculNormal::Intervalle:
        region.low = std::max(v.a, left);
        region.high = std::min(v.b, right);
        break;
    case CalculNormal::IntervalleConfiance: {
        const std::string& text = chart.results.resultatConfiance;
        const auto open = text.find('[');
        const auto semicolon = text.find(';');
        const auto close = text.find(']');
        if (open == std::string::npos || semicolon == std::string::npos ||
            close == std::string::npos)
            return std::nullopt;
        const auto low = Number(text.substr(open + 1, semicolon - open - 1));
        const auto high = Number(text.substr(semicolon + 1, close - semicolon - 1));
        if (!low || !high) return std::nullopt;
        region.low = std::max(*low, left);
        region.high = std::min(*high, right);
        break;
    }
    }
    // The negated test also rejects NaN bounds, and a region lying outside the window ends up
    // inverted and is dropped.
    if (!(region.low < region.high)) return std::nullopt;
    return region;
}

void DrawNormalLaw(const ChartPainter& p, const NormalLawChart& chart) {
    if (!p.Curves().Ready()) return;
    const NormalParameters v = ReadNormalParameters(chart.inputs);
    // A zero, negative or NaN sigma draws nothing.
    if (!(v.sigma > 0)) return;
    const auto& w = p.Window();
    // The polygon starts and ends on the x axis at low and high with 201 density samples between,
    // so filling it shades the area under the curve.
    const auto curve = [&](double low, double high) {
        std::vector<Point> points{p.At(low, 0)};
        for (int i = 0; i <= kCurvePoints; ++i) {
            const double x = low + i * (high - low) / kCurvePoints;
            points.push_back(p.At(x, NormalDensity(x, v.mu, v.sigma)));
        }
        points.push_back(p.At(high, 0));
        return points;
    };
    if (const auto region = NormalRegion(chart, w.Xmin, w.Xmax)) {
        // The fill uses a clear pen so only the area shows, not its edges.
        p.Canvas().SetPen({.colour = chart.zone, .width = 1, .style = platform::PenStyle::Clear});
        p.Canvas().SetBrush({.colour = chart.zone});
        p.Canvas().Polygon(curve(region->low, region->high));
    }
    // The curve is an outline: whatever brush came before must not fill it.
    p.Canvas().SetPen(LawPen(p, chart.curve, chart.thickness));
    p.Canvas().SetBrush({.style = platform::BrushStyle::Clear});
    p.Canvas().Polygon(curve(w.Xmin, w.Xmax));
    if (!chart.title.empty())
        p.Text(p.FontOf(kFace, 12, true, true), chart.title,
               {p.X((w.Xmin + w.Xmax) / 2), p.Y(w.Ymax) + p.My(5)}, Align::Centre, Align::Start);
    if (!chart.showResults) return;
    const NormalInputs& in = chart.inputs;
    const std::string& result = chart.results.resultat;
    std::string line;
    switch (in.calcul) {
    case CalculNormal::Inferieur:
        line = "p(X<" + in.a + ")=" + result;
        break;
    case CalculNormal::Superieur:
        line = "p(X>" + in.a + ")=" + result;
        break;
    case CalculNormal::Intervalle:
        line = "p(" + in.a + "<X<" + in.b + ")=" + result;
        break;
    case CalculNormal::IntervalleConfiance:
        // degre holds tenths of a percent, so 950 is written from 95.
        line = "Intervalle de confiance de niveau " + frame::FormatGeneral(in.degre / 10.0, 6) +
               " % =" + chart.results.resultatConfiance;
        break;
    case CalculNormal::Equation:
        // The solved a replaces the input a when there is one, and the given probability is the
        // right-hand side.
        line = "p(X<" + chart.results.a.value_or(in.a) + ")=" + in.prob;
        break;
    }
    // The result line comes second, under the line naming the law's mean and standard deviation.
    DrawLines(p, {"Loi normale de moyenne " + in.moyenne + " et d'écart type " + in.sigma, line},
              10);
}

} // namespace plotane::laws
