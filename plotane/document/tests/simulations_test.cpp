#include "plotane/document/simulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace plotane::document {
namespace {

TEST(ResumerTirages, MeanDeviationAndQuantilesByTheirRanks) {
    const ResumeTirages six = ResumerTirages({1, 3, 4, 2, 2, 5});
    EXPECT_DOUBLE_EQ(six[0], 17.0 / 6);
    EXPECT_NEAR(six[1], 1.343709, 1e-6);

    // Minimum, D1, Q1, median, Q3, D9 and maximum of draws in no order.
    std::vector<double> mille(1000);
    std::iota(mille.begin(), mille.end(), 1.0);
    std::shuffle(mille.begin(), mille.end(), std::mt19937(5));
    const struct {
        std::vector<double> tirages;
        std::array<double, 7> quantiles;
    } cases[] = {
        {{7}, {7, 7, 7, 7, 7, 7, 7}},
        {{4, 1, 3, 2}, {1, 1, 1, 2.5, 3, 4, 4}},
        {{1, 3, 4, 2, 2, 5}, {1, 1, 2, 2.5, 4, 5, 5}},
        {{9, -2, 7, 0.5, 3, 11, 4, -6, 8, 1, 5}, {-6, -2, 0.5, 4, 8, 9, 11}},
        {mille, {1, 100, 250, 500.5, 750, 900, 1000}},
    };
    for (const auto& c : cases) {
        const ResumeTirages resume = ResumerTirages(c.tirages);
        for (std::size_t i = 0; i < c.quantiles.size(); ++i)
            EXPECT_EQ(resume[i + 2], c.quantiles[i]) << c.tirages.size() << " draws, value " << i;
    }
}

TEST(ResumerTirages, NoDrawsGiveZeros) {
    EXPECT_EQ(ResumerTirages({}), ResumeTirages{});
}

} // namespace
} // namespace plotane::document
