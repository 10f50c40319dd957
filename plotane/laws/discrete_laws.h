#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plotane::laws {

// Which values of k a probability counts; the order is the dialogs' and the file's.
enum class Calcul { Egal = 0, Inferieur = 1, Superieur = 2, Intervalle = 3 };

struct Selection {
    Calcul calcul = Calcul::Egal;
    int k = 0;
    int a = 0;
    int b = 5;

    [[nodiscard]] bool Counts(int value) const;
};

// C(n, k) in extended precision; 1 when k is below 1.
long double BinomialCoefficient(int n, int k);
double BinomialProbability(int n, int k, double p);
double PoissonProbability(int k, double lambda);

inline constexpr int kBinomialMaxN = 100;
inline constexpr double kPoissonMaxLambda = 15;
inline constexpr double kPoissonNegligible = 0.000001;

// The probability of every tabulated k, as the results grid shows it (8
// significant digits), and the requested probability, summed from those texts.
struct LawTable {
    std::vector<std::string> probabilities{}; // index k
    std::string sum{};
};

// n in 1..100 and p strictly between 0 and 1, else no table.
std::optional<LawTable> BinomialTable(int n, double p, const Selection& selection);

// Tabulates k = 0, 1, ... up to the first k past the mode whose probability is
// at most 1e-6 (lambda strictly between 0 and 15, else no table). The sum runs
// three values further, computed afresh.
std::optional<LawTable> PoissonTable(double lambda, const Selection& selection);

// The counted probabilities read back from their texts; nothing when one of
// them is not a number.
std::optional<double> SumSelectedCells(const std::vector<std::string>& cells,
                                       const Selection& selection);

// A probability as the results grid writes it.
std::string ProbabilityText(double probability);

} // namespace plotane::laws
