/*
 * Checks the one-variable series parameters for discrete values and for classes, the refusals for
 * unusable input, and the text report built from the parameters. Get records a failure when the
 * outcome is a refusal before extracting the parameters, so a refusal fails the calling test.
 */
#include "plotane/statistics/series_parameters.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::statistics {
namespace {

SeriesParameters Get(const Outcome<SeriesParameters>& outcome) {
    EXPECT_TRUE(std::holds_alternative<SeriesParameters>(outcome));
    return std::get<SeriesParameters>(outcome);
}

TEST(DiscreteParameters, FourValuesOnceEach) {
    // Sorted, the series is 1, 2, 3, 4: the median lies halfway between 2 and 3, the quartiles and
    // deciles are values of the series, and the variance is (1 + 4 + 9 + 16) / 4 - 2.5^2 = 1.25.
    const auto p = Get(DiscreteParameters({{3, 1}, {1, 1}, {4, 1}, {2, 1}}));
    EXPECT_EQ(p.total, 4);
    EXPECT_DOUBLE_EQ(p.median, 2.5);
    EXPECT_EQ(p.firstQuartile, 1);
    EXPECT_EQ(p.thirdQuartile, 3);
    EXPECT_EQ(p.firstDecile, 1);
    EXPECT_EQ(p.ninthDecile, 4);
    EXPECT_DOUBLE_EQ(p.mean, 2.5);
    EXPECT_DOUBLE_EQ(p.standardDeviation, std::sqrt(1.25));
    EXPECT_EQ(p.minimum, 1);
    EXPECT_EQ(p.maximum, 4);
}

TEST(DiscreteParameters, ExtremesSkipZeroCountsAndCountsAreRounded) {
    // 2.6 counts as 3, 0.4 as 0; the value 100 with count 0 is no maximum.
    const auto p = Get(DiscreteParameters({{100, 0}, {5, 2.6}, {-7, 0.4}, {8, 1}}));
    EXPECT_EQ(p.total, 4);
    EXPECT_EQ(p.minimum, 5);
    EXPECT_EQ(p.maximum, 8);
    EXPECT_DOUBLE_EQ(p.mean, (5 * 3 + 8) / 4.0);
    // With rounded counts the series is 5, 5, 5, 8, so the median is 5.
    EXPECT_EQ(p.median, 5);
}

TEST(DiscreteParameters, EqualValuesInSeveralRowsCountTogether) {
    // The value 2 in two rows gives the series 1, 2, 2, 3, so the median and the third quartile
    // are both 2.
    const auto p = Get(DiscreteParameters({{2, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(p.median, 2);
    EXPECT_EQ(p.thirdQuartile, 2);
}

TEST(DiscreteParameters, ConstantSeriesHasZeroDeviationNotNaN) {
    // sum(x^2)/N - m^2 comes out slightly negative for such values.
    const auto p = Get(DiscreteParameters({{0.1, 3}, {0.1, 7}}));
    EXPECT_EQ(p.standardDeviation, 0);
    // A tiny negative variance is clamped to 0 rather than passed to sqrt.
    EXPECT_EQ(DeviationFromVariance(-1e-17), 0);
}

TEST(DiscreteParameters, RefusesNegativeCountsAndEmptyTotals) {
    // A negative count, counts that round to a total of 0, and no rows at all.
    EXPECT_TRUE(std::holds_alternative<Refusal>(DiscreteParameters({{1, -2}, {3, 5}})));
    EXPECT_TRUE(std::holds_alternative<Refusal>(DiscreteParameters({{1, 0}, {3, 0.2}})));
    EXPECT_TRUE(std::holds_alternative<Refusal>(DiscreteParameters({})));
}

TEST(ClassParameters, InterpolatesInsideTheClass) {
    const std::vector<ClassRow> rows{{0, 10, 5}, {10, 20, 15}};
    const auto p = Get(ClassParameters(rows));
    // Total 20: rank 10 falls in the second class after 5 values, giving 10 + 10 × 5 / 15; rank 2
    // falls in the first class, giving 4; the mean uses midpoints, (5 × 5 + 15 × 15) / 20 = 12.5.
    EXPECT_NEAR(p.median, 10 + 10 * (10 - 5) / 15.0, 1e-12);
    EXPECT_DOUBLE_EQ(p.mean, 12.5);
    EXPECT_DOUBLE_EQ(p.firstDecile, 0 + 10 * (2.0 - 0) / 5);
    // The extremes are the outer bounds of the classes.
    EXPECT_EQ(p.minimum, 0);
    EXPECT_EQ(p.maximum, 20);
    EXPECT_EQ(p.total, 20);
}

TEST(ClassParameters, RefusesEmptyOrReversedClasses) {
    const std::vector<ClassRow> flat{{0, 10, 5}, {10, 10, 3}};
    const auto outcome = ClassParameters(flat);
    ASSERT_TRUE(std::holds_alternative<Refusal>(outcome));
    // A class with equal bounds is refused, and the message names its row.
    EXPECT_NE(std::get<Refusal>(outcome).message.find("ligne 2"), std::string::npos);
    const std::vector<ClassRow> reversed{{10, 0, 5}};
    EXPECT_TRUE(std::holds_alternative<Refusal>(ClassParameters(reversed)));
}

TEST(OneVariableReport, LabelsAndTabs) {
    const auto lines = OneVariableReport("Notes", Get(DiscreteParameters({{12.5, 2}, {8, 1}})));
    // The title followed by ten labelled lines.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "Notes");
    // (12.5 × 2 + 8) / 3 = 11.
    EXPECT_EQ(lines[1], "Moyenne            :\t11");
    EXPECT_EQ(lines[3], "Effectif total     :\t3");
    EXPECT_EQ(lines[8], "Médiane            :\t12,5");
    // With no parameters the total still shows 0 while the other values are left blank.
    EXPECT_EQ(OneVariableReport("", std::nullopt)[3], "Effectif total     :\t0");
    EXPECT_EQ(OneVariableReport("", std::nullopt)[1], "Moyenne            :\t");
}

} // namespace
} // namespace plotane::statistics
