#pragma once

#include "plotane/frame/repere.h"
#include "plotane/statistics/simulation.h"

#include <span>
#include <vector>

namespace plotane::statistics {

// The eight graphics of the simulations, in the dialog's order.
enum GraphiqueSimulation {
    GraphiquePoints = 0,
    HistogrammesEchantillons = 1,
    BoitesMultiples = 2,
    HistogrammeGeneral = 3,
    BoiteGenerale = 4,
    HistogrammeMoyennes = 5,
    BoiteMoyennes = 6,
    DispersionMoyennes = 7,
};

struct Bar {
    double from = 0;
    double to = 0;
    double count = 0;
    friend bool operator==(const Bar&, const Bar&) = default;
};

// One bar from k - 0.4 to k + 0.4 per whole k of [low; high], as high as the
// number of values equal to k.
std::vector<Bar> DiscreteBars(std::span<const double> values, long long low, long long high);
// `classes` equal classes [lower; upper[ between minimum and maximum, the
// maximum counted in the last class; one class when they are equal.
std::vector<Bar> ClassBars(std::span<const double> values, double minimum, double maximum,
                           int classes);

// The k range of the bars of a discrete model.
struct WholeRange {
    long long low = 0;
    long long high = 0;
};
WholeRange DiscreteRange(const SimulationSettings& settings, const SimulationResult& result);

// The bars of a histogram graphic (1: of sample `sample`, 3: of all draws, 5: of the means).
std::vector<Bar> HistogramBars(const SimulationSettings& settings, const SimulationResult& result,
                               int graphique, long long sample, int classes);

// p(X = k) of a discrete model, computed through logarithms so that any
// number of repetitions stays quick.
double ModelProbability(const SimulationSettings& settings, long long k);

// "Échelle automatique": the frame fitted to the graphic, for the drawing
// area's size. A range of 0 is laid out as a range of 1.
void ApplyAutomaticScale(frame::Repere& repere, const SimulationSettings& settings,
                         const SimulationResult& result, int graphique, int classes);

} // namespace plotane::statistics
