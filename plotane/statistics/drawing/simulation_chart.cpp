/*
 * Draws one graphic of a simulation result, chosen by `graphique`: discs for drawn values or
 * sample means, histograms of one sample or of all draws, one box per sample or one box for the
 * whole result. DrawSimulation first picks the graphic and draws it. It keeps the class width of
 * the last bars drawn so that the normal curve can be scaled to bar heights. It then adds the
 * theoretical curve, the fluctuation interval and the title on top. Sample histograms can be
 * animated through the Animation callbacks, and nothing is drawn unless the curves are ready and
 * the result holds draws.
 */
#include "plotane/statistics/drawing/simulation_chart.h"

#include "plotane/curves/styled_drawing.h"
#include "plotane/laws/normal_law.h"

#include <algorithm>
#include <cmath>

namespace plotane::statistics {

namespace {

using curves::Align;
using curves::ChartPainter;
using platform::Point;
namespace col = platform::colours;

// Height above the axis, in world units, of h millimetres.
double HeightOfMm(const ChartPainter& p, double mm) {
    // Measured from the y-axis origin: 20 mm gives OrigineAxeY plus twenty times the world units
    // of one millimetre.
    return p.Repere().OrigineAxeY + mm * p.Curves().WorldPerMmY();
}

// Marks value x at heightMm above the axis with a disc of radius 0.4; a point outside the window
// is skipped, not clipped.
void Disc(const ChartPainter& p, double x, double heightMm, platform::Colour colour) {
    const double y = HeightOfMm(p, heightMm);
    if (!p.Curves().Map().InsideWindow(x, y)) return;
    curves::DrawDisc(p.Curves(), p.At(x, y), 0.4, colour);
}

// Each bar is a box from height 0 up to its count, outlined by a one-pixel black pen; bars with
// zero or negative count are left out.
void DrawBars(const ChartPainter& p, const std::vector<Bar>& bars, platform::Colour colour) {
    const platform::Pen pen{.colour = col::Black, .width = 1};
    for (const Bar& bar : bars) {
        if (bar.count <= 0) continue;
        p.Box(p.At(bar.from, 0), p.At(bar.to, bar.count), colour, pen);
    }
}

// A box plot at `centreMm` above the axis: whiskers, box of half-height
// `halfBoxMm`, median, decile ticks of half-height `halfTickMm`.
void BoxPlot(const ChartPainter& p, const SeriesParameters& s, double centreMm, double halfBoxMm,
             double halfTickMm, platform::Colour colour) {
    // The whiskers lie at the centre height and run from the minimum to Q1 and from Q3 to the
    // maximum, so they stop at the box edges.
    const platform::Pen pen = p.Pen(col::Black, 2);
    const int centre = p.AboveXAxis(centreMm);
    p.Line({p.X(s.minimum), centre}, {p.X(s.firstQuartile), centre}, pen);
    p.Line({p.X(s.thirdQuartile), centre}, {p.X(s.maximum), centre}, pen);
    p.Box({p.X(s.firstQuartile), p.AboveXAxis(centreMm + halfBoxMm)},
          {p.X(s.thirdQuartile), p.AboveXAxis(centreMm - halfBoxMm)}, colour, pen);
    p.Line({p.X(s.median), p.AboveXAxis(centreMm + halfBoxMm)},
           {p.X(s.median), p.AboveXAxis(centreMm - halfBoxMm)}, pen);
    // Both deciles are always marked here, as ticks shorter than the box when halfTickMm is below
    // halfBoxMm.
    for (double decile : {s.firstDecile, s.ninthDecile})
        p.Line({p.X(decile), p.AboveXAxis(centreMm + halfTickMm)},
               {p.X(decile), p.AboveXAxis(centreMm - halfTickMm)}, pen);
}

// Overlays the expected counts in red. A discrete law gets a dash 0.8 wide at each integer k, at
// height expected × P(X = k). The continuous uniform law gets one level line at expected /
// classes. Any other law gets a normal density over mean ± 4 standard deviations, scaled by
// expected × classWidth to match bar heights.
void TheoreticalCurve(const ChartPainter& p, const SimulationChart& chart, double expected,
                      double classWidth) {
    const SimulationSettings& s = chart.settings;
    const platform::Pen pen = p.Pen(col::Red, 2);
    const auto& w = p.Window();
    if (DiscreteModel(s.loi)) {
        long long from = 0;
        long long to = 0;
        switch (s.loi) {
        case Loi::UniformeDiscrete:
            from = std::llround(s.minimum);
            to = std::llround(s.maximum);
            break;
        case Loi::Bernoulli:
            to = 1;
            break;
        case Loi::Binomiale:
            to = s.repetitions;
            break;
        default:
            // The remaining discrete laws start at 1 for the geometric law and at 0 otherwise, and
            // run to the right edge of the window rounded up, never below their start.
            from = s.loi == Loi::Geometrique ? 1 : 0;
            to = std::max<long long>(from, static_cast<long long>(std::ceil(w.Xmax)));
            break;
        }
        // Only what the frame shows, so that a large number of repetitions stays quick.
        from = std::max<long long>(from, static_cast<long long>(std::floor(w.Xmin)));
        // Example: window from −2.5 to 7.2 with a binomial law of 100 repetitions gives from =
        // max(0, −3) = 0 and to = min(100, 8) = 8, so only k = 0..8 is drawn; if from ends above
        // to, nothing is drawn.
        to = std::min<long long>(to, static_cast<long long>(std::ceil(w.Xmax)));
        for (long long k = from; k <= to; ++k) {
            const double y = expected * ModelProbability(s, k);
            p.Line(p.At(double(k) - 0.4, y), p.At(double(k) + 0.4, y), pen);
        }
        return;
    }
    if (s.loi == Loi::UniformeContinue) {
        // std::max keeps the divisor at least 1; with 20 classes each class expects a twentieth of
        // the draws.
        const double y = expected / std::max(1, chart.classes);
        p.Line(p.At(s.minimum, y), p.At(s.maximum, y), pen);
        return;
    }
    // The curve starts on the axis at mean − 4σ, and x is raised by σ/10 before each point, so the
    // last point may pass mean + 4σ by up to σ/10.
    std::vector<Point> points{p.At(s.moyenne - 4 * s.ecartType, 0)};
    for (double x = s.moyenne - 4 * s.ecartType; x <= s.moyenne + 4 * s.ecartType;) {
        x += s.ecartType / 10;
        points.push_back(
            p.At(x, expected * classWidth * laws::NormalDensity(x, s.moyenne, s.ecartType)));
    }
    p.Canvas().SetPen(pen);
    p.Canvas().Polyline(points);
}

// Hatches the fluctuation interval f ± 1/√n, with f the mean of all draws and n the sample size.
// The rectangle runs from one pixel below the x axis down to −1.5 y units, and dashed lines rise
// from its ends to the axis. For n = 100 and f = 0.3, the interval is 0.2 to 0.4.
void Fluctuation(const ChartPainter& p, const SimulationChart& chart) {
    const double f = chart.result->general.mean;
    const double half = 1 / std::sqrt(double(chart.result->taille));
    const double bottomY = -1.5 * p.Repere().UniteY;
    const Point a{p.X(f - half), p.Y(0) + 1};
    const Point b{p.X(f + half), p.Y(bottomY)};
    p.Canvas().SetPen({.colour = p.Repere().CouleurFond, .width = 1});
    p.Canvas().SetBrush({.colour = chart.colour, .style = platform::BrushStyle::BackwardDiagonal});
    // The corners are ordered and the far edges widened by one pixel, so the rectangle covers both
    // corner points whatever the direction of the axes.
    p.Canvas().Rectangle(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1});
    for (double x : {f - half, f + half})
        curves::DrawStyledSegment(p.Curves(), 1, chart.colour, curves::StyleTirets, {x, bottomY},
                                  {x, 0});
}

} // namespace

std::optional<std::string> DrawSimulation(const ChartPainter& p, const SimulationChart& chart,
                                          const Animation& animation) {
    if (!p.Curves().Ready() || chart.result == nullptr || chart.result->draws.empty())
        return std::nullopt;
    const SimulationResult& r = *chart.result;
    const SimulationSettings& s = chart.settings;
    const int g = chart.graphique;
    // Graphics of the means need at least two samples; the sentence is returned for the caller to
    // show, and nothing is drawn.
    if ((g == HistogrammeMoyennes || g == BoiteMoyennes) && r.nombre < 2)
        return std::string(kUnSeulEchantillon);
    double classWidth = 1;
    switch (g) {
    case GraphiquePoints:
        // Sample j is drawn j + 1 mm above the axis, one disc per drawn value.
        for (long long j = 0; j < r.nombre; ++j) {
            for (double v : r.Sample(j)) Disc(p, v, double(j + 1), chart.colour);
        }
        break;
    case HistogrammesEchantillons: {
        const bool animated = animation.show && animation.repaintFrame;
        // Without animation the loop starts at the last sample and stops after it. With animation
        // each sample is drawn and shown for 10 ms, and the frame is repainted before the next
        // one, so the last sample stays on screen.
        for (long long j = animated ? 0 : r.nombre - 1; j < r.nombre; ++j) {
            const auto bars = HistogramBars(s, r, g, j, chart.classes);
            DrawBars(p, bars, chart.colour);
            // The first bar's width stands for every class and scales the normal curve below.
            if (!bars.empty()) classWidth = bars.front().to - bars.front().from;
            if (!animated) break;
            animation.show(10);
            if (j + 1 < r.nombre) animation.repaintFrame();
        }
        if (animated && animation.redrawFunctions) animation.redrawFunctions();
        break;
    }
    case BoitesMultiples: {
        const double d = chart.distanceMm;
        for (long long j = 0; j < r.nombre; ++j) {
            const double centre = double(j + 1) * d;
            // A box that would stick out of the top of the frame is left out.
            if (HeightOfMm(p, centre + 0.4 * d) > p.Window().Ymax) continue;
            BoxPlot(p, r.samples[static_cast<std::size_t>(j)], centre, 0.4 * d, 0.2 * d,
                    chart.colour);
        }
        break;
    }
    case HistogrammeGeneral:
    case HistogrammeMoyennes: {
        const auto bars = HistogramBars(s, r, g, 0, chart.classes);
        DrawBars(p, bars, chart.colour);
        if (!bars.empty()) classWidth = bars.front().to - bars.front().from;
        break;
    }
    case BoiteGenerale:
        BoxPlot(p, r.general, 20, 5, 2, chart.colour);
        break;
    case BoiteMoyennes: {
        // The means are sorted first because SortedSampleParameters is handed a sorted series.
        auto means = r.SampleMeans();
        std::sort(means.begin(), means.end());
        BoxPlot(p, SortedSampleParameters(means), 20, 5, 2, chart.colour);
        break;
    }
    case DispersionMoyennes:
        for (long long j = 0; j < r.nombre; ++j)
            Disc(p, r.samples[static_cast<std::size_t>(j)].mean, double(j + 1), chart.colour);
        break;
    default:
        break;
    }
    if (chart.theoretical && (g == HistogrammesEchantillons || g == HistogrammeGeneral)) {
        // One sample histogram expects taille draws in all; the general histogram expects taille ×
        // nombre.
        const double expected =
            g == HistogrammesEchantillons ? double(r.taille) : double(r.taille * r.nombre);
        TheoreticalCurve(p, chart, expected, classWidth);
    }
    // The interval is drawn only for the Bernoulli law and for graphics whose value is at least
    // HistogrammeMoyennes, so this test depends on the order of the graphic constants.
    if (chart.fluctuation && s.loi == Loi::Bernoulli && g >= HistogrammeMoyennes)
        Fluctuation(p, chart);
    if (!chart.title.empty()) {
        const auto& w = p.Window();
        const platform::Font font = p.FontOf("Arial", 12, true);
        p.Canvas().SetFont(font);
        // The title is centred horizontally and offset one text height from the top edge of the
        // window.
        p.Text(font, chart.title,
               {p.X((w.Xmin + w.Xmax) / 2), p.Y(w.Ymax) + p.Canvas().TextHeight(chart.title)},
               Align::Centre, Align::Start);
    }
    return std::nullopt;
}

} // namespace plotane::statistics
