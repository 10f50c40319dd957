// The statistics' computations against the same computations written plainly
// with the standard library (the floor), on the same data: one-variable
// parameters of a 1,000-row series and the nine fits of a 1,000-point cloud.
// A 10,000,000-draw simulation reports draws per second beside a floor that
// only draws, sorts and sums.
#include "bench/ratio_table.h"
#include "plotane/statistics/simulation.h"
#include "plotane/statistics/two_variables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

using namespace plotane::statistics;

std::vector<WeightedValue> Series() {
    std::mt19937_64 engine(1);
    std::normal_distribution<double> value(50, 12);
    std::uniform_int_distribution<int> count(0, 9);
    std::vector<WeightedValue> rows(1000);
    for (auto& row : rows) row = {std::round(value(engine) * 10) / 10, double(count(engine))};
    return rows;
}

std::vector<PairRow> Cloud() {
    std::mt19937_64 engine(2);
    std::uniform_real_distribution<double> x(0.5, 20);
    std::normal_distribution<double> noise(0, 1);
    std::vector<PairRow> rows(1000);
    for (auto& row : rows) {
        const double v = x(engine);
        row = {v, 3 + 2 * v + 0.05 * v * v + noise(engine) + 10, 1};
    }
    return rows;
}

// Plain: sort, sums, one walk for the quantiles, the middle ranks for the median.
std::array<double, 9> PlainParameters(std::vector<WeightedValue> rows) {
    // The stable sort keeps rows with equal values in their input order, so the quantile walk and
    // the rank lambda meet tied values in one fixed order.
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.value < b.value; });
    double n = 0, sum = 0, squares = 0;
    for (const auto& r : rows) {
        // Counts are rounded the same way here, in the quantile walk and in rank, so all three
        // passes see the same total n.
        const double c = std::round(r.count);
        n += c;
        sum += c * r.value;
        squares += c * r.value * r.value;
    }
    const double mean = sum / n;
    // The variance is the mean square minus the squared mean. The max with 0 keeps sqrt off a tiny
    // negative left by rounding. The other seven slots start at zero and are filled below.
    std::array<double, 9> out{mean, std::sqrt(std::max(0.0, squares / n - mean * mean))};
    const double levels[] = {0.1, 0.25, 0.75, 0.9};
    double running = 0;
    std::size_t next = 0;
    // Returns the value of the first row whose running rounded count reaches r. With counts 3, 0,
    // 2 and r = 4, the totals run 3, 3, 5, so it stops at the third row.
    const auto rank = [&](double r) {
        double c = 0;
        for (const auto& row : rows)
            if ((c += std::round(row.count)) >= r) return row.value;
        return rows.back().value;
    };
    // One pass serves all four levels. The while lets one heavy row settle several of them: with n
    // = 10 and a first row of count 3, running/n = 0.3 fills both out[2] and out[3].
    for (const auto& row : rows) {
        running += std::round(row.count);
        while (next < 4 && running / n >= levels[next]) out[2 + next++] = row.value;
    }
    const auto total = static_cast<long long>(n);
    // The median comes from the middle ranks. A total of 7 takes rank 4; a total of 8 averages
    // ranks 4 and 5.
    out[6] = total % 2 ? rank(double(total + 1) / 2)
                       : (rank(double(total / 2)) + rank(double(total / 2 + 1))) / 2;
    out[7] = rows.front().value;
    out[8] = rows.back().value;
    return out;
}

// Plain: the normal equations of each degree solved by Gaussian elimination.
std::vector<double> PlainPolynomial(const std::vector<double>& x, const std::vector<double>& y,
                                    int degree) {
    const int size = degree + 1;
    // The augmented normal-equation matrix is stored row-major: size rows of size + 1 columns,
    // with the right-hand side in the last column. Degree 2 gives 3 × 4 = 12 entries.
    std::vector<double> a(static_cast<std::size_t>(size * (size + 1)), 0.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::vector<double> powers(static_cast<std::size_t>(2 * size), 1.0);
        // powers[k] holds x^k. Entry (r, c) needs x^(r+c), up to x^(2·degree).
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * x[i];
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c)
                a[std::size_t(r * (size + 1) + c)] += powers[std::size_t(r + c)];
            a[std::size_t(r * (size + 1) + size)] += powers[std::size_t(r)] * y[i];
        }
    }
    for (int c = 0; c < size; ++c) {
        // Partial pivoting picks the largest magnitude in column c from row c down and swaps that
        // whole row up before elimination.
        int pivot = c;
        for (int r = c + 1; r < size; ++r)
            if (std::fabs(a[std::size_t(r * (size + 1) + c)]) >
                std::fabs(a[std::size_t(pivot * (size + 1) + c)]))
                pivot = r;
        for (int k = 0; k <= size; ++k)
            std::swap(a[std::size_t(c * (size + 1) + k)], a[std::size_t(pivot * (size + 1) + k)]);
        // Clears column c below the pivot. k starts at c because the earlier columns of these rows
        // are already zero.
        for (int r = c + 1; r < size; ++r) {
            const double f =
                a[std::size_t(r * (size + 1) + c)] / a[std::size_t(c * (size + 1) + c)];
            for (int k = c; k <= size; ++k)
                a[std::size_t(r * (size + 1) + k)] -= f * a[std::size_t(c * (size + 1) + k)];
        }
    }
    std::vector<double> solution(static_cast<std::size_t>(size));
    // Back substitution runs from the last row up. solution[0] is the constant term, which
    // PlainFits adds to check.
    for (int r = size - 1; r >= 0; --r) {
        double s = a[std::size_t(r * (size + 1) + size)];
        for (int k = r + 1; k < size; ++k)
            s -= a[std::size_t(r * (size + 1) + k)] * solution[std::size_t(k)];
        solution[std::size_t(r)] = s / a[std::size_t(r * (size + 1) + r)];
    }
    return solution;
}

double PlainFits(const std::vector<PairRow>& rows) {
    std::vector<double> x, y, lx, ly;
    for (const auto& r : rows) {
        x.push_back(r.x);
        y.push_back(r.y);
        lx.push_back(std::log(r.x));
        ly.push_back(std::log(r.y));
    }
    // check sums every fit's covariance and constant term. All the work then feeds the return
    // value that DoNotOptimize keeps.
    double check = 0;
    // Linear, logarithmic, exponential, power, degrees 2-4, Mayer, none: the
    // means and correlation of each pair, then its polynomial.
    const auto correlated = [&](const std::vector<double>& u, const std::vector<double>& v,
                                int degree) {
        const double n = double(u.size());
        const double mu = std::accumulate(u.begin(), u.end(), 0.0) / n;
        const double mv = std::accumulate(v.begin(), v.end(), 0.0) / n;
        // The covariance is the mean product minus the product of the means, divided by n rather
        // than n - 1.
        const double cov = std::inner_product(u.begin(), u.end(), v.begin(), 0.0) / n - mu * mv;
        check += cov + PlainPolynomial(u, v, degree)[0];
    };
    correlated(x, y, 1);
    correlated(lx, y, 1);
    correlated(x, ly, 1);
    correlated(lx, ly, 1);
    correlated(x, y, 2);
    correlated(x, y, 3);
    correlated(x, y, 4);
    correlated(x, y, 1); // Mayer: the line plus the two mean points
    const std::size_t half = x.size() / 2;
    // The Mayer fit also takes the mean of the first half of y: 500 of the 1,000 points.
    check += std::accumulate(y.begin(), y.begin() + long(half), 0.0) / double(half);
    correlated(x, y, 1); // no curve: still the linear parameters
    return check;
}

void BM_Parameters(benchmark::State& state) {
    const auto rows = Series();
    for (auto _ : state) benchmark::DoNotOptimize(DiscreteParameters(rows));
}

void BM_PlainParameters(benchmark::State& state) {
    const auto rows = Series();
    // PlainParameters takes its rows by value, so each iteration sorts its own copy and the shared
    // rows stay unsorted.
    for (auto _ : state) benchmark::DoNotOptimize(PlainParameters(rows));
}

void BM_Fits(benchmark::State& state) {
    const auto rows = Cloud();
    for (auto _ : state) {
        // Each iteration fits every model index from 0 to kNombreRegressions - 1 to the same
        // cloud.
        for (int m = 0; m < kNombreRegressions; ++m)
            benchmark::DoNotOptimize(FitModel(rows, Regression(m), Role::YEnFonctionDeX, 0));
    }
}

void BM_PlainFits(benchmark::State& state) {
    const auto rows = Cloud();
    for (auto _ : state) benchmark::DoNotOptimize(PlainFits(rows));
}

void BM_Simulation(benchmark::State& state) {
    SimulationSettings settings{.loi = Loi::Binomiale,
                                .taille = 10000,
                                .nombre = 1000,
                                .probabilite = 0.3,
                                .repetitions = 1};
    for (auto _ : state) {
        // The source is rebuilt with seed 3 in every iteration, so all three iterations repeat the
        // same draws.
        SeededSource source(3);
        benchmark::DoNotOptimize(RunSimulation(settings, source, [](double) { return true; }));
    }
    // kIsRate divides by the elapsed time. The 1e7 is the draws per iteration, the same count the
    // plain floor makes as 1,000 samples of 10,000.
    state.counters["draws/s"] =
        benchmark::Counter(double(state.iterations()) * 1e7, benchmark::Counter::kIsRate);
}

void BM_PlainSimulation(benchmark::State& state) {
    for (auto _ : state) {
        std::mt19937_64 engine(3);
        std::vector<double> draws(10'000'000);
        // engine() >> 11 keeps the top 53 bits, and multiplying by 2^-53 maps them to [0, 1).
        // Comparing with 0.3 gives a 0/1 draw with probability 0.3.
        for (double& d : draws) d = double(engine() >> 11) * 0x1.0p-53 <= 0.3 ? 1 : 0;
        double sum = 0;
        for (std::size_t j = 0; j < 1000; ++j) {
            // Slice j covers draws 10,000·j up to 10,000·(j + 1). It is sorted, and its element
            // 5,000 is added to sum.
            std::vector<double> sample(draws.begin() + long(j * 10000),
                                       draws.begin() + long((j + 1) * 10000));
            std::sort(sample.begin(), sample.end());
            sum += sample[5000];
        }
        std::sort(draws.begin(), draws.end());
        benchmark::DoNotOptimize(sum + draws[draws.size() / 2]);
    }
    state.counters["draws/s"] =
        benchmark::Counter(double(state.iterations()) * 1e7, benchmark::Counter::kIsRate);
}

// Each plotane/X name has a plain/X partner with the same suffix, which the table in main pairs
// on.
BENCHMARK(BM_Parameters)->Name("plotane/parameters_1000");
BENCHMARK(BM_PlainParameters)->Name("plain/parameters_1000");
BENCHMARK(BM_Fits)->Name("plotane/nine_fits_1000");
BENCHMARK(BM_PlainFits)->Name("plain/nine_fits_1000");
// The 10-million-draw benchmarks are run exactly three times each.
BENCHMARK(BM_Simulation)
    ->Name("plotane/simulation_10M")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_PlainSimulation)
    ->Name("plain/simulation_10M")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    // Prints one row for each plotane/ name that has a plain/ partner. substr(8) drops the 8
    // characters of "plotane/". The ratio is plotane time over plain time, so above 1 means
    // plotane is slower.
    return bench::RunAndTabulate(argc, argv, [](const bench::Seconds& seconds) {
        std::printf("\n%-24s %12s %12s %8s\n", "computation", "plotane", "plain", "ratio");
        for (const auto& [name, time] : seconds) {
            if (name.rfind("plotane/", 0) != 0) continue;
            const std::string base = name.substr(8);
            const auto plain = seconds.find("plain/" + base);
            if (plain == seconds.end()) continue;
            std::printf("%-24s %10.3g s %10.3g s %7.2fx\n", base.c_str(), time, plain->second,
                        time / plain->second);
        }
    });
}
