/*
 * Checks the numeric side of the laws: the binomial and Poisson tables and the sums of their
 * selected cells, the Simpson normal cumulative and its inversions, the normal dialog's results,
 * and the two chart frames. Numbers are compared as the comma-decimal texts the tables show. They
 * are read back with ParseCellNumber where a tolerance is needed.
 */
#include "platform/grid/cell_table.h"
#include "plotane/laws/discrete_laws.h"
#include "plotane/laws/law_frames.h"
#include "plotane/laws/normal_law.h"
#include "plotane/laws/normal_results.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::laws {
namespace {

TEST(BinomialTable, ShowsEightDigitsAndSumsTheShownCells) {
    // Inferieur with k = 10 counts every value of n = 10, so the sum covers the whole table.
    const auto table = BinomialTable(10, 0.5, {.calcul = Calcul::Inferieur, .k = 10});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->probabilities.size(), 11u);
    EXPECT_EQ(table->probabilities[5], "0,24609375");
    // The eleven rounded cells add up to 1.000000011, shown as 1.
    EXPECT_EQ(table->sum, "1");
}

TEST(BinomialTable, IntervalOfOneValueIsThatValue) {
    const Selection interval{.calcul = Calcul::Intervalle, .a = 3, .b = 3};
    const auto table = BinomialTable(10, 0.3, interval);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->sum, table->probabilities[3]);
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(interval.Counts(k), k == 3);
}

TEST(BinomialTable, RefusesParametersOutsideTheLaw) {
    // These are refused: p equal to 0 or 1 or outside [0, 1], n of 0 or 101, and a NaN p.
    for (const auto& [n, p] : {std::pair{10, 0.0},
                               {10, 1.0},
                               {10, -0.2},
                               {10, 1.5},
                               {0, 0.5},
                               {101, 0.5},
                               {10, std::nan("")}})
        EXPECT_FALSE(BinomialTable(n, p, {})) << n << " " << p;
}

TEST(PoissonTable, StopsAtTheFirstNegligibleProbabilityPastTheMode) {
    // For lambda 1, p(X = 9) = e^-1 / 9! ≈ 1.0138e-6 is still above 1e-6, while p(X = 10) ≈
    // 1.0138e-7 is below it. The table therefore ends at k = 10.
    const auto table = PoissonTable(1, {.calcul = Calcul::Superieur, .k = 0});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->probabilities.size(), 11u); // k = 0 ... 10
    EXPECT_NEAR(*platform::ParseCellNumber(table->probabilities[9]), 1.0138e-6, 1e-9);
    EXPECT_EQ(table->sum, "1");
}

TEST(PoissonTable, LargeLambdaStillTabulatesItsBulk) {
    // At lambda = 14, p(X = 0) is below 1e-6 already: the table must not end there.
    const auto table = PoissonTable(14, {.calcul = Calcul::Egal, .k = 14});
    ASSERT_TRUE(table);
    EXPECT_GT(table->probabilities.size(), 30u);
    // Egal with k = 14 sums only the single cell of k = 14.
    EXPECT_NEAR(*platform::ParseCellNumber(table->sum), PoissonProbability(14, 14), 1e-8);
}

TEST(PoissonTable, RefusesLambdaOutsideItsRange) {
    // Zero, negative values, 15 and above, and NaN are refused, while 1 and 14 are accepted in the
    // tests above.
    for (double lambda : {0.0, -1.0, 15.0, 40.0, std::nan("")})
        EXPECT_FALSE(PoissonTable(lambda, {}));
}

TEST(SumSelectedCells, StopsOnACellThatIsNotANumber) {
    // Inferieur with k = 1 needs both cells and fails on "abc". Egal with k = 0 reads only the
    // first cell and gives 0.5.
    EXPECT_FALSE(SumSelectedCells({"0,5", "abc"}, {.calcul = Calcul::Inferieur, .k = 1}));
    EXPECT_EQ(SumSelectedCells({"0,5", "abc"}, {.calcul = Calcul::Egal, .k = 0}), 0.5);
}

TEST(NormalCdf, SimpsonValueAndClampedTails) {
    // The text is 0,975001 and not the exact 0.9750021: this is the 20-panel Simpson sum written
    // with 6 significant digits.
    EXPECT_EQ(NormalText(NormalCdf(1.96, 1, 0)), "0,975001");
    // -5.0001 is just below mu - 5 sigma, so the cumulative is clamped to 0.
    EXPECT_EQ(NormalCdf(-5.0001, 1, 0), 0);
    EXPECT_EQ(NormalCdf(-1e6, 2, 3), 0);
    EXPECT_EQ(NormalCdf(1e6, 2, 3), 1);
    for (double x = -6; x <= 6; x += 0.25) {
        const double p = NormalCdf(x, 1, 0);
        EXPECT_GE(p, 0) << x;
        EXPECT_LE(p, 1) << x;
    }
    EXPECT_TRUE(std::isnan(NormalCdf(0, 0, 0)));
    EXPECT_TRUE(std::isnan(NormalCdf(0, -1, 0)));
}

TEST(NormalQuantile, InvertsTheCdfAndEndsForHugeMeans) {
    EXPECT_NEAR(NormalQuantile(0.975, 1, 0), 1.96, 1e-3);
    EXPECT_NEAR(NormalQuantile(0.5, 3, 10), 10, 1e-5);
    // The interval can never be 1e-6 wide around 1e15: the midpoint test ends it.
    EXPECT_NEAR(NormalQuantile(0.5, 1, 1e15), 1e15, 1);
    EXPECT_NEAR(NormalQuantile(0.9, 1e-3, -1e12), -1e12, 1);
}

TEST(NormalResults, ConfidenceIntervalAndSearchForA) {
    NormalInputs confidence{
        .moyenne = "100", .sigma = "15", .degre = 950, .calcul = CalculNormal::IntervalleConfiance};
    const auto interval = ComputeNormalResults(confidence);
    ASSERT_TRUE(interval);
    // Degre 950 is 95 %, written as 0,95. A half-width of about 1.96 × 15 ≈ 29.4 around 100 gives
    // the interval.
    EXPECT_EQ(interval->resultat, "0,95");
    EXPECT_EQ(interval->resultatConfiance, "[70,6003 ; 129,4]");

    // "0.5" with a point is read as well. p = 0.5 searches a half-width for level 0, so a comes
    // out as the mean 7,5.
    NormalInputs search{.moyenne = "7,5", .prob = "0.5", .calcul = CalculNormal::Equation};
    const auto found = ComputeNormalResults(search);
    ASSERT_TRUE(found && found->a);
    EXPECT_EQ(*found->a, "7,5");
    search.prob = "0,975";
    // p = 0.975 is above 0.5, so a is mu plus the half-width for level (0.975 - 0.5) × 2 = 0.95.
    EXPECT_EQ(*ComputeNormalResults(search)->a, NormalText(7.5 + NormalHalfWidth(0.95, 1, 7.5)));
}

TEST(NormalResults, TheThreeProbabilities) {
    NormalInputs in{.a = "-1", .b = "1"};
    in.calcul = CalculNormal::Inferieur;
    EXPECT_EQ(ComputeNormalResults(in)->resultat, NormalText(NormalCdf(-1, 1, 0)));
    in.calcul = CalculNormal::Superieur;
    EXPECT_EQ(ComputeNormalResults(in)->resultat, NormalText(1 - NormalCdf(-1, 1, 0)));
    in.calcul = CalculNormal::Intervalle;
    EXPECT_EQ(ComputeNormalResults(in)->resultat,
              NormalText(NormalCdf(1, 1, 0) - NormalCdf(-1, 1, 0)));
    EXPECT_NEAR(*platform::ParseCellNumber(ComputeNormalResults(in)->resultat), 0.682689, 3e-6);
}

TEST(NormalResults, AFieldThatIsNotANumberZeroesItAndTheFollowingOnes) {
    // "abc" for the mean leaves mu, sigma, a, b and p at 0: sigma 0 changes nothing.
    EXPECT_FALSE(ComputeNormalResults({.moyenne = "abc"}));
    EXPECT_FALSE(ComputeNormalResults({.sigma = "-2"}));
    // NormalInputError refuses a sigma of 0 and an unreadable mean, and accepts both comma and
    // point decimals.
    EXPECT_TRUE(NormalInputError({.sigma = "0"}));
    EXPECT_TRUE(NormalInputError({.moyenne = "x"}));
    EXPECT_FALSE(NormalInputError({.moyenne = "-3,5", .sigma = "0.2"}));
}

} // namespace
} // namespace plotane::laws

namespace plotane::laws {
namespace {

TEST(LawFrames, HistogramAndGaussCurve) {
    frame::Repere repere;
    ApplyDiscreteLawFrame(repere);
    EXPECT_EQ(repere.UniteY, 0.05);
    EXPECT_EQ(repere.DistanceAxeOyMm, 20);
    EXPECT_EQ(repere.DistanceAxeOxMm, 100);
    EXPECT_EQ(repere.OrigineAxeX, -1);

    // sigma = 15: peak 0.0266, ln/ln5 = -2.25 -> r1 = -2, y unit 5^-3; ln 15 / ln 5 = 1.68 -> x
    // unit 25.
    ApplyNormalLawFrame(repere, 100, 15);
    EXPECT_DOUBLE_EQ(repere.UniteY, 1.0 / 125);
    EXPECT_DOUBLE_EQ(repere.UniteX, 25);
    EXPECT_EQ(repere.OrigineAxeX, 100);
    const frame::Repere before = repere;
    ApplyNormalLawFrame(repere, 0, 0);
    EXPECT_EQ(repere.UniteX, before.UniteX);
}

} // namespace
} // namespace plotane::laws
