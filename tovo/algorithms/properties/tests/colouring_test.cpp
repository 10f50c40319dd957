/*
 * Checks the quick colouring routines: the pass-count estimate as a pure function of edge and
 * point counts, the first and second greedy variants on small nets, and the report that
 * RunQuickColouring builds from a colouring. Colourings come back indexed by point number with
 * slot 0 left as 0. Report tests compare whole line lists against HeaderLines plus the expected
 * body, and kFixedClock keeps the header stable.
 */
#include "tovo/algorithms/properties/quick_colouring.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// One row of the pass-count table: edge and point counts in, expected number of passes out.
struct PassesCase {
    int edges;
    int points;
    int passes;
};

class QuickColourTwoPasses : public ::testing::TestWithParam<PassesCase> {};

TEST_P(QuickColourTwoPasses, ClampAtZeroAndRoundHalvesToEven) {
    const auto& c = GetParam();
    EXPECT_EQ(QuickColouringTwoPasses(c.edges, c.points), c.passes);
}

INSTANTIATE_TEST_SUITE_P(Counts, QuickColourTwoPasses,
                         ::testing::Values(PassesCase{0, 1, 3}, // single point: sqrt(-3) taken as 0
                                           PassesCase{0, 200, 3},  // isolated points
                                           PassesCase{1, 2, 4},    // 3.5 rounds to 4
                                           PassesCase{2, 2, 4},    // 4.5 rounds to 4
                                           PassesCase{3, 3, 5},    // sqrt(13)/2 + 3 = 4.80
                                           PassesCase{10, 4, 7})); // sqrt(65)/2 + 3 = 7.03

TEST(QuickColouring, FirstTakesTheSmallestColourFreeAmongEarlierNeighbours) {
    // A path 1-3-2-4: 1 and 2 share colour 1, 3 takes 2, 4 takes 2.
    const auto net = MakeNet(NetType::UndirNet, 4, {{1, 3, 1}, {3, 2, 1}, {2, 4, 1}});
    // Points are taken in number order. Point 3 sees 1 and 2, both colour 1, so it gets 2; point 4
    // sees only 2 and also gets 2.
    EXPECT_THAT(QuickColouringOne(net), ElementsAre(0, 1, 1, 2, 2));
    // With variant 1 the report shows this same colouring, so its colour row reads 1 1 2 2 and it
    // draws one highlight per point.
    const auto result = RunQuickColouring(net, 1, kFixedClock);
    auto expected = HeaderLines("            Quick Coloration 1", net);
    for (const auto* line : {"    Number of Colors = 2",
                             "    Point`s Coloration :", "      Point      1    2    3    4",
                             "      Color      1    1    2    2", "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(result.lines, expected);
    EXPECT_EQ(result.highlights.size(), 4u);
}

TEST(QuickColouring, SecondGivesAProperColouringOfSinglePointsAndCrowns) {
    const auto single = MakeNet(NetType::UndirNet, 1, {});
    EXPECT_THAT(QuickColouringTwo(single), ElementsAre(0, 1));
    // Crown graph: greedy in number order would need four colours.
    const auto crown = MakeNet(NetType::UndirNet, 8,
                               {{1, 4, 1},
                                {1, 6, 1},
                                {1, 8, 1},
                                {3, 2, 1},
                                {3, 6, 1},
                                {3, 8, 1},
                                {5, 2, 1},
                                {5, 4, 1},
                                {5, 8, 1},
                                {7, 2, 1},
                                {7, 4, 1},
                                {7, 6, 1}});
    const auto colours = QuickColouringTwo(crown);
    // Checks that no arc joins two points of the same colour.
    for (int p = 1; p <= 8; ++p)
        for (const auto& arc : crown.Edges(p)) EXPECT_NE(colours[p], colours[arc.target]);
    // The crown's colour count is not pinned, so only the fixed prefix of the first body line is
    // compared.
    EXPECT_EQ(Body(RunQuickColouring(crown, 2, kFixedClock).lines).front().substr(0, 23),
              "    Number of Colors = ");
}

// Sixteen mutually joined points need sixteen colours, one more than the report can draw, so it
// gives a notice and no highlights.
TEST(QuickColouring, MoreThanFifteenColoursAreNotDrawn) {
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) edges.push_back({a, b, 1});
    const auto result = RunQuickColouring(MakeNet(NetType::UndirNet, 16, edges), 1, kFixedClock);
    EXPECT_EQ(result.notice, "Too mach colors (Number of Colors>15)!\r\nCannot show colorations!");
    EXPECT_TRUE(result.highlights.empty());
}

} // namespace
} // namespace tovo::algorithms::properties
