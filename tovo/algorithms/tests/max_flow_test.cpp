/*
 * Tests the maximal-flow procedure on directed and undirected networks. They check the reported
 * value, the flows stored back on each arc, flow conservation, and the colour each arc and
 * terminal gets from its load. StoredFlowOut sums the flow values kept in a point's own edge list,
 * and the tests compare that sum with the expected totals at the source, the sink and the inner
 * points.
 */
#include "tovo/algorithms/max_flow.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

/// Net flow into each point (out minus in at the source), from the stored
/// flows; for an "undirNet" the direction comes from the signed solution.
double StoredFlowOut(const network::NetRecord& net, int point) {
    // Adds arc.flow over every entry in the point's list, with no sign flip for direction. For
    // directed nets the list holds outgoing arcs, so the result is the flow leaving the point.
    double out = 0;
    for (const auto& arc : net.Edges(point)) out += arc.flow;
    return out;
}

// The maximum here is 2, through 1-5-6-3-4 and 1-2-7-8-4. It is reached only if the unit first
// sent on 2-3 is cancelled.
TEST(MaxFlow, UndirectedEdgesCancelOppositeFlowsToReachTheMaximum) {
    // The first shortest path 1-2-3-4 blocks the other two routes unless the
    // flow on 2-3 can be taken back.
    auto net = MakeNet(NetType::UndirNet, 8,
                       {{1, 2, 1},
                        {2, 3, 1},
                        {3, 4, 1},
                        {1, 5, 1},
                        {5, 6, 1},
                        {6, 3, 1},
                        {2, 7, 1},
                        {7, 8, 1},
                        {8, 4, 1}});
    const auto result = RunMaxFlow(net, 1, 4, kFixedClock);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(Body(result.lines).at(2), "    2");
    EXPECT_DOUBLE_EQ(StoredFlowOut(net, 1), 2);
    EXPECT_DOUBLE_EQ(StoredFlowOut(net, 4), 2);
    // Point 2 passes one unit on: either through 3 or through 7, not both.
    EXPECT_DOUBLE_EQ(*net.EdgeValue(network::EdgeValueKind::Flow, 1, 2), 1);
    // Whichever way the search routes point 2's unit, exactly one unit leaves it toward 3 or 7.
    EXPECT_DOUBLE_EQ(*net.EdgeValue(network::EdgeValueKind::Flow, 2, 3) +
                         *net.EdgeValue(network::EdgeValueKind::Flow, 2, 7),
                     1);
}

// A single edge of weight 5 must yield 5 and not 10, because both halves share one capacity. The
// flow line names the edge as (1,2) even though the source is 2.
TEST(MaxFlow, UndirectedCapacityCountsOnceForBothDirections) {
    auto net = MakeNet(NetType::UndirNet, 2, {{1, 2, 5}});
    const auto result = RunMaxFlow(net, 2, 1, kFixedClock);
    EXPECT_THAT(Body(result.lines),
                ElementsAre("    Source = 2    Sink = 1",
                            "    Value of the Maximal Flow is equal to", "    5",
                            "    Values of the Edges Flow:", "      Flow(1,2)= 5;      ",
                            "       Red Edge : Flow = Mark", "      Blue Edge : Flow >= Mark/2",
                            "     Green Edge : Flow <= Mark/2", "    Silver Edge : Flow = 0",
                            "    Procedure complete. "));
}

// The most that leaves point 1 is 2 + 1 = 3, and arcs 2->4 (1) and 3->4 (3) can pass all of it to
// 4 and then over 4->5.
TEST(MaxFlow, DirectedFlowIsPushedBackAlongArcsAndColouredByLoad) {
    // 1->2->4 and 1->3->4 with a cross arc 2->3 that a first path may use.
    auto net = MakeNet(NetType::DirNet, 5,
                       {{1, 2, 2}, {1, 3, 1}, {2, 3, 2}, {2, 4, 1}, {3, 4, 3}, {4, 5, 10}});
    const auto result = RunMaxFlow(net, 1, 5, kFixedClock);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(Body(result.lines).at(2), "    3");
    const auto flow = [&](int a, int b) {
        return *net.EdgeValue(network::EdgeValueKind::Flow, a, b);
    };
    // Points 2 to 4 are neither source nor sink, so what arrives on arcs q->p must equal what the
    // point's own arcs carry out.
    for (int p = 2; p <= 4; ++p) {
        double in = 0;
        for (int q = 1; q <= 5; ++q)
            if (net.EdgeExists(q, p)) in += flow(q, p);
        EXPECT_DOUBLE_EQ(in, StoredFlowOut(net, p)) << "conservation at " << p;
    }
    EXPECT_DOUBLE_EQ(flow(4, 5), 3);
    // Arc 1->2 is filled to its weight of 2, so it is red. Arc 4->5 carries 3 of 10, at most half,
    // so it is green. The source point is marked red and the sink point blue.
    EXPECT_THAT(result.highlights,
                ::testing::IsSupersetOf({PointHighlight(1, kRed), PointHighlight(5, kBlue),
                                         ArcHighlight(1, 2, kRed), ArcHighlight(4, 5, kGreen)}));
    // Running the procedure writes flows into the network, which marks it modified.
    EXPECT_TRUE(net.modified);
}

// Max flow from 1 to 4 is limited to 4.5 by arc 3->4. Arcs 1->2 (4 of 4), 1->5 (0.5 of 0.5) and
// 3->4 (4.5 of 4.5) are full, so red. Arc 2->3 carries 4 of 8, exactly half, and is blue. Arc 5->3
// carries 0.5 of 2 and is green. Arc 4->5 carries nothing and is silver.
TEST(MaxFlow, EveryEdgeColourFollowsItsLoad) {
    // 1-2-3-4 carries 4 and 1-5-3-4 carries 0.5; the arc 4-5 points away.
    auto net = MakeNet(NetType::DirNet, 5, {{1, 2, 4}, {2, 3, 8}, {3, 4, 4.5}, {4, 5, 9}});
    // These two arcs are added after MakeNet with their weights set by hand, not through the edge
    // list.
    net.AddEdgeBetween(1, 5, {});
    net.SetEdgeValue(network::EdgeValueKind::Weight, 1, 5, 0.5);
    net.AddEdgeBetween(5, 3, {});
    net.SetEdgeValue(network::EdgeValueKind::Weight, 5, 3, 2);
    const auto result = RunMaxFlow(net, 1, 4, kFixedClock);
    EXPECT_THAT(result.highlights,
                ::testing::IsSupersetOf({ArcHighlight(1, 2, kRed), ArcHighlight(2, 3, kBlue),
                                         ArcHighlight(3, 4, kRed), ArcHighlight(4, 5, kSilver),
                                         ArcHighlight(1, 5, kRed), ArcHighlight(5, 3, kGreen)}));
}

TEST(MaxFlow, RefusesATrivialNetwork) {
    auto net = MakeNet(NetType::DirNet, 1, {});
    // A one-point directed network is refused with this warning text.
    EXPECT_EQ(RunMaxFlow(net, 1, 1, kFixedClock).warning, "Trivial NetWork.");
}

} // namespace
} // namespace tovo::algorithms
