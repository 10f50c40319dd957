/*
 * Checks SimpsonIntegral against known integrals: exact on a cubic, close on sine and the
 * Gaussian, opposite sign with reversed bounds, the exact number of evaluations for the default
 * 100 panels, and nullopt when a node is undefined or the result overflows.
 */
#include "plotane/numeric/simpson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace plotane::numeric {
namespace {

// Wraps a plain value in the optional that SimpsonIntegral expects from f.
std::optional<double> Defined(double v) {
    return v;
}

TEST(SimpsonIntegral, IsExactOnCubicsAndAccurateOnSmoothFunctions) {
    const auto cube = [](double x) { return Defined(x * x * x - 2 * x + 1); };
    // x^4/4 - x^2 + x from -1 to 2: 4 - 4 + 2 - (1/4 - 1 - 1) = 15/4.
    EXPECT_NEAR(*SimpsonIntegral(cube, 2, -1), 3.75, 1e-13);
    const auto sine = [](double x) { return Defined(std::sin(x)); };
    EXPECT_NEAR(*SimpsonIntegral(sine, std::numbers::pi, 0), 2.0, 1e-9);
    const auto gauss = [](double x) { return Defined(std::exp(-x * x / 2)); };
    EXPECT_NEAR(*SimpsonIntegral(gauss, 8, -8), std::sqrt(2 * std::numbers::pi), 1e-9);
}

TEST(SimpsonIntegral, ReversedBoundsGiveTheOppositeValue) {
    const auto square = [](double x) { return Defined(x * x); };
    EXPECT_NEAR(*SimpsonIntegral(square, 1, 0), 1.0 / 3, 1e-15);
    EXPECT_NEAR(*SimpsonIntegral(square, 0, 1), -1.0 / 3, 1e-15);
    EXPECT_EQ(*SimpsonIntegral(square, 1, 1), 0.0);
}

TEST(SimpsonIntegral, UsesTheEndsTheMidpointsAndTheInteriorNodes) {
    int calls = 0;
    const auto counted = [&calls](double) {
        ++calls;
        return Defined(1);
    };
    EXPECT_NEAR(*SimpsonIntegral(counted, 3, 1), 2.0, 1e-14);
    // 2 end points, 100 panel midpoints and 99 interior nodes; the integral of 1 over [1, 3] is 2.
    EXPECT_EQ(calls, 2 + 100 + 99);
}

TEST(SimpsonIntegral, AnUndefinedNodeLeavesTheIntegralUndefined) {
    const auto logarithm = [](double x) -> std::optional<double> {
        if (x <= 0) return std::nullopt;
        return std::log(x);
    };
    // log is undefined at the lower bound 0, so the whole integral is nullopt; on [1, 2] every
    // node is defined.
    EXPECT_FALSE(SimpsonIntegral(logarithm, 1, 0));
    EXPECT_TRUE(SimpsonIntegral(logarithm, 2, 1));
    const auto huge = [](double x) { return Defined(x < 0 ? -1e308 : 1e308); };
    // 4 × 1e308 already exceeds the double range, so the weighted sum is not finite and the result
    // is rejected.
    EXPECT_FALSE(SimpsonIntegral(huge, 1, -1));
}

} // namespace
} // namespace plotane::numeric
