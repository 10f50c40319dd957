#pragma once

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace plotane::statistics {

// Why a series cannot be computed, as a French sentence for the user.
struct Refusal {
    std::string message{};
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

template <typename T> using Outcome = std::variant<T, Refusal>;

// The parameters every numeric series shows.
struct SeriesParameters {
    long long total = 0; // N, the sum of the rounded counts
    double mean = 0;
    double standardDeviation = 0;
    double minimum = 0;
    double firstDecile = 0;
    double firstQuartile = 0;
    double median = 0;
    double thirdQuartile = 0;
    double ninthDecile = 0;
    double maximum = 0;
};

// A value with its count, as a row of a grid.
struct WeightedValue {
    double value = 0;
    double count = 0;
};

// A class [lower; upper[ with its count.
struct ClassRow {
    double lower = 0;
    double upper = 0;
    double count = 0;
};

// Counts are whole numbers: 2.6 is counted as 3.
long long RoundedCount(double count);

// Isolated values: sorted by value (equal values stay separate entries), the
// quantiles are the smallest values whose cumulative frequency reaches the
// level, the median the middle rank (or the mean of the two middle ranks).
// A negative count is refused; a series whose counts sum to 0 has no parameters.
Outcome<SeriesParameters> DiscreteParameters(std::vector<WeightedValue> rows);

// Classes in grid order: quantiles interpolated inside the class that reaches
// the level, the mean over the class midpoints. A class whose upper bound is
// not above its lower bound, or a negative count, is refused.
Outcome<SeriesParameters> ClassParameters(std::span<const ClassRow> rows);

// sqrt(variance), 0 when rounding makes the variance negative.
double DeviationFromVariance(double variance);

// The texts of the result labels: general format, 6 digits.
std::string StatisticText(double value);
std::string TotalText(long long total);

// The lines "Copier les calculs" puts on the clipboard for a one-variable series.
std::vector<std::string> OneVariableReport(const std::string& title,
                                           const std::optional<SeriesParameters>& parameters);

} // namespace plotane::statistics
