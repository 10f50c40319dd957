/*
 * Checks the low-link search for cut points, bridges and blocks on undirected neighbour lists, and
 * the cut point and bridge reports built on it. Each table case runs through both FindBlocks and
 * FindCutPointsAndBridges, which must agree. Cut points come back in ascending order, and bridges
 * come back as pairs with the smaller point first. Report tests cover the listing format, the
 * counter, point and arc highlights, and the trivial-network warning.
 */
#include "tovo/algorithms/properties/cut_points.h"
#include "tovo/algorithms/properties/low_link.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;
using Bridge = std::pair<int, int>;

// A named network with its expected cut points and bridges, both sorted.
struct LowLinkCase {
    const char* name;
    int points;
    std::vector<EdgeSpec> edges;
    std::vector<int> cutPoints;
    std::vector<Bridge> bridges;
};

class LowLinkCases : public ::testing::TestWithParam<LowLinkCase> {};

TEST_P(LowLinkCases, FindCutPointsAndBridges) {
    const auto& c = GetParam();
    const auto net = MakeNet(NetType::UndirNet, c.points, c.edges);
    const auto found = FindBlocks(UndirectedNeighbours(net));
    EXPECT_EQ(found.cutPoints, c.cutPoints);
    EXPECT_EQ(found.bridges, c.bridges);
}

TEST_P(LowLinkCases, FindTheSameWithoutCollectingBlocks) {
    const auto& c = GetParam();
    const auto found = FindCutPointsAndBridges(
        UndirectedNeighbours(MakeNet(NetType::UndirNet, c.points, c.edges)));
    EXPECT_EQ(found.cutPoints, c.cutPoints);
    EXPECT_EQ(found.bridges, c.bridges);
}

INSTANTIATE_TEST_SUITE_P(
    Networks, LowLinkCases,
    ::testing::Values(
        LowLinkCase{"path", 3, {{1, 2, 1}, {2, 3, 1}}, {2}, {{1, 2}, {2, 3}}},
        LowLinkCase{"triangle", 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}, {}, {}},
        // The edge to the parent must not count as a way back: the pendant edge is a bridge.
        LowLinkCase{"triangle with tail",
                    5,
                    {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}, {4, 5, 1}},
                    {3, 4},
                    {{3, 4}, {4, 5}}},
        LowLinkCase{"two triangles sharing point 3",
                    5,
                    {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}, {4, 5, 1}, {5, 3, 1}},
                    {3},
                    {}},
        // Listed in ascending order whatever the search meets first.
        LowLinkCase{"star from 5 and a separate edge",
                    7,
                    {{5, 4, 1}, {5, 1, 1}, {5, 3, 1}, {6, 7, 1}},
                    {5},
                    {{1, 5}, {3, 5}, {4, 5}, {6, 7}}}),
    [](const auto& info) {
        // Test names allow only letters, digits and underscores, so every other character becomes
        // '_'; for example "triangle with tail" gives "triangle_with_tail".
        std::string name = info.param.name;
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Point 3 joins the two triangles, and point 6 has no edges yet still forms a block of its own.
TEST(LowLink, BlocksOfABowTieAndAnIsolatedPoint) {
    const auto net = MakeNet(NetType::UndirNet, 6,
                             {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {3, 4, 1}, {4, 5, 1}, {5, 3, 1}});
    auto blocks = FindBlocks(UndirectedNeighbours(net)).blocks;
    // The test does not rely on the order the blocks come back in, so they are sorted before
    // matching.
    std::sort(blocks.begin(), blocks.end());
    EXPECT_THAT(blocks, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(3, 4, 5), ElementsAre(6)));
}

TEST(CutPointsReport, PathListsPointTwoAndBothBridges) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    const auto cut = RunCutPoints(net, kFixedClock);
    auto expected = HeaderLines("            CutPoints of the Graph", net);
    for (const auto* line :
         {"        CutPoints:", "    2.", "    Counter = 1", "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(cut.lines, expected);
    // Each cut point is drawn as a red point; bridges below are drawn as arcs instead.
    EXPECT_THAT(cut.highlights, ElementsAre(PointHighlight(2, kRed)));

    const auto bridges = RunBridges(net, kFixedClock);
    EXPECT_THAT(Body(bridges.lines), ElementsAre("        Bridges:", "    (1,2),(2,3).",
                                                 "    Counter = 2", "    Procedure complete. "));
    EXPECT_THAT(bridges.highlights, ElementsAre(ArcHighlight(1, 2), ArcHighlight(2, 3)));
}

TEST(CutPointsReport, NoneFoundAndTrivialNetworks) {
    const auto triangle = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    EXPECT_THAT(
        Body(RunBridges(triangle, kFixedClock).lines),
        ElementsAre("        Bridges: Not Found. ", "    Counter = 0", "    Procedure complete. "));
    // A single point, or points with no edges at all, give the trivial-network warning instead of
    // a report.
    EXPECT_EQ(RunCutPoints(MakeNet(NetType::UndirNet, 1, {}), kFixedClock).warning,
              "Trivial NetWork.");
    EXPECT_EQ(RunBridges(MakeNet(NetType::UndirNet, 4, {}), kFixedClock).warning,
              "Trivial NetWork.");
}

TEST(CutPointsReport, DirNetBridgeIsDrawnOnItsStoredArc) {
    // Edge 1–2 is stored only as the arc 2→1, so its highlight keeps that direction; 2–3 is stored
    // both ways and is drawn as 2→3.
    const auto net = MakeNet(NetType::DirNet, 3, {{2, 1, 1}, {2, 3, 1}, {3, 2, 1}});
    const auto bridges = RunBridges(net, kFixedClock);
    EXPECT_THAT(bridges.highlights, ElementsAre(ArcHighlight(2, 1), ArcHighlight(2, 3)));
}

} // namespace
} // namespace tovo::algorithms::properties
