/*
 * Checks the text listing of every point and edge that RunGetInfo produces, and the short names
 * used for shape and edge-type codes.
 */
#include "tovo/algorithms/properties/get_info.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms::properties {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

TEST(GetInfo, ListsPointsAndEachUndirectedEdgeOnce) {
    // Values print with two decimals: weight 2.5 shows as 2.50, flow 0.125 as 0.12 and mark -1.005
    // as -1.00. Shape 4 reads Diamond, edge type 6 reads H-V-H, and unnamed items read No Name.
    auto net = MakeNet(NetType::UndirNet, 2, {{1, 2, 2.5}});
    net.Point(1).name = "Alpha";
    net.Point(2).shape = 4;
    net.Point(2).mark = -1.005;
    net.SetEdgeValue(network::EdgeValueKind::Flow, 1, 2, 0.125);
    net.SetEdgeAttribute(network::EdgeAttribute::EdgeType, 1, 2, 6);
    const auto body = Body(RunGetInfo(net, kFixedClock).lines);
    EXPECT_THAT(
        body, ElementsAre("    Information about  the Points",
                          "    Point Name                 Type    Value         ",
                          "    1     Alpha                Circle  1.00          ",
                          "    2     No Name              Diamond -1.00         ",
                          "    Information about the Edges",
                          "    Edge      Name                 Type    Weight        Flow          ",
                          "    (1,2)     No Name              H-V-H   2.50          0.12          ",
                          "    ", "    Procedure complete. "));
}

TEST(GetInfo, NumbersWidenWithThePointCountAndUnknownCodesAreNamed) {
    // Codes outside the known tables are named Unknown.
    EXPECT_EQ(ShortShapeName(9), "Unknown");
    EXPECT_EQ(ShortEdgeTypeName(7), "Unknown");
    std::vector<EdgeSpec> edges{{3, 12, 1}};
    // With 12 points, point numbers are padded to two characters, so the arc 3→12 prints as (
    // 3,12).
    const auto net = MakeNet(NetType::DirNet, 12, edges);
    const auto body = Body(RunGetInfo(net, kFixedClock).lines);
    EXPECT_THAT(body, ::testing::Contains(::testing::StartsWith("    ( 3,12)   No Name")));
}

} // namespace
} // namespace tovo::algorithms::properties
