#include "plotane/document/simulations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace plotane::document {
namespace {

TEST(ResumerTirages, MeanDeviationAndQuantilesByTheirRanks) {
    const ResumeTirages six = ResumerTirages(std::vector<double>{1, 3, 4, 2, 2, 5});
    EXPECT_DOUBLE_EQ(six[0], 17.0 / 6);
    EXPECT_NEAR(six[1], 1.343709, 1e-6);

    // Minimum, D1, Q1, median, Q3, D9 and maximum of draws in no order:
    // whole numbers in a narrow range, as discrete laws give, and any others.
    std::vector<double> mille(1000);
    std::iota(mille.begin(), mille.end(), 1.0);
    std::shuffle(mille.begin(), mille.end(), std::mt19937(5));
    std::vector<double> demis = mille;
    for (double& x : demis) x /= 2;
    const struct {
        std::vector<double> tirages;
        std::array<double, 7> quantiles;
    } cases[] = {
        {{7}, {7, 7, 7, 7, 7, 7, 7}},
        {{4, 1, 3, 2}, {1, 1, 1, 2.5, 3, 4, 4}},
        {{1, 3, 4, 2, 2, 5}, {1, 1, 2, 2.5, 4, 5, 5}},
        {{9, -2, 7, 0.5, 3, 11, 4, -6, 8, 1, 5}, {-6, -2, 0.5, 4, 8, 9, 11}},
        {mille, {1, 100, 250, 500.5, 750, 900, 1000}},
        {demis, {0.5, 50, 125, 250.25, 375, 450, 500}},
        {{6, 6, 1, 6, 3, 1, 6, 6, 6, 6}, {1, 1, 3, 6, 6, 6, 6}},
        {{-4, 1e12, 3, -1e12, 0}, {-1e12, -1e12, -4, 0, 3, 1e12, 1e12}},
    };
    for (const auto& c : cases) {
        const ResumeTirages resume = ResumerTirages(c.tirages);
        for (std::size_t i = 0; i < c.quantiles.size(); ++i)
            EXPECT_EQ(resume[i + 2], c.quantiles[i]) << c.tirages.size() << " draws, value " << i;
    }
}

// The mean and deviation are those of the sums taken in the draws' order,
// whatever way the draws are summed: the file keeps their every digit.
TEST(ResumerTirages, MeanAndDeviationAreThoseOfTheSumsInOrder) {
    std::mt19937_64 random(11);
    std::vector<double> des(10007);
    for (double& x : des) x = double(random() % 6 + 1);
    std::vector<double> grands(1000);
    for (double& x : grands) x = 1e9 + double(random() % 6);
    std::vector<double> reels(1000);
    std::normal_distribution<double> normale(10, 3);
    for (double& x : reels) x = normale(random);
    for (const std::vector<double>* tirages : {&des, &grands, &reels}) {
        double somme = 0;
        double carres = 0;
        for (const double x : *tirages) {
            somme += x;
            carres += x * x;
        }
        const double n = static_cast<double>(tirages->size());
        const double moyenne = somme / n;
        const ResumeTirages resume = ResumerTirages(*tirages);
        EXPECT_EQ(resume[0], moyenne);
        EXPECT_EQ(resume[1], std::sqrt(carres / n - moyenne * moyenne));
    }
}

TEST(ResumerTirages, NoDrawsGiveZeros) {
    EXPECT_EQ(ResumerTirages(std::vector<double>{}), ResumeTirages{});
}

} // namespace
} // namespace plotane::document
