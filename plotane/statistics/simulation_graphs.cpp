/*
 * Builds the bars of the simulation histograms and fits the drawing frame to a chosen graphic.
 * Discrete models get one narrow bar per whole number over a range fixed by the model, so the
 * histograms of all samples share their positions. Continuous draws and sample means are cut into
 * equal classes. ModelProbability gives p(X = k) of the discrete models. ApplyAutomaticScale picks
 * the x unit from the extremes of the draws or means, and calls HistogramBars for every sample so
 * that the y unit fits the tallest bar of any of them.
 */
#include "plotane/statistics/simulation_graphs.h"

#include <algorithm>
#include <cmath>

namespace plotane::statistics {

namespace {

// The means histogram always has 20 classes, whatever the classes argument.
constexpr int kMeanClasses = 20;
// Space in mm kept left of the y axis and below the x axis, and taken off the available lengths.
constexpr int kMarginMm = 20;
constexpr int kMaxGrowth = 1000;

// 10 to the power of the exponent of range, truncated toward zero (one less below 1).
double DecadeUnit(double range) {
    // A zero, negative or non-finite range is taken as 1, giving unit 1. Range 347: log10 is 2.54,
    // so the unit is 100. Range 0.05: log10 − 1 is −2.30, truncated to −2, so the unit is 0.01.
    if (!(range > 0) || !std::isfinite(range)) range = 1;
    const double exponent =
        range < 1 ? std::trunc(std::log10(range) - 1) : std::trunc(std::log10(range));
    return std::pow(10.0, exponent);
}

// The unit length 10 c mm, with c as large as the available length allows;
// from 5 up the unit is divided by 5 and takes 10 mm.
void FitUnit(double span, int availableMm, double& unit, int& unitLengthMm) {
    // c grows while span/unit units of 10(c + 1) mm each still fit. Span 600, unit 100, 160 mm: 6
    // × 20 = 120 fits and 6 × 30 = 180 does not, so c = 2 and the unit takes 20 mm.
    int c = 1;
    while (c < kMaxGrowth && availableMm > span / unit * (c + 1) * 10) ++c;
    // Span 2, unit 1 and 180 mm let c reach 8; the unit becomes 0.2 at 10 mm, so the span takes
    // 100 mm.
    if (c >= 5) {
        unit /= 5;
        unitLengthMm = 10;
    } else {
        unitLengthMm = 10 * c;
    }
}

} // namespace

std::vector<Bar> DiscreteBars(std::span<const double> values, long long low, long long high) {
    std::vector<Bar> bars;
    // Nothing is returned for more than 100 001 bars either, which bounds the count table.
    if (high < low || high - low > 100000) return bars;
    std::vector<double> counts(static_cast<std::size_t>(high - low + 1), 0.0);
    for (double v : values) {
        // Values are rounded to the nearest whole number; those outside [low; high] are ignored.
        // Values {0, 1, 1} over [0; 1] give bars of heights 1 and 2.
        const auto k = static_cast<long long>(std::llround(v));
        if (k >= low && k <= high) counts[static_cast<std::size_t>(k - low)] += 1;
    }
    for (long long k = low; k <= high; ++k)
        bars.push_back(
            {double(k) - 0.4, double(k) + 0.4, counts[static_cast<std::size_t>(k - low)]});
    return bars;
}

std::vector<Bar> ClassBars(std::span<const double> values, double minimum, double maximum,
                           int classes) {
    // Without a positive range there is a single class of width 1, starting at minimum.
    classes = std::max(1, classes);
    if (!(maximum > minimum)) classes = 1;
    const double width = classes == 1 && !(maximum > minimum) ? 1 : (maximum - minimum) / classes;
    std::vector<Bar> bars;
    for (int i = 0; i < classes; ++i)
        bars.push_back({minimum + i * width, minimum + (i + 1) * width, 0});
    for (double v : values) {
        if (v < minimum || v > maximum) continue;
        auto i = static_cast<long long>((v - minimum) / width);
        // The clamp puts the maximum, whose quotient equals classes, into the last class: minimum
        // 0, maximum 10 and 5 classes give width 2, and 10 lands in class 4, not 5.
        i = std::clamp<long long>(i, 0, classes - 1);
        bars[static_cast<std::size_t>(i)].count += 1;
    }
    return bars;
}

// Geometric and Poisson draws have no upper bound, so their bars run from 0 to the largest draw,
// rounded.
WholeRange DiscreteRange(const SimulationSettings& s, const SimulationResult& result) {
    switch (s.loi) {
    case Loi::UniformeDiscrete:
        return {std::llround(s.minimum), std::llround(s.maximum)};
    case Loi::Bernoulli:
        return {0, 1};
    case Loi::Binomiale:
        return {0, s.repetitions};
    default:
        return {0, std::llround(result.general.maximum)};
    }
}

// sample is read only for the per-sample histogram and must be below nombre. Discrete bars use the
// model's range for any sample, while continuous per-sample classes span that sample's own minimum
// and maximum.
std::vector<Bar> HistogramBars(const SimulationSettings& s, const SimulationResult& result,
                               int graphique, long long sample, int classes) {
    if (graphique == HistogrammeMoyennes) {
        const auto means = result.SampleMeans();
        if (means.empty()) return {};
        const auto [low, high] = std::minmax_element(means.begin(), means.end());
        return ClassBars(means, *low, *high, kMeanClasses);
    }
    const std::span<const double> values = graphique == HistogrammesEchantillons
                                               ? result.Sample(sample)
                                               : std::span<const double>(result.draws);
    if (DiscreteModel(s.loi)) {
        const WholeRange range = DiscreteRange(s, result);
        return DiscreteBars(values, range.low, range.high);
    }
    if (graphique == HistogrammesEchantillons) {
        const SeriesParameters& p = result.samples[static_cast<std::size_t>(sample)];
        return ClassBars(values, p.minimum, p.maximum, classes);
    }
    return ClassBars(values, result.general.minimum, result.general.maximum, classes);
}

// 0 for the continuous models and for any k outside the model's support.
double ModelProbability(const SimulationSettings& s, long long k) {
    switch (s.loi) {
    case Loi::UniformeDiscrete:
        return k >= s.minimum && k <= s.maximum ? 1 / (s.maximum - s.minimum + 1) : 0;
    case Loi::Bernoulli:
        return k == 0 ? 1 - s.probabilite : k == 1 ? s.probabilite : 0;
    case Loi::Binomiale: {
        if (k < 0 || k > s.repetitions) return 0;
        const double p = s.probabilite;
        // p of 0 or 1 is settled before the logarithms, which would be infinite there.
        if (p <= 0) return k == 0 ? 1 : 0;
        if (p >= 1) return k == s.repetitions ? 1 : 0;
        const double r = double(s.repetitions);
        const double kk = double(k);
        // ln C(r, k) from lgamma, plus k ln p + (r − k) ln(1 − p): r = 2, p = 0.5, k = 1 gives
        // exp(ln 2 + 2 ln 0.5) = 0.5.
        return std::exp(std::lgamma(r + 1) - std::lgamma(kk + 1) - std::lgamma(r - kk + 1) +
                        kk * std::log(p) + (r - kk) * std::log1p(-p));
    }
    case Loi::Geometrique:
        // (1 − p)^(k − 1) × p: k − 1 failures, then the first success.
        return k >= 1 ? std::exp(double(k - 1) * std::log1p(-s.probabilite)) * s.probabilite : 0;
    case Loi::Poisson:
        return k >= 0 ? std::exp(-s.lambda + double(k) * std::log(s.lambda) -
                                 std::lgamma(double(k) + 1))
                      : 0;
    default:
        return 0;
    }
}

// Leaves the frame unchanged when nothing was drawn. Graphics 5 to 7 scale x to the sample means,
// the others to all draws.
void ApplyAutomaticScale(frame::Repere& r, const SimulationSettings& s,
                         const SimulationResult& result, int graphique, int classes) {
    if (result.draws.empty()) return;
    double low = result.general.minimum;
    double high = result.general.maximum;
    if (graphique >= HistogrammeMoyennes) {
        const auto means = result.SampleMeans();
        const auto [a, b] = std::minmax_element(means.begin(), means.end());
        low = *a;
        high = *b;
    }
    double unit = DecadeUnit(high - low);
    // The origin is one unit below low truncated to a multiple of the unit: low 347 and high 950
    // give unit 100 and origin 200, and low −347 gives −400. FitUnit then fits high − origin.
    r.OrigineAxeX = (std::trunc(low / unit) - 1) * unit;
    int unitLength = 10;
    FitUnit(high - r.OrigineAxeX, r.LargeurMm - kMarginMm, unit, unitLength);
    r.UniteX = unit;
    r.LongueurUniteXMm = unitLength;
    r.FormatUnitesX = frame::FormatNormal;
    r.DistanceAxeOyMm = kMarginMm;
    r.DistanceAxeOxMm = r.HauteurMm - kMarginMm;
    const bool boxes =
        graphique == BoitesMultiples || graphique == BoiteGenerale || graphique == BoiteMoyennes;
    if (boxes) {
        r.AxesVisibles = false;
        r.AxeOxVisible = true;
        r.AxeOyVisible = false;
    } else {
        r.AxesVisibles = true;
        r.NomAxeOy = graphique == HistogrammesEchantillons || graphique == HistogrammeGeneral
                         ? "Effectifs"
                         : "Échantillons";
    }
    if (graphique == HistogrammesEchantillons || graphique == HistogrammeGeneral ||
        graphique == HistogrammeMoyennes) {
        double highest = 0;
        // The per-sample histogram takes its y unit from the tallest bar of every sample, so
        // moving between samples keeps one scale.
        const long long samples = graphique == HistogrammesEchantillons ? result.nombre : 1;
        for (long long j = 0; j < samples; ++j) {
            for (const Bar& bar : HistogramBars(s, result, graphique, j, classes))
                highest = std::max(highest, bar.count);
        }
        double unitY = DecadeUnit(highest);
        int lengthY = 10;
        FitUnit(highest, r.HauteurMm - kMarginMm, unitY, lengthY);
        r.UniteY = unitY;
        r.LongueurUniteYMm = lengthY;
        r.FormatUnitesY = frame::FormatNormal;
    } else if (graphique == GraphiquePoints || graphique == DispersionMoyennes) {
        r.UniteY = 10;
        r.LongueurUniteYMm = 10;
        r.FormatUnitesY = frame::FormatNormal;
    }
}

} // namespace plotane::statistics
