/*
 * Tests ComputeKShortestLengths, RebuildPath and RunKShortestPaths on distinct path lengths. The
 * cases cover fewer lengths than asked, walks that repeat points, zero-weight cycles, the
 * iteration limit, a stop requested by the callback and a trivial network.
 */
#include "tovo/algorithms/k_shortest_paths.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Drops the first 12 report lines so the expectations begin at the Source line.
std::vector<std::string> BodyAfterTwoLineTitle(const std::vector<std::string>& lines) {
    return {lines.begin() + 12, lines.end()};
}

TEST(KShortestPaths, ReportsFewerLengthsThanAskedWhenOnlyTwoExist) {
    auto net = MakeNet(NetType::DirNet, 4, {{1, 2, 1}, {2, 4, 1}, {1, 3, 2}, {3, 4, 2}});
    // The third value is K and the fourth the iteration limit, as the limit test below shows.
    // Routes 1-2-4 (length 2) and 1-3-4 (length 4) give only two distinct lengths for K=3.
    const auto result = RunKShortestPaths(net, {1, 4, 3, 100, 2}, kFixedClock);
    ASSERT_TRUE(result.ok()) << result.warning;
    EXPECT_EQ(result.lines.at(1), "    K Shortest Paths with distinct length");
    EXPECT_EQ(result.lines.at(2), "        Strictly increasing order");
    EXPECT_THAT(
        BodyAfterTwoLineTitle(result.lines),
        ElementsAre("    Source = 1    Sink = 4", "    K = 3", "    2 paths have been found",
                    "    Distinct Lengths of 2 shortest paths in increasing order:", "    2, 4",
                    "    1 Path ", "    Path has length 2", "    Point sequence:", "    2 Path ",
                    "    Path has length 4", "    Point sequence:", "    1, 3, 4.",
                    "    Procedure complete. "));
    // The highlights are the arcs of the one sequence printed, 1-3-4.
    EXPECT_THAT(result.highlights, ElementsAre(ArcHighlight(1, 3), ArcHighlight(3, 4)));
}

TEST(KShortestPaths, CountsWalksThroughCyclesAsDistinctLengths) {
    // Undirected: 1-2-3 is 2, and going back and forth adds 2 each time.
    auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    const auto found = ComputeKShortestLengths(net, {1, 3, 4, 100, 1});
    // Length 4 is a walk such as 1-2-1-2-3; the walk of length 6 has six unit arcs, hence seven
    // points.
    EXPECT_THAT(found.lengths[3], ElementsAre(2, 4, 6, 8));
    const auto walk = RebuildPath(net, found, 1, 3, 6);
    ASSERT_EQ(walk.size(), 7u);
    EXPECT_EQ(walk.front(), 1);
    EXPECT_EQ(walk.back(), 3);
}

TEST(KShortestPaths, RebuildEndsOnZeroWeightCycles) {
    // Points 1 and 2 form a zero-weight cycle that a backward walk from the
    // sink meets before it reaches the source 3.
    auto net = MakeNet(NetType::DirNet, 4, {{3, 2, 0}, {2, 1, 0}, {1, 2, 0}, {2, 4, 1}});
    // Going round 1-2 adds 0, so the only distinct length at 4 is 1, via 3-2-4.
    const auto found = ComputeKShortestLengths(net, {3, 4, 3, 100, 1});
    EXPECT_THAT(found.lengths[4], ElementsAre(1));
    EXPECT_THAT(RebuildPath(net, found, 3, 4, 1), ElementsAre(3, 2, 4));
    // A length the sink never reaches cannot be rebuilt, and the search ends.
    EXPECT_TRUE(RebuildPath(net, found, 3, 4, 2).empty());
}

TEST(KShortestPaths, StopsAtTheIterationLimitOrWhenAskedTo) {
    // A cycle that zigzags between low and high positions advances only one
    // arc per sweep, so many iterations pass before the lists settle.
    std::vector<EdgeSpec> edges{{1, 2, 1}, {21, 22, 1}};
    // The cycle visits 2,12,3,13,...,11,21 and closes back to 2. With 1->2 leading in and 21->22
    // leading out, the lengths at 22 are 21, 41, 61 and so on, 20 per lap.
    std::vector<int> cycle;
    for (int p = 2; p <= 11; ++p) {
        cycle.push_back(p);
        cycle.push_back(p + 10);
    }
    for (std::size_t i = 0; i < cycle.size(); ++i)
        edges.push_back({cycle[i], cycle[(i + 1) % cycle.size()], 1});
    auto net = MakeNet(NetType::DirNet, 22, edges);
    auto limited = ComputeKShortestLengths(net, {1, 22, 99, 100, 1});
    EXPECT_TRUE(limited.limitReached);
    EXPECT_EQ(limited.iterations, 100);
    const auto report = RunKShortestPaths(net, {1, 22, 99, 100, 1}, kFixedClock);
    EXPECT_THAT(
        report.lines,
        ::testing::Contains("    Too many iterations have been performed. Number exceeds 100"));

    long long calls = 0;
    // Returns true on the first two calls and false on the third; the run stops there, well before
    // the 10000 limit.
    const auto stopAtOnce = [&calls](long long) { return ++calls < 3; };
    const auto stopped = RunKShortestPaths(net, {1, 22, 5, 10000, 1}, kFixedClock, stopAtOnce);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(stopped.lines.back(), "    Procedure terminated! ");
}

TEST(KShortestPaths, RefusesATrivialNetwork) {
    auto net = MakeNet(NetType::DirNet, 1, {});
    EXPECT_EQ(RunKShortestPaths(net, {1, 1, 3, 100, 1}, kFixedClock).warning, "Trivial NetWork.");
}

} // namespace
} // namespace tovo::algorithms
