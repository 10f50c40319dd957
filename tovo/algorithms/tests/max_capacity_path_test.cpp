/*
 * Tests for the widest-route search, on hand-built networks, seeded random networks with many tied
 * weights, and a one-point network. The random test compares the reported capacity with
 * ThresholdCapacity, which finds the widest possible bottleneck by brute force. It then checks
 * that the route is simple, runs from source to sink and uses only arcs at least that wide. The
 * report test fixes the exact body lines when every point and the route's edges carry names.
 */
#include "tovo/algorithms/max_capacity_path.h"

#include "tovo/algorithms/terminals.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Route 1-2-4 has bottleneck 3 and route 1-3-4 has min(5, 4) = 4, so the report must choose 1, 3,
// 4 with capacity 4 and list the edge names a and b set on 1-3 and 3-4.
TEST(MaxCapacityPath, TakesTheWidestRouteAndNamesItWhenAllNamed) {
    auto net = MakeNet(NetType::UndirNet, 4, {{1, 2, 3}, {2, 4, 3}, {1, 3, 5}, {3, 4, 4}});
    for (int p = 1; p <= 4; ++p) net.Point(p).name = std::string("P").append(std::to_string(p));
    net.SetEdgeName(1, 3, "a");
    net.SetEdgeName(3, 4, "b");
    const auto result = RunMaxCapacityPath(net, 1, 4, kFixedClock);
    ASSERT_TRUE(result.ok());
    EXPECT_THAT(Body(result.lines),
                ElementsAre("    Source = 1    Sink = 4", "    Max. Capacity = 4",
                            "    Max. Capacity Path : ", "    1, 3, 4.",
                            "    Max. Capacity Path by Name of Points", "    P1, P3, P4.",
                            "    Max. Capacity Path by Name of Edges", "    a, b.",
                            "    Procedure complete. "));
}

/// The largest c such that the sink can be reached over arcs of weight >= c.
double ThresholdCapacity(const network::NetRecord& net, int source, int sink) {
    // Every distinct arc weight is a candidate bottleneck, and the set visits them in ascending
    // order.
    std::set<double> weights;
    for (int p = 1; p <= net.PointCount(); ++p)
        for (const auto& arc : net.Edges(p)) weights.insert(arc.weight);
    // Stays -1 only if the sink cannot be reached even at the smallest weight; the random test
    // skips such networks before calling this.
    double best = -1;
    // Because candidates rise, the last c that still reaches the sink is the largest. With weights
    // {1, 2, 3}, if the sink is reachable after dropping arcs below 2 but not below 3, the result
    // is 2.
    for (const double c : weights) {
        // Each candidate prunes a fresh copy, so arcs deleted for one threshold do not carry over
        // to the next.
        auto pruned = net;
        for (int p = 1; p <= pruned.PointCount(); ++p)
            for (const auto& arc : net.Edges(p))
                if (arc.weight < c) pruned.DeleteEdgeBetween(p, arc.target);
        if (ReachableFrom(pruned, source)[sink]) best = c;
    }
    return best;
}

TEST(MaxCapacityPath, RouteIsSimpleAndNeverNarrowerThanTheCapacityEvenWithTies) {
    // A fixed seed makes all 40 rounds the same networks on every run.
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        // Odd rounds are directed and even rounds undirected, with n cycling through 6 to 10.
        const auto type = round % 2 ? NetType::DirNet : NetType::UndirNet;
        const int n = 6 + round % 5;
        std::vector<EdgeSpec> edges;
        std::bernoulli_distribution present(0.45);
        std::uniform_int_distribution<int> weight(1, 3); // many ties
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                if (a != b && (type == NetType::DirNet || a < b) && present(random))
                    edges.push_back({a, b, static_cast<double>(weight(random))});
        const auto net = MakeNet(type, n, edges);
        // Rounds where point n is out of reach from point 1 have no route to check.
        if (!ReachableFrom(net, 1)[n]) continue;
        const CapacityPath path = MaxCapacityPath(net, 1, n);
        SCOPED_TRACE(round);
        EXPECT_EQ(path.capacity, ThresholdCapacity(net, 1, n));
        ASSERT_GE(path.points.size(), 2u);
        EXPECT_EQ(path.points.front(), 1);
        EXPECT_EQ(path.points.back(), n);
        // Turning the route into a set drops repeats, so equal sizes mean no point is visited
        // twice.
        EXPECT_EQ(std::set<int>(path.points.begin(), path.points.end()).size(), path.points.size());
        for (std::size_t i = 1; i < path.points.size(); ++i) {
            const auto* arc = net.FindEdge(path.points[i - 1], path.points[i]);
            ASSERT_NE(arc, nullptr);
            // Ties among weights 1 to 3 make many routes share the same capacity. Whichever route
            // is returned, none of its arcs may be narrower than that capacity.
            EXPECT_GE(arc->weight, path.capacity);
        }
    }
}

TEST(MaxCapacityPath, RefusesATrivialNetwork) {
    auto net = MakeNet(NetType::UndirNet, 1, {});
    // With one point the source and sink coincide, and the procedure answers only with a warning.
    EXPECT_EQ(RunMaxCapacityPath(net, 1, 1, kFixedClock).warning, kNoCapacityPathWarning);
}

} // namespace
} // namespace tovo::algorithms
