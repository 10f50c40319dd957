/*
 * Tests how simulation settings are read from text fields, the rank rules for quartiles and
 * deciles, seeded simulation runs, the value sort, stopping through the progress callback, and
 * whether the generated draws follow their laws. Read, Refused and RunWith wrap the reader's
 * Outcome and the runner's optional result, so a failing test reports the refusal message. Each
 * run draws from a SeededSource with a fixed seed, so the same settings give the same draws. The
 * law tests use a chi-square bound and moment tolerances that a correct generator passes.
 */
#include "plotane/laws/discrete_laws.h"
#include "plotane/statistics/simulation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

namespace plotane::statistics {
namespace {

// Records the refusal message as a non-fatal failure first. On a refusal, std::get then throws
// std::bad_variant_access, which ends the test.
SimulationSettings Read(const SimulationFields& fields) {
    const auto outcome = ReadSimulationSettings(fields);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) ADD_FAILURE() << refusal->message;
    return std::get<SimulationSettings>(outcome);
}

// Gives the refusal message, or an empty string when the fields are accepted, so tests can check
// either with empty() or with find().
std::string Refused(const SimulationFields& fields) {
    const auto outcome = ReadSimulationSettings(fields);
    return std::holds_alternative<Refusal>(outcome) ? std::get<Refusal>(outcome).message : "";
}

// The seed defaults to 42. The runner gets an empty progress callback.
SimulationResult RunWith(const SimulationSettings& settings, std::uint64_t seed = 42) {
    SeededSource source(seed);
    auto result = RunSimulation(settings, source, {});
    EXPECT_TRUE(result);
    return *result;
}

TEST(ReadSimulationSettings, RefusesWhatWouldNeverEndOrOverflow) {
    // 500001 samples of 20 draws make 10000020 draws, just over the limit. In the next check each
    // count is 2^32, so the product is 2^64, which does not fit in a 64-bit unsigned integer, yet
    // the message must show it exactly.
    EXPECT_EQ(Refused({.taille = "20", .nombre = "500001"}),
              "Le nombre de tirages est limité à 10 millions.\nVous avez demandé 500001 "
              "échantillons de 20 tirages chacun, soit 10000020 tirages ...");
    // The product of two large counts is computed without overflow.
    EXPECT_NE(
        Refused({.taille = "4294967296", .nombre = "4294967296"}).find("18446744073709551616"),
        std::string::npos);
    // 500000 samples of 20 make exactly 10 million draws, which is accepted, so the limit is
    // inclusive.
    EXPECT_TRUE(Refused({.taille = "20", .nombre = "500000"}).empty());
    // Each case sets one field and leaves the rest at their defaults; the text is a fragment the
    // refusal must contain. Decimals use a comma, as in "1,5". A non-number such as "abc" gets the
    // range message, and lambda is refused at 0 as well as below it.
    const std::pair<SimulationFields, const char*> refused[] = {
        {{.loi = Loi::Geometrique, .probabilite = "0"}, "strictement positive"},
        {{.loi = Loi::Geometrique, .probabilite = "1,5"}, "[0;1]"},
        {{.loi = Loi::Bernoulli, .probabilite = "abc"}, "[0;1]"},
        {{.loi = Loi::Poisson, .lambda = "-1"}, "lambda"},
        {{.loi = Loi::Poisson, .lambda = "0"}, "lambda"},
        {{.loi = Loi::Normale, .ecartType = "0"}, "écart type"},
        {{.loi = Loi::Normale, .moyenne = "m"}, "moyenne"},
        {{.loi = Loi::Binomiale, .repetitions = "0"}, "répétitions"},
        {{.loi = Loi::Binomiale, .repetitions = "2,5"}, "répétitions"},
        {{.loi = Loi::UniformeDiscrete, .minimum = "1,5"}, "nombres entiers"},
        {{.loi = Loi::UniformeContinue, .minimum = "7", .maximum = "2"}, "inférieur"},
        {{.taille = "0"}, "taille"},
        {{.nombre = "-3"}, "nombre d'échantillons"},
    };
    // The fragment is streamed on failure so the case that went wrong can be told apart.
    for (const auto& [fields, part] : refused)
        EXPECT_NE(Refused(fields).find(part), std::string::npos) << part;
}

// The results follow these rules: a quartile or decile is the value at rank ceil(n·f), and the
// median averages the two middle values when n is even. For n = 4: Q1 is at rank ceil(1) = 1, Q3
// at ceil(3) = 3, D1 at ceil(0.4) = 1, D9 at ceil(3.6) = 4, and the median is (2+3)/2 = 2.5.
TEST(SortedSampleParameters, RankRules) {
    const std::vector<double> four{1, 2, 3, 4};
    const SeriesParameters p = SortedSampleParameters(four);
    EXPECT_EQ(p.firstQuartile, 1);
    EXPECT_EQ(p.median, 2.5);
    EXPECT_EQ(p.thirdQuartile, 3);
    EXPECT_EQ(p.firstDecile, 1);
    EXPECT_EQ(p.ninthDecile, 4);
    const std::vector<double> eleven{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const SeriesParameters q = SortedSampleParameters(eleven);
    EXPECT_EQ(q.firstQuartile, 3); // ceil(11/4)
    EXPECT_EQ(q.thirdQuartile, 9); // ceil(33/4)
    // For n = 11: D1 is at rank ceil(1.1) = 2, D9 at ceil(9.9) = 10, and the median is the value
    // at rank 6.
    EXPECT_EQ(q.firstDecile, 2);
    EXPECT_EQ(q.ninthDecile, 10);
    EXPECT_EQ(q.median, 6);
}

// With the default bounds, the discrete uniform draws are whole numbers from 1 to 6. Three samples
// of five draws give a total of 15.
TEST(RunSimulation, FixedSeedGivesFixedDraws) {
    const auto settings = Read({.loi = Loi::UniformeDiscrete, .taille = "5", .nombre = "3"});
    const SimulationResult a = RunWith(settings, 7);
    const SimulationResult b = RunWith(settings, 7);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_NE(a.draws, RunWith(settings, 8).draws);
    ASSERT_EQ(a.samples.size(), 3u);
    EXPECT_EQ(a.general.total, 15);
    for (double v : a.draws) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 6);
        EXPECT_EQ(v, std::floor(v));
    }
}

TEST(RunSimulation, BernoulliWithCertainSuccess) {
    const auto result =
        RunWith(Read({.loi = Loi::Bernoulli, .taille = "50", .nombre = "4", .probabilite = "1"}));
    // A success probability of 1 makes every draw a 1.
    for (double v : result.draws) EXPECT_EQ(v, 1);
}

TEST(RunSimulation, SortedSamplesAreKeptInOrder) {
    SeededSource source(3);
    // The trailing true asks for sorted samples. Both each sample read through Sample(j) and the
    // pooled sortedDraws must be in ascending order.
    const auto result = RunSimulation(
        Read({.loi = Loi::UniformeContinue, .taille = "30", .nombre = "2"}), source, {}, true);
    ASSERT_TRUE(result);
    for (long long j = 0; j < 2; ++j) {
        const auto sample = result->Sample(j);
        EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
    }
    EXPECT_TRUE(std::is_sorted(result->sortedDraws.begin(), result->sortedDraws.end()));
}

// Whether counted by value or sorted, the result holds the very values of a
// full sort, bit for bit (so -0 stays -0 and never becomes 0).
TEST(SortValues, GivesTheBitsOfAFullSort) {
    const double wide = 9007199254740992.0;
    const std::vector<std::vector<double>> cases = {
        {},
        {4},
        {3, 1, 6, 6, 2, 1, 5, 4, 3, 6},                  // dice
        {-2, 7, -50, 0, 50, 0, -1},                      // negative whole numbers and zero
        {2, -0.0, 1, 0, -0.0, 3},                        // -0 among whole numbers
        {1e9 + 3, 1e9, 1e9 + 1, 1e9},                    // large, narrow range
        {0, 1e6, 3, 2},                                  // range far wider than the count
        {-wide, wide, 0},                                // the ends of the exact integers
        {2.5, 1, 3, 0.1, 1},                             // fractions
        {1, std::numeric_limits<double>::infinity(), 0}, // not finite
    };
    for (const auto& values : cases) {
        std::vector<double> expected = values;
        std::sort(expected.begin(), expected.end());
        std::vector<double> sorted = values;
        SortValues(sorted);
        ASSERT_EQ(sorted.size(), expected.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            // The bit patterns are compared because -0.0 == 0.0 holds for doubles, so a plain
            // equality check would miss a sign that changed.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(sorted[i]),
                      std::bit_cast<std::uint64_t>(expected[i]))
                << "value " << i << " of a case of " << values.size();
        }
    }
}

TEST(RunSimulation, StopsWhenAskedAndReportsProgress) {
    SeededSource source(1);
    // A geometric law with a tiny p: each value takes about a million uniform draws.
    const auto settings =
        Read({.loi = Loi::Geometrique, .taille = "10", .nombre = "10", .probabilite = "0,000001"});
    int calls = 0;
    const auto result = RunSimulation(settings, source, [&](double progress) {
        EXPECT_GE(progress, 0);
        EXPECT_LE(progress, 1);
        // The callback returns false on its 50th call. An empty result, together with exactly 50
        // calls, shows the run stops at once and calls back no more.
        return ++calls < 50;
    });
    EXPECT_FALSE(result);
    EXPECT_EQ(calls, 50);
}

// Pearson's statistic of observed counts against a law; the bound is far in
// the tail (p < 1e-6 for these degrees of freedom), so a correct generator passes.
double ChiSquare(const std::map<long long, long long>& observed, double total,
                 const std::function<double(long long)>& probability, long long from,
                 long long to) {
    // Sums (o - e)² / e over every k from `from` to `to`. A k that was never drawn counts as o =
    // 0, and draws outside the range are ignored. For the uniform case, e = 200000 / 6 ≈ 33333.3
    // for each k.
    double chi = 0;
    for (long long k = from; k <= to; ++k) {
        const double expected = total * probability(k);
        const double o = observed.contains(k) ? double(observed.at(k)) : 0.0;
        chi += (o - expected) * (o - expected) / expected;
    }
    return chi;
}

TEST(RunSimulation, FrequenciesFollowTheLaws) {
    struct Case {
        SimulationFields fields;
        std::function<double(long long)> probability;
        long long from, to;
    };
    // Each case gives the law's fields, its exact probability for each k and the range of k to
    // check. The geometric tail beyond 10 is left out of the sum.
    const Case cases[] = {
        {{.loi = Loi::UniformeDiscrete, .minimum = "-2", .maximum = "3"},
         [](long long) { return 1 / 6.0; },
         -2,
         3},
        {{.loi = Loi::Binomiale, .probabilite = "0,3", .repetitions = "8"},
         [](long long k) { return laws::BinomialProbability(8, int(k), 0.3); },
         0,
         8},
        {{.loi = Loi::Poisson, .lambda = "2,5"},
         [](long long k) { return laws::PoissonProbability(int(k), 2.5); },
         0,
         9},
        {{.loi = Loi::Geometrique, .probabilite = "0,4"},
         [](long long k) { return std::pow(0.6, double(k - 1)) * 0.4; },
         1,
         10},
    };
    for (const Case& c : cases) {
        SimulationFields fields = c.fields;
        fields.taille = "1000";
        fields.nombre = "200";
        // 1000 draws in each of 200 samples make 200000 draws, the total passed to ChiSquare
        // below.
        const SimulationResult result = RunWith(Read(fields), 2024);
        std::map<long long, long long> counts;
        // llround maps each draw to an integer key, so discrete values stored as doubles are
        // grouped exactly.
        for (double v : result.draws) ++counts[std::llround(v)];
        const double chi = ChiSquare(counts, 200000, c.probability, c.from, c.to);
        EXPECT_LT(chi, 60) << int(c.fields.loi);
    }
}

TEST(RunSimulation, NormalAndUniformMoments) {
    const auto normal = RunWith(Read({.loi = Loi::Normale,
                                      .taille = "1000",
                                      .nombre = "200",
                                      .moyenne = "10",
                                      .ecartType = "2"}));
    EXPECT_NEAR(normal.general.mean, 10, 0.03);
    EXPECT_NEAR(normal.general.standardDeviation, 2, 0.03);
    EXPECT_NEAR(normal.general.median, 10, 0.03);
    // For a normal law, the interquartile range is about 1.34898 σ. With σ = 2 that is about
    // 2.698.
    EXPECT_NEAR(normal.general.thirdQuartile - normal.general.firstQuartile, 2 * 1.34898, 0.05);
    const auto uniform = RunWith(Read({.loi = Loi::UniformeContinue,
                                       .taille = "1000",
                                       .nombre = "100",
                                       .minimum = "-1",
                                       .maximum = "3"}));
    // For a uniform law on [-1;3), the maximum stays strictly below 3 and the mean is (−1 + 3) / 2
    // = 1.
    EXPECT_GE(uniform.general.minimum, -1);
    EXPECT_LT(uniform.general.maximum, 3);
    EXPECT_NEAR(uniform.general.mean, 1, 0.03);
}

TEST(DrawText, WholeNumbersForDiscreteModels) {
    // Discrete laws are written as whole numbers. A continuous law uses a comma as the decimal
    // separator.
    EXPECT_EQ(DrawText(3, Loi::Poisson), "3");
    EXPECT_EQ(DrawText(-2, Loi::UniformeDiscrete), "-2");
    EXPECT_EQ(DrawText(0.25, Loi::Normale), "0,25");
}

} // namespace
} // namespace plotane::statistics
