/*
 * Tabulates binomial and Poisson laws: each probability is computed in long double and written as
 * text with 8 significant digits. The binomial sum is read back from those texts for the counted
 * k, whereas the Poisson sum is recomputed from the formula.
 */
#include "plotane/laws/discrete_laws.h"

#include "platform/grid/cell_table.h"
#include "plotane/frame/number_text.h"

#include <cmath>

namespace plotane::laws {

namespace {

constexpr int kProbabilityDigits = 8;
constexpr int kExponentDigits = 2;
// The sum looks three values beyond the last tabulated k.
constexpr int kPoissonSumBeyond = 3;

long double Factorial(int k) {
    long double product = 1;
    for (int c = 2; c <= k; ++c) product *= c;
    return product;
}

} // namespace

// Intervalle counts a to b inclusive and counts nothing when a exceeds b.
bool Selection::Counts(int value) const {
    switch (calcul) {
    case Calcul::Egal:
        return value == k;
    case Calcul::Inferieur:
        return value <= k;
    case Calcul::Superieur:
        return value >= k;
    case Calcul::Intervalle:
        return a <= value && value <= b;
    }
    return false;
}

long double BinomialCoefficient(int n, int k) {
    long double product = 1;
    // Multiplying by (n - k + c) / c step by step avoids whole factorials: C(5, 2) goes 1 × 4 / 1
    // = 4, then 4 × 5 / 2 = 10.
    for (int c = 1; c <= k; ++c) product = product * (n - k + c) / c;
    return product;
}

double BinomialProbability(int n, int k, double p) {
    // p^k and (1 - p)^(n - k) come from exp and log, which need p strictly between 0 and 1, as
    // BinomialTable checks.
    return static_cast<double>(BinomialCoefficient(n, k) * std::exp(k * std::log(p)) *
                               std::exp((n - k) * std::log(1 - p)));
}

double PoissonProbability(int k, double lambda) {
    return static_cast<double>(std::exp(-lambda) * std::exp(k * std::log(lambda)) / Factorial(k));
}

std::string ProbabilityText(double probability) {
    return frame::FormatGeneral(probability, kProbabilityDigits, kExponentDigits);
}

std::optional<double> SumSelectedCells(const std::vector<std::string>& cells,
                                       const Selection& selection) {
    double sum = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // The index is k; cells not counted are never parsed, so only a counted cell that is not a
        // number loses the sum.
        if (!selection.Counts(static_cast<int>(k))) continue;
        const auto value = platform::ParseCellNumber(cells[k]);
        if (!value) return std::nullopt;
        sum += *value;
    }
    return sum;
}

std::optional<LawTable> BinomialTable(int n, double p, const Selection& selection) {
    // Written as a negation so a NaN p is refused too.
    if (n < 1 || n > kBinomialMaxN || !(p > 0 && p < 1)) return std::nullopt;
    LawTable table;
    for (int k = 0; k <= n; ++k)
        table.probabilities.push_back(ProbabilityText(BinomialProbability(n, k, p)));
    if (const auto sum = SumSelectedCells(table.probabilities, selection))
        table.sum = ProbabilityText(*sum);
    return table;
}

std::optional<LawTable> PoissonTable(double lambda, const Selection& selection) {
    if (!(lambda > 0 && lambda < kPoissonMaxLambda)) return std::nullopt;
    LawTable table;
    // For lambda = 1, k = 9 gives about 1.01e-6 and k = 10 about 1.0e-7, so the table ends at k =
    // 10.
    for (int k = 0;; ++k) {
        const double probability = PoissonProbability(k, lambda);
        table.probabilities.push_back(ProbabilityText(probability));
        // Before the mode the probabilities still grow: a small one there is no tail.
        if (k >= lambda && probability <= kPoissonNegligible) break;
    }
    const int last = static_cast<int>(table.probabilities.size()) - 1;
    double sum = 0;
    // The sum uses fresh doubles, not the rounded texts, up to three values past the last row.
    for (int k = 0; k <= last + kPoissonSumBeyond; ++k) {
        if (selection.Counts(k)) sum += PoissonProbability(k, lambda);
    }
    table.sum = ProbabilityText(sum);
    return table;
}

} // namespace plotane::laws
