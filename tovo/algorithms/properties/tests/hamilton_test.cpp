/*
 * Checks the Hamiltonian path and cycle search. EnumerateHamiltonian counts every route from a
 * source and calls a found callback, while RunHamiltonian reports each route with its weight. A
 * KeepGoing callback is asked every 100 steps and ends the search when it returns false, which
 * changes the closing line. Tests also cover dead ends, counts on complete graphs and the refusal
 * of a disconnected net.
 */
#include "tovo/algorithms/properties/hamilton.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

TEST(Hamilton, TriangleHasTwoCyclesFromPointOne) {
    // Both directions round the triangle weigh 1 + 2 + 4 = 7. The highlights show the last cycle
    // listed, plus the source in red.
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 2}, {3, 1, 4}});
    const auto result = RunHamiltonian(net, 1, HamiltonKind::Cycle, kFixedClock);
    auto expected = HeaderLines("                Hamiltonian Cycle ", net);
    for (const auto* line :
         {"    Source = 1", "    Counter = 1", "    1:  1, 3, 2, 1.",
          "    Weight of the current Hamiltonian Cycle  =  7", "    Counter = 2",
          "    2:  1, 2, 3, 1.", "    Weight of the current Hamiltonian Cycle  =  7",
          "    Procedure complete. "})
        expected.push_back(line);
    EXPECT_EQ(result.lines, expected);
    EXPECT_THAT(result.highlights, ElementsAre(ArcHighlight(1, 2), ArcHighlight(2, 3),
                                               ArcHighlight(3, 1), PointHighlight(1, kRed)));
}

TEST(Hamilton, CompleteGraphsHaveEveryOrderOfTheOtherPoints) {
    // From point 1 a path may visit the other n−1 points in any order: 3! = 6, 5! = 120 and 7! =
    // 5040.
    for (const auto& [n, paths] : {std::pair{4, 6LL}, {6, 120LL}, {8, 5040LL}}) {
        const auto search =
            EnumerateHamiltonian(CompleteUndirected(n), 1, HamiltonKind::Path, HamiltonFound{});
        EXPECT_EQ(search.found, paths);
        EXPECT_FALSE(search.stopped);
    }
}

TEST(Hamilton, PathSearchSkipsPointsThatCutOffTheRest) {
    // From a leaf, the centre leads to two more leaves: no path visits all.
    const auto star = MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    const auto result = RunHamiltonian(star, 2, HamiltonKind::Path, kFixedClock);
    EXPECT_EQ(result.lines.back(), "    Hamiltonian Path  Not Found. ");
    const auto line = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    EXPECT_EQ(EnumerateHamiltonian(line, 1, HamiltonKind::Path, {}).found, 1);
    // From an end of the line one path exists; from the middle, any first step strands the other
    // end.
    EXPECT_EQ(EnumerateHamiltonian(line, 2, HamiltonKind::Path, {}).found, 0);
}

TEST(Hamilton, StopEndsTheSearchWithTheMatchingClosingLine) {
    const auto net = CompleteUndirected(9);
    const KeepGoing stopAtOnce = [](long long) { return false; };
    // 99 steps reach a first complete path of 9 points before the first check.
    const auto stopped = RunHamiltonian(net, 1, HamiltonKind::Cycle, kFixedClock, stopAtOnce);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.lines.back(), "    Procedure terminated! Hamiltonian Cycle  Found. ");

    long long calls = 0;
    // The callback is asked at steps 100, 200, ..., 1000 and returns false at 1000, making ten
    // calls in all.
    const KeepGoing stopLater = [&calls](long long steps) {
        ++calls;
        EXPECT_EQ(steps % 100, 0);
        return steps < 1000;
    };
    const auto search = EnumerateHamiltonian(net, 1, HamiltonKind::Cycle, {}, stopLater);
    EXPECT_TRUE(search.stopped);
    EXPECT_EQ(calls, 10);
    EXPECT_GT(search.found, 0);
    // The search is cut short well before all 8! = 40320 orders of the other eight points are
    // tried.
    EXPECT_LT(search.found, 40320);
}

TEST(Hamilton, StoppedBeforeAnyCycleSaysTerminatedRatherThanNotFound) {
    // Only 2 -> 1 closes a cycle, and point 2 is tried first: the first
    // branch runs through 10! paths that all end elsewhere.
    std::vector<EdgeSpec> edges;
    for (int p = 12; p >= 2; --p) edges.push_back({1, p, 1});
    for (int a = 2; a <= 12; ++a)
        for (int b = 2; b <= 12; ++b)
            if (a != b) edges.push_back({a, b, 1});
    // This is the only arc into point 1, so only routes ending at 2 close a cycle.
    edges.push_back({2, 1, 1});
    const auto net = MakeNet(NetType::DirNet, 12, edges);
    const auto result =
        RunHamiltonian(net, 1, HamiltonKind::Cycle, kFixedClock, [](long long) { return false; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(result.lines.back(), "    Procedure terminated! ");
    // No line may claim the cycle is missing, since the search never finished.
    for (const auto& line : result.lines) EXPECT_EQ(line.find("Not Found"), std::string::npos);
}

TEST(Hamilton, RefusesANetworkInPieces) {
    const auto net = MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {3, 4, 1}});
    EXPECT_EQ(RunHamiltonian(net, 1, HamiltonKind::Path, kFixedClock).warning,
              "NetWork not connected.\r\n    Procedure terminated! ");
}

} // namespace
} // namespace tovo::algorithms::properties
