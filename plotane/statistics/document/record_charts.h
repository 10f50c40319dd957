#pragma once

#include "plotane/document/laws.h"
#include "plotane/document/simulations.h"
#include "plotane/document/statistics.h"
#include "plotane/laws/drawing/law_charts.h"
#include "plotane/statistics/drawing/one_variable_chart.h"
#include "plotane/statistics/drawing/simulation_chart.h"
#include "plotane/statistics/drawing/two_variables_chart.h"

#include <memory>
#include <string>
#include <vector>

namespace plotane::statistics {

// The document keeps what the dialogs show, as typed; the charts and reports
// need numbers. These read the records the way the dialogs do.

// Cells that are not numbers leave their row out, as an empty cell does.
std::vector<WeightedValue> DiscreteRows(const document::SerieValeursIsolees& serie);
// Rows from the first one to the first row with an empty or unreadable cell.
std::vector<ClassRow> ClassRows(const document::SerieClasses& serie);
std::vector<PairRow> PairRows(const document::Statistiques2Var& serie);

// One row of each kind, from its cells as typed; nothing when a cell is not a number.
std::optional<WeightedValue> DiscreteRowFrom(const std::string& value, const std::string& count);
std::optional<ClassRow> ClassRowFrom(const std::string& lower, const std::string& upper,
                                     const std::string& count);
std::optional<PairRow> PairRowFrom(const std::string& x, const std::string& y,
                                   const std::string& count);

// What the one-variable dialog draws beyond its record (the run's settings).
struct OneVariableExtras {
    bool draw = true; // "Dessiner la série statistique"
    int squares = 1;  // k grid squares of the legend
};
OneVariableChart ChartOf(const document::Statistiques1Var& record,
                         const OneVariableExtras& extras = {});

TwoVariableChart ChartOf(const document::Statistiques2Var& record, int mayerSplit = 0);
// The fitted model of the record's choice; Mayer and the others alike.
Regression ModelOf(const document::Statistiques2Var& record);

laws::DiscreteLawChart ChartOf(const document::LoiBinomiale& record);
laws::DiscreteLawChart ChartOf(const document::LoiPoisson& record);
laws::NormalLawChart ChartOf(const document::LoiNormale& record);
laws::Selection SelectionOf(int typeCalcul, int k, int a, int b);

// The simulation's fields as its dialog holds them.
SimulationFields FieldsOf(const document::Simulations& record);

// Recomputes the parameters of the stored draws only when they change: the
// redraw asks for them every time, and sorting ten million draws takes a while.
class SimulationResults {
public:
    // Nothing when the record holds no draws or they do not match its sizes.
    const SimulationResult* Of(const document::Simulations& record);
    void Forget() { key_ = {}; }

private:
    struct Key {
        const double* data = nullptr;
        std::size_t size = 0;
        long long taille = 0;
        std::uint64_t sample = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    Key key_{};
    std::shared_ptr<const SimulationResult> result_;
};

// Builds the result of stored draws: per-sample and general parameters.
std::optional<SimulationResult> ResultOfDraws(const std::vector<double>& draws, long long taille,
                                              long long nombre);

SimulationChart ChartOf(const document::Simulations& record, const SimulationResult* result);

// The statistics' settings that live for the run beside the records (the
// drawing file does not keep them), and the simulation results kept between
// redraws.
struct StatisticsSession {
    OneVariableExtras oneVariable;
    int mayerSplit = 0;
    bool fluctuation = false;
    // The sample histograms are shown one after the other on the redraw that
    // follows the simulations dialog only, so other redraws do not wait.
    bool animateSamples = false;
    SimulationResults simulations;
};

// What OK in the one-variable dialog does to the frame: a pie or a bar chart
// of modalities gets its own frame, a cumulative chart in percent 10 per unit.
void ApplyOneVariableFrame(frame::Repere& repere, const document::Statistiques1Var& record);

// Record texts are Windows-1252; drawings and reports are UTF-8.
std::string Utf8(const std::string& windows1252);

} // namespace plotane::statistics
