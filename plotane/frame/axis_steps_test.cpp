/*
 * Checks the three step generators declared alongside: linear values with open and closed ends and
 * bounds on k, a bounded result when adding the step no longer moves a huge origin, and decade and
 * logarithmic grid values. kAnyK is passed wherever k should not limit the result.
 */
#include "plotane/frame/axis_steps.h"

#include <gtest/gtest.h>

#include <chrono>

namespace plotane::frame {
namespace {

TEST(AxisSteps, LinearValuesInsideTheInterval) {
    // The interval is open at both ends, so -3 and 3 are left out although both are whole steps
    // from the origin.
    EXPECT_EQ(LinearSteps(0, 1, {-3, 3}, -kAnyK, kAnyK, 100),
              (std::vector<double>{-2, -1, 0, 1, 2}));
    // Closed ends let 3 in, and kFirst = 1 drops 0 and every negative value.
    EXPECT_EQ(LinearSteps(0, 1, {-3, 3, true, true}, 1, kAnyK, 100),
              (std::vector<double>{1, 2, 3}));
    // With origin 0.5 and step 2, k = -1 gives -1.5 and k = -2 gives -3.5, which is outside; kLast
    // = -1 excludes 0.5 and 2.5.
    EXPECT_EQ(LinearSteps(0.5, 2, {-3, 3}, -kAnyK, -1, 100), (std::vector<double>{-1.5}));
    // A zero or negative step gives no values at all.
    EXPECT_TRUE(LinearSteps(0, 0, {-3, 3}, -kAnyK, kAnyK, 100).empty());
    EXPECT_TRUE(LinearSteps(0, -1, {-3, 3}, -kAnyK, kAnyK, 100).empty());
}

TEST(AxisSteps, HugeOriginWithTinyStepStaysBounded) {
    // Adding the step no longer changes the origin: a walk from the origin
    // would never reach the end.
    const double origin = 1e300;
    const auto values =
        LinearSteps(origin, 1e-300, {origin - 1e285, origin + 1e285}, -kAnyK, kAnyK, 40);
    EXPECT_LE(values.size(), 40u);
    // Near 1e15 the spacing between doubles is 0.125, so a step of 1e-6 is lost when added.
    const auto fine = LinearSteps(1e15, 1e-6, {1e15 - 9e-6, 1e15 + 9e-6}, -kAnyK, kAnyK, 40);
    EXPECT_LE(fine.size(), 40u);
}

TEST(AxisSteps, DecadesAndLogarithmicGridLines) {
    EXPECT_EQ(DecadeSteps(1, {0.05, 500}, -kAnyK, kAnyK, 100),
              (std::vector<double>{0.1, 1, 10, 100}));
    EXPECT_EQ(DecadeSteps(2, {0.05, 500}, 1, kAnyK, 100), (std::vector<double>{20, 200}));
    // Origin 0 gives 0 for every k, which is never inside this interval.
    EXPECT_TRUE(DecadeSteps(0, {0.05, 500}, -kAnyK, kAnyK, 100).empty());
    const auto grid = LogGridSteps(1, {0.5, 30}, 100);
    // The open ends exclude 0.5 and 30, so the grid runs from 0.6 up to 20.
    const std::vector<double> expected{0.6, 0.7, 0.8, 0.9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20};
    ASSERT_EQ(grid.size(), expected.size());
    // Values such as 0.6 are not exact in binary, so they are compared within a tolerance.
    for (std::size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(grid[i], expected[i], 1e-12);
}

} // namespace
} // namespace plotane::frame
