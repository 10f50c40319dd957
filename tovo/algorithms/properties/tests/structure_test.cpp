/*
 * Tests component labelling, reachability and breadth-first eccentricities on small hand-built
 * networks, checking the values each function returns point by point.
 */
#include "tovo/algorithms/properties/structure.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

TEST(ComponentLabels, NumberComponentsByLowestPointAndFollowArcsBothWays) {
    // 1 <- 4 and 3 -> 5 are one-way arcs of a dirNet; 2 and 6 form their own component.
    const auto net = MakeNet(NetType::DirNet, 6, {{4, 1, 1}, {3, 5, 1}, {5, 1, 1}, {2, 6, 1}});
    // Labels are listed per point from 1 to 6. Arcs are followed both ways, so points 1, 3, 4 and
    // 5 form component 1, which contains the lowest point. Points 2 and 6 form component 2.
    EXPECT_THAT(ComponentLabels(net), ElementsAre(1, 2, 1, 1, 1, 2));
    EXPECT_EQ(ComponentCount(net), 2);
    EXPECT_FALSE(IsConnected(net));
    // An empty NetRecord has no components and does not count as connected.
    EXPECT_EQ(ComponentCount(network::NetRecord{}), 0);
    EXPECT_FALSE(IsConnected(network::NetRecord{}));
}

TEST(ReachableSet, FollowsOutgoingArcsAndAvoidsTheGivenPoints) {
    const auto net =
        MakeNet(NetType::DirNet, 5, {{1, 2, 1}, {2, 3, 1}, {1, 4, 1}, {4, 3, 1}, {5, 1, 1}});
    // Point 5 has an arc to 1 but no arc leads into 5, so 5 is not reached.
    EXPECT_EQ(Members(ReachableSet(net, 1)), (std::vector<int>{1, 2, 3, 4}));
    PointSet avoid;
    avoid.set(2);
    EXPECT_EQ(Members(ReachableSet(net, 1, avoid)), (std::vector<int>{1, 3, 4}));
    avoid.set(4);
    // Avoiding both 2 and 4 cuts every route from 1 to 3.
    EXPECT_EQ(Members(ReachableSet(net, 1, avoid)), (std::vector<int>{1}));
    // Point 9 is outside the 5-point net, so nothing is reached.
    EXPECT_TRUE(ReachableSet(net, 9).none());
}

TEST(Eccentricities, CountArcsOnBreadthFirstPaths) {
    const auto net = MakeNet(NetType::UndirNet, 4, {{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}});
    // The weights of 5 are ignored: eccentricity counts arcs, and index 0 is an unused slot. On
    // the 4-cycle every point is 2 arcs from the point opposite it.
    EXPECT_THAT(Eccentricities(AdjacencyOf(net)), ElementsAre(0, 2, 2, 2, 2));
    const auto path = MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {2, 3, 1}});
    // Point 3 reaches nothing but itself.
    EXPECT_THAT(Eccentricities(AdjacencyOf(path)), ElementsAre(0, 2, 1, 0));
}

} // namespace
} // namespace tovo::algorithms::properties
