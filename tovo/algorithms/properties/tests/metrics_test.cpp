/*
 * Checks the metrics report end to end: each test builds a small network with MakeNet, runs
 * RunMetrics under a fixed clock, and checks the report lines and the point highlights. The first
 * test compares every line in order, starting from HeaderLines for the title and net. The other
 * tests only check that chosen lines are present, so their order is not tested there. The cases
 * are a path, a net in two parts, a directed net and a 12-point cycle.
 */
#include "tovo/algorithms/properties/metrics.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using namespace tovo::test_support;

// On the path 1-2-3, point 2 is at most one edge from every point, so the radius is 1. The ends
// are two edges apart, so the diameter is 2. That makes 2 the green centre and points 1 and 3 the
// red diameter points.
TEST(Metrics, PathOfThreePointsHasItsCentreGreenAndItsEndsRed) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    const auto result = RunMetrics(net, kFixedClock);
    // The expected list starts with the common header for this title and net; the body lines below
    // are appended after it in report order.
    auto expected = HeaderLines("                Metrics of the Graph", net);
    for (const auto* line :
         {"    Number of Connected Component : 1", "      Radius : 1", "    Diameter : 2",
          "    Center   Points - Green Color Points", "    Diameter Points -   Red Color Points",
          "    ", "    Graph is Not Regular.", "    ", "    Degrees of the Points:",
          "    Point       1    2    3", "    Degree      1    2    1", " ",
          "    Sorted Degrees:", "        1    1    2", "    Procedure complete. "})
        expected.push_back(line);
    // This is an exact comparison, so any change of spacing, wording or line order in the report
    // fails here.
    EXPECT_EQ(result.lines, expected);
    // Only the set of highlights matters here, not the order in which the report produced them.
    EXPECT_THAT(result.highlights,
                UnorderedElementsAre(PointHighlight(1, kRed), PointHighlight(2, kGreen),
                                     PointHighlight(3, kRed)));
}

TEST(Metrics, RadiusAndDiameterNeedAConnectedUndirNet) {
    // Two separate edges: the net is not connected, yet every point has degree 1, so it still
    // counts as regular with degree 1.
    const auto twoParts = MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {3, 4, 1}});
    EXPECT_THAT(Body(RunMetrics(twoParts, kFixedClock).lines),
                ::testing::IsSupersetOf({"    Number of Connected Component : 2",
                                         "      Radius :  Undefined (only for connected graph)",
                                         "    Diameter :  Undefined (only for connected graph)",
                                         "    Graph is Regular. Deg(G) = 1"}));
    // Arcs 1->2, 1->3 and 3->2 give in-degrees 0, 2, 1 and out-degrees 2, 0, 1, which the directed
    // degree rows must show.
    const auto directed = MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {1, 3, 1}, {3, 2, 1}});
    const auto body = Body(RunMetrics(directed, kFixedClock).lines);
    EXPECT_THAT(body, ::testing::IsSupersetOf(
                          {"      Radius :  Undefined (only for undirected graph)",
                           "    Point          1    2    3", "    Degree In      0    2    1",
                           "    Degree Out     2    0    1", "    Sorted In Degrees",
                           "    Sorted Out Degrees"}));
    // The directed report must not contain the not-regular line, even though its in- and
    // out-degrees differ from point to point.
    EXPECT_EQ(std::count(body.begin(), body.end(), "    Graph is Not Regular."), 0);
}

// Every point of a 12-cycle is at most 6 edges from any other, so the radius and the diameter are
// both 6. The centre and diameter points then coincide and share one green line. Lists wrap after
// ten points, so points 11 and 12 start a second block.
TEST(Metrics, CycleIsRegularWithEqualRadiusAndDiameterAndWrapsTenPointsABlock) {
    std::vector<EdgeSpec> edges;
    // p % 12 + 1 closes the ring: point 12 links back to point 1.
    for (int p = 1; p <= 12; ++p) edges.push_back({p, p % 12 + 1, 1});
    const auto net = MakeNet(NetType::UndirNet, 12, edges);
    const auto result = RunMetrics(net, kFixedClock);
    const auto body = Body(result.lines);
    EXPECT_THAT(body, ::testing::IsSupersetOf(
                          {"      Radius : 6", "    Diameter : 6",
                           "    Radius and Diameter Points - Green Color Points",
                           "    Graph is Regular. Deg(G) = 2",
                           "    Point       1    2    3    4    5    6    7    8    9   10",
                           "    Point      11   12", "        2    2"}));
    // All 12 points are highlighted, and each is green because each is both a centre point and a
    // diameter point.
    EXPECT_EQ(result.highlights.size(), 12u);
    for (const auto& h : result.highlights) EXPECT_EQ(h.colour, kGreen);
}

} // namespace
} // namespace tovo::algorithms::properties
