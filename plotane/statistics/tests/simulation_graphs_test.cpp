/*
 * Checks the helpers behind simulation graphs: bars for classes and for whole values, the model
 * probability of each law, and the automatic scale written into the frame from settings and a
 * result. Results are assembled by hand from draws and SortedSampleParameters instead of running a
 * simulation.
 */
#include "plotane/laws/discrete_laws.h"
#include "plotane/statistics/simulation_graphs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::statistics {
namespace {

TEST(ClassBars, MaximumFallsInTheLastClass) {
    const std::vector<double> values{0, 1, 2, 3, 4, 10};
    // Range 0 to 10 in 5 classes of width 2: each class holds its lower bound, and the maximum 10
    // goes into the last class, 8 to 10.
    const auto bars = ClassBars(values, 0, 10, 5);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0], (Bar{0, 2, 2}));
    EXPECT_EQ(bars[1].count, 2);
    EXPECT_EQ(bars[4], (Bar{8, 10, 1}));
    // Equal extremes: one class holds everything.
    const std::vector<double> same{3, 3, 3};
    EXPECT_EQ(ClassBars(same, 3, 3, 20).front().count, 3);
}

TEST(DiscreteBars, OneBarPerWholeValue) {
    const std::vector<double> values{1, 1, 3, 7};
    // One bar per whole value from 0 to 3, each 0.8 wide around its value; 7 lies outside and is
    // not counted.
    const auto bars = DiscreteBars(values, 0, 3);
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[1], (Bar{0.6, 1.4, 2}));
    EXPECT_EQ(bars[2].count, 0);
    EXPECT_EQ(bars[3].count, 1);
}

TEST(ModelProbability, MatchesTheLawsAndStaysFiniteForHugeRepetitions) {
    SimulationSettings binomial{.loi = Loi::Binomiale, .probabilite = 0.3, .repetitions = 12};
    for (int k = 0; k <= 12; ++k)
        EXPECT_NEAR(ModelProbability(binomial, k), laws::BinomialProbability(12, k, 0.3), 1e-12);
    binomial.repetitions = 1'000'000'000;
    // A billion repetitions at k = 300 million must still give a finite positive probability,
    // where factorials and powers taken alone would leave the double range.
    const double p = ModelProbability(binomial, 300'000'000);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_GT(p, 0);
    const SimulationSettings poisson{.loi = Loi::Poisson, .lambda = 2.5};
    EXPECT_NEAR(ModelProbability(poisson, 3), laws::PoissonProbability(3, 2.5), 1e-12);
    const SimulationSettings geometric{.loi = Loi::Geometrique, .probabilite = 0.25};
    // Trials are counted from 1 up to the first success: k = 3 is two failures then a success, and
    // k = 0 cannot happen.
    EXPECT_DOUBLE_EQ(ModelProbability(geometric, 3), 0.75 * 0.75 * 0.25);
    EXPECT_EQ(ModelProbability(geometric, 0), 0);
}

TEST(ApplyAutomaticScale, FitsTheRangeAndTheHighestBar) {
    SimulationSettings settings{
        .loi = Loi::UniformeContinue, .taille = 4, .nombre = 1, .minimum = 12, .maximum = 47};
    SimulationResult result{.taille = 4, .nombre = 1, .draws = {12.5, 20, 33, 46.5}};
    result.samples = {SortedSampleParameters(result.draws)};
    result.sortedDraws = result.draws;
    result.general = result.samples.front();
    frame::Repere repere;
    ApplyAutomaticScale(repere, settings, result, HistogrammeGeneral, 5);
    EXPECT_EQ(repere.UniteX, 10);
    EXPECT_EQ(repere.OrigineAxeX, 0); // (1 - 1) * 10
    // (180 - 20) mm for 4.65 units: c grows while 160 > 46.5 * (c + 1), up to c = 3.
    EXPECT_EQ(repere.LongueurUniteXMm, 30);
    EXPECT_EQ(repere.DistanceAxeOyMm, 20);
    // Both axes sit 20 mm from the left and bottom edges.
    EXPECT_EQ(repere.DistanceAxeOxMm, repere.HauteurMm - 20);
    EXPECT_EQ(repere.NomAxeOy, "Effectifs");
    EXPECT_TRUE(repere.AxesVisibles);
    // The highest of the five bars holds 1 value: UniteY 1, and c reaches 5, so 1/5 per 10 mm.
    EXPECT_DOUBLE_EQ(repere.UniteY, 0.2);
    EXPECT_EQ(repere.LongueurUniteYMm, 10);

    // A box shows only the x axis.
    ApplyAutomaticScale(repere, settings, result, BoiteGenerale, 5);
    EXPECT_FALSE(repere.AxesVisibles);
    EXPECT_TRUE(repere.AxeOxVisible);
    EXPECT_FALSE(repere.AxeOyVisible);
}

TEST(ApplyAutomaticScale, ARangeOfZeroStaysFinite) {
    SimulationSettings settings{.loi = Loi::Bernoulli, .taille = 3, .nombre = 1, .probabilite = 1};
    SimulationResult result{.taille = 3, .nombre = 1, .draws = {1, 1, 1}};
    result.samples = {SortedSampleParameters(result.draws)};
    result.general = result.samples.front();
    frame::Repere repere;
    // All three draws are 1, so the range is zero and the scale must not divide by it.
    ApplyAutomaticScale(repere, settings, result, GraphiquePoints, 20);
    EXPECT_TRUE(std::isfinite(repere.UniteX));
    EXPECT_GT(repere.UniteX, 0);
    EXPECT_TRUE(std::isfinite(repere.OrigineAxeX));
    EXPECT_EQ(repere.UniteY, 10);
}

} // namespace
} // namespace plotane::statistics
