#pragma once

#include "plotane/statistics/random_source.h"
#include "plotane/statistics/series_parameters.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace plotane::statistics {

// The simulation models, in the dialog's (and the file's) order.
enum class Loi {
    UniformeDiscrete = 0,
    UniformeContinue = 1,
    Bernoulli = 2,
    Binomiale = 3,
    Geometrique = 4,
    Poisson = 5,
    Normale = 6,
};
inline constexpr int kNombreLois = 7;

inline constexpr long long kMaxTirages = 10'000'000;

// The parameter fields as typed.
struct SimulationFields {
    Loi loi = Loi::UniformeDiscrete;
    std::string taille = "20";
    std::string nombre = "50";
    std::string minimum = "1";
    std::string maximum = "6";
    std::string probabilite = "0,5";
    std::string repetitions = "10";
    std::string lambda = "1";
    std::string moyenne = "0";
    std::string ecartType = "1";
};

struct SimulationSettings {
    Loi loi = Loi::UniformeDiscrete;
    long long taille = 20; // n, draws per sample
    long long nombre = 50; // m, samples
    double minimum = 1;
    double maximum = 6;
    double probabilite = 0.5;
    long long repetitions = 10;
    double lambda = 1;
    double moyenne = 0;
    double ecartType = 1;
};

// Reads and checks the fields the model uses, with the dialog's messages. A
// probability outside ]0; 1] (a geometric draw would never end at 0), a lambda
// or a standard deviation that is not positive, bounds in the wrong order, and
// more than 10 million draws in all are refused.
Outcome<SimulationSettings> ReadSimulationSettings(const SimulationFields& fields);

// True for the models whose draws are whole numbers.
bool DiscreteModel(Loi loi);

// Called at least every 100 uniform draws with the share done (0..1); false stops.
using KeepGoing = std::function<bool(double progress)>;

struct SimulationResult {
    long long taille = 0;
    long long nombre = 0;
    std::vector<double> draws{}; // sample j holds [j * taille, (j + 1) * taille)
    std::vector<SeriesParameters> samples{};
    SeriesParameters general{};
    std::vector<double> sortedDraws{}; // all draws in increasing order

    [[nodiscard]] std::span<const double> Sample(long long j) const {
        return {draws.data() + j * taille, static_cast<std::size_t>(taille)};
    }
    [[nodiscard]] std::vector<double> SampleMeans() const;
};

// One value of the model.
double DrawOne(const SimulationSettings& settings, const std::function<double()>& uniform);

// Draws every sample, computes the parameters of each one and of all draws.
// With `sortSamples` each sample is kept in increasing order. Nothing when
// keepGoing said stop.
std::optional<SimulationResult> RunSimulation(const SimulationSettings& settings,
                                              UniformSource& source, const KeepGoing& keepGoing,
                                              bool sortSamples = false);

// Parameters of sorted values by ranks: Q1 at ceil(n/4), Q3 at ceil(3n/4), D1
// at ceil(n/10), D9 at n - n div 10, the usual median.
SeriesParameters SortedSampleParameters(std::span<const double> sorted);

// Puts the values in increasing order. Whole numbers in a narrow range, as the
// discrete laws draw, are counted by value instead: the same values in the same
// order, in linear time.
void SortValues(std::span<double> values);

// The nine rows of the parameter grids: mean, deviation, minimum, D1, Q1,
// median, Q3, D9, maximum.
std::vector<double> ParameterColumn(const SeriesParameters& parameters);
inline constexpr const char* kLignesParametres[9] = {"Moyenne",    "Écart type", "Minimum",
                                                     "Décile 1",   "Quartile 1", "Médiane",
                                                     "Quartile 3", "Décile 9",   "Maximum"};

// A drawn value as the sample grid shows it.
std::string DrawText(double value, Loi loi);

} // namespace plotane::statistics
