/*
 * Computes the parameters of one-variable series, given either as discrete (value, count) rows or
 * as classes, and formats the report. Counts are rounded to whole numbers first. A negative
 * rounded count, an empty class or a zero total gives a French refusal instead of parameters.
 * Deciles and quartiles are found where the cumulative frequency reaches 0.1, 0.25, 0.5, 0.75 or
 * 0.9: discrete series take the value of that row, and class series interpolate linearly inside
 * the class. The discrete median uses the ranks of the middle values instead.
 */
#include "plotane/statistics/series_parameters.h"

#include "plotane/frame/number_text.h"
#include "plotane/frame/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plotane::statistics {

namespace {

// Levels of D1, Q1, median, Q3 and D9, in that order in the found arrays.
constexpr std::array<double, 5> kLevels{0.1, 0.25, 0.5, 0.75, 0.9};

// The row is shown one-based, as the grid numbers it.
Refusal NegativeCount(std::size_t row) {
    return {"L'effectif de la ligne " + std::to_string(row + 1) +
            " est négatif : un effectif est un nombre positif ou nul."};
}

// The value of rank r: the first entry whose running count reaches r, the
// last value beyond the total.
double ValueOfRank(const std::vector<WeightedValue>& sorted, long long rank) {
    // The rows must be sorted by value and not empty, since the fallback reads back().
    long long running = 0;
    for (const WeightedValue& row : sorted) {
        running += RoundedCount(row.count);
        if (running >= rank) return row.value;
    }
    return sorted.back().value;
}

} // namespace

// Half away from zero: 2.5 gives 3 and −0.4 gives 0, so a slightly negative count passes the sign
// check.
long long RoundedCount(double count) {
    return frame::RoundHalfAwayFromZero(count);
}

// The variance computed as E[x²] − mean² can come out slightly negative through rounding; it then
// gives a deviation of 0.
double DeviationFromVariance(double variance) {
    return variance > 0 ? std::sqrt(variance) : 0;
}

Outcome<SeriesParameters> DiscreteParameters(std::vector<WeightedValue> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (RoundedCount(rows[i].count) < 0) return NegativeCount(i);
    }
    // A stable sort keeps rows with equal values in grid order.
    std::stable_sort(rows.begin(), rows.end(), [](const WeightedValue& a, const WeightedValue& b) {
        return a.value < b.value;
    });
    SeriesParameters p;
    double sum = 0;
    double sumOfSquares = 0;
    bool first = true;
    for (const WeightedValue& row : rows) {
        const long long n = RoundedCount(row.count);
        p.total += n;
        sum += row.value * static_cast<double>(n);
        sumOfSquares += row.value * row.value * static_cast<double>(n);
        // The minimum and maximum ignore rows whose rounded count is 0; because the rows are
        // sorted, the first counted value is the minimum.
        if (n != 0) {
            if (first) p.minimum = row.value;
            p.maximum = row.value;
            first = false;
        }
    }
    if (p.total <= 0) return Refusal{"L'effectif total de la série est nul."};
    const auto N = static_cast<double>(p.total);
    p.mean = sum / N;
    p.standardDeviation = DeviationFromVariance(sumOfSquares / N - p.mean * p.mean);

    std::array<double, kLevels.size()> found{};
    std::array<bool, kLevels.size()> seen{};
    long long running = 0;
    for (const WeightedValue& row : rows) {
        const long long before = running;
        running += RoundedCount(row.count);
        for (std::size_t l = 0; l < kLevels.size(); ++l) {
            // A level is reached on the row where the cumulative frequency goes from below it to
            // at or above it. Counts 2, 3 and 5 (N = 10) give frequencies 0.2, 0.5 and 1: D1 falls
            // on row 1, Q1 on row 2, and Q3 and D9 on row 3.
            if (!seen[l] && static_cast<double>(before) / N < kLevels[l] &&
                kLevels[l] <= static_cast<double>(running) / N) {
                found[l] = row.value;
                seen[l] = true;
            }
        }
    }
    p.firstDecile = found[0];
    p.firstQuartile = found[1];
    p.thirdQuartile = found[3];
    p.ninthDecile = found[4];
    // With N = 10 the median is the mean of the values of ranks 5 and 6; with N = 9 it is the
    // value of rank 5.
    p.median = p.total % 2 == 1
                   ? ValueOfRank(rows, (p.total + 1) / 2)
                   : (ValueOfRank(rows, p.total / 2) + ValueOfRank(rows, p.total / 2 + 1)) / 2;
    return p;
}

Outcome<SeriesParameters> ClassParameters(std::span<const ClassRow> rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!(rows[i].upper > rows[i].lower))
            return Refusal{"La classe de la ligne " + std::to_string(i + 1) +
                           " est vide : sa borne supérieure doit dépasser sa borne inférieure."};
        if (RoundedCount(rows[i].count) < 0) return NegativeCount(i);
    }
    SeriesParameters p;
    double sum = 0;
    double sumOfSquares = 0;
    for (const ClassRow& row : rows) {
        const auto n = static_cast<double>(RoundedCount(row.count));
        const double middle = (row.lower + row.upper) / 2;
        p.total += RoundedCount(row.count);
        sum += middle * n;
        sumOfSquares += middle * middle * n;
    }
    if (p.total <= 0) return Refusal{"L'effectif total de la série est nul."};
    const auto N = static_cast<double>(p.total);
    // Classes are taken in the given order, without sorting: the minimum is the first lower bound
    // and the maximum the last upper bound.
    p.minimum = rows.front().lower;
    p.maximum = rows.back().upper;
    p.mean = sum / N;
    p.standardDeviation = DeviationFromVariance(sumOfSquares / N - p.mean * p.mean);

    std::array<double, kLevels.size()> found{};
    for (std::size_t l = 0; l < kLevels.size(); ++l) {
        long long before = 0;
        for (const ClassRow& row : rows) {
            const long long after = before + RoundedCount(row.count);
            if (static_cast<double>(before) / N < kLevels[l] &&
                kLevels[l] <= static_cast<double>(after) / N) {
                // Linear interpolation inside the class: classes [0; 10) with 4 and [10; 20) with
                // 6 (N = 10) put the median at 10 + 10 × (5 − 4) / 6 ≈ 11.67.
                found[l] = row.lower + (row.upper - row.lower) *
                                           (kLevels[l] * N - static_cast<double>(before)) /
                                           static_cast<double>(after - before);
                break;
            }
            before = after;
        }
    }
    p.firstDecile = found[0];
    p.firstQuartile = found[1];
    p.median = found[2];
    p.thirdQuartile = found[3];
    p.ninthDecile = found[4];
    return p;
}

std::string StatisticText(double value) {
    return frame::FormatGeneral(value, 6, 2);
}

std::string TotalText(long long total) {
    return frame::FormatGeneral(static_cast<double>(total), 6, 0);
}

std::vector<std::string> OneVariableReport(const std::string& title,
                                           const std::optional<SeriesParameters>& parameters) {
    // With no parameters every statistic reads empty, while the total still shows 0.
    const auto text = [&](double SeriesParameters::*field) {
        return parameters ? StatisticText((*parameters).*field) : std::string();
    };
    return {title,
            "Moyenne            :\t" + text(&SeriesParameters::mean),
            "Écart type         :\t" + text(&SeriesParameters::standardDeviation),
            "Effectif total     :\t" + TotalText(parameters ? parameters->total : 0),
            "Minimum            :\t" + text(&SeriesParameters::minimum),
            "Maximum            :\t" + text(&SeriesParameters::maximum),
            "Premier décile     :\t" + text(&SeriesParameters::firstDecile),
            "Premier quartile   :\t" + text(&SeriesParameters::firstQuartile),
            "Médiane            :\t" + text(&SeriesParameters::median),
            "Troisième quartile :\t" + text(&SeriesParameters::thirdQuartile),
            "Neuvième décile    :\t" + text(&SeriesParameters::ninthDecile)};
}

} // namespace plotane::statistics
