/*
 * Checks Euler path and cycle finding on directed and undirected nets. CheckEuler decides whether
 * a tour exists and where it starts, EulerTour walks it from a given point, and RunEuler turns
 * both into a report or a refusal warning. Small fixed nets pin the start point, tour order and
 * highlights, and a seeded random test checks that cycles use each edge exactly once.
 */
#include "tovo/algorithms/properties/euler.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Points 1 and 3 have odd degree, and the path starts at 3. The report highlights its arcs in
// order, then both ends in red.
TEST(Euler, PathOfThreePointsStartsAtTheHigherOddPoint) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    const auto result = RunEuler(net, EulerKind::Path, kFixedClock);
    ASSERT_TRUE(result.ok());
    auto expected = HeaderLines("                Eulerian Path ", net);
    for (const auto* line : {"", "    Source = 3", "", "    Eulerian Path :", "      3   2   1 ",
                             "    ", "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(result.lines, expected);
    EXPECT_THAT(result.highlights, ElementsAre(ArcHighlight(3, 2), ArcHighlight(2, 1),
                                               PointHighlight(1, kRed), PointHighlight(3, kRed)));
}

TEST(Euler, TriangleCycleStartsAndEndsAtPointOne) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}});
    EXPECT_THAT(EulerTour(net, 1), ElementsAre(1, 3, 2, 1));
    // Every point of the triangle has even degree, so only a cycle exists and the path request is
    // refused.
    EXPECT_EQ(RunEuler(net, EulerKind::Path, kFixedClock).warning,
              "Eulerian Path doesnt Exists!\r\nProcedure terminated! ");
}

TEST(Euler, RefusalsNameTheKind) {
    const auto split = MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {3, 4, 1}});
    EXPECT_EQ(RunEuler(split, EulerKind::Cycle, kFixedClock).warning,
              "There isnt Eulerian Cycle \r\nGraph not connected.\r\nProcedure terminated! ");
    // Two points whose in- and out-degrees differ by two: no path.
    const auto directed = MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {1, 3, 1}, {3, 2, 1}});
    const auto refused = RunEuler(directed, EulerKind::Path, kFixedClock);
    EXPECT_EQ(refused.warning, "Eulerian Path doesnt Exists!\r\nProcedure terminated! ");
    // The refusal marks the two unbalanced points in red: point 1 with out-degree 2 and point 2
    // with in-degree 2.
    EXPECT_THAT(refused.highlights, ElementsAre(PointHighlight(1, kRed), PointHighlight(2, kRed)));
}

TEST(Euler, DirectedPathStartsWhereOutDegreeExceedsInDegree) {
    // Out-degree minus in-degree is +1 for point 3 and −1 for point 4, while points 1 and 2 are
    // balanced, so the path must run from 3 to 4.
    const auto net = MakeNet(NetType::DirNet, 4, {{2, 1, 1}, {1, 3, 1}, {3, 2, 1}, {3, 4, 1}});
    const auto check = CheckEuler(net, EulerKind::Path);
    ASSERT_TRUE(check.start);
    EXPECT_EQ(*check.start, 3);
    EXPECT_THAT(EulerTour(net, 3), ElementsAre(3, 2, 1, 3, 4));
}

TEST(Euler, ToursOfRandomClosedWalksUseEveryEdgeOnce) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const int n = 3 + round % 9;
        const bool directed = round % 2 == 1;
        std::uniform_int_distribution<int> point(1, n);
        std::vector<EdgeSpec> edges;
        std::vector<int> walk;
        // The walk first visits 1 to n in order, so every point lies on it and the net is
        // connected; it ends back at 1 to close it.
        for (int p = 1; p <= n; ++p) walk.push_back(p);
        for (int k = 0; k < 2 * n; ++k) walk.push_back(point(random));
        walk.push_back(1);
        auto net = MakeNet(directed ? NetType::DirNet : NetType::UndirNet, n, {});
        const network::Palette palette;
        for (std::size_t k = 1; k < walk.size(); ++k)
            net.AddEdgeBetween(walk[k - 1], walk[k], palette);
        const auto check = CheckEuler(net, EulerKind::Cycle);
        if (!check.start) continue; // repeated steps may have unbalanced the degrees
        const auto tour = EulerTour(net, *check.start);
        // A tour over every edge once has one more point than the net has edges, and a cycle ends
        // where it starts.
        ASSERT_EQ(static_cast<int>(tour.size()), net.EdgeCount() + 1);
        EXPECT_EQ(tour.front(), tour.back());
        std::map<std::pair<int, int>, int> used;
        for (std::size_t k = 1; k < tour.size(); ++k) {
            ASSERT_TRUE(net.EdgeExists(tour[k - 1], tour[k]));
            // Undirected edges are keyed with the smaller point first, so both directions count as
            // the same edge.
            const auto key = directed ? std::pair{tour[k - 1], tour[k]}
                                      : std::pair{std::min(tour[k - 1], tour[k]),
                                                  std::max(tour[k - 1], tour[k])};
            EXPECT_EQ(++used[key], 1) << "round " << round;
        }
    }
}

} // namespace
} // namespace tovo::algorithms::properties
