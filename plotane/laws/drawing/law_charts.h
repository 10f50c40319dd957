#pragma once

#include "plotane/curves/chart_painter.h"
#include "plotane/laws/discrete_laws.h"
#include "plotane/laws/normal_results.h"

#include <string>

namespace plotane::laws {

// A binomial or Poisson law as its dialog shows it: parameters as typed, the
// computation, and the table of results (nothing is drawn without a table).
struct DiscreteLawChart {
    bool poisson = false;
    std::string title{};
    int n = 10;
    std::string p = "0";
    std::string lambda = "1";
    Selection selection{};
    std::optional<LawTable> table{};
    platform::Colour bars = 14548957;
    platform::Colour zone = platform::colours::Yellow;
    int thickness = 0; // 0..2
    bool showResults = true;
    bool showParameters = true;
};

// The normal law as its dialog shows it, with the texts of its results.
struct NormalLawChart {
    std::string title{};
    NormalInputs inputs{};
    NormalResults results{};
    platform::Colour curve = platform::colours::Black;
    platform::Colour zone = 16768511;
    int thickness = 0;
    bool showResults = false;
};

// DrawBinomialLaw and DrawPoissonLaw: the histogram of the table with the
// counted bars in the zone colour, the title, the parameters and the result.
void DrawDiscreteLaw(const curves::ChartPainter& painter, const DiscreteLawChart& chart);
// DrawNormalLaw: the Gauss curve over the visible range, the region of the
// requested probability, the title and the texts.
void DrawNormalLaw(const curves::ChartPainter& painter, const NormalLawChart& chart);

// The region of the normal law's result, clamped to [left, right]; empty when
// there is none.
struct Interval {
    double low = 0;
    double high = 0;
};
std::optional<Interval> NormalRegion(const NormalLawChart& chart, double left, double right);

// "P(X ≤ 3) ≈ 0,65" and its siblings.
std::string DiscreteResultText(const Selection& selection, const std::string& sum);

} // namespace plotane::laws
