/*
 * Tests the minimum spanning tree procedure and its report. They check the exact full report for a
 * triangle and the order Prim's search takes edges when keys are equal. They also check that
 * trivial or disconnected networks are refused with a warning and no report lines.
 */
#include "tovo/algorithms/spanning_tree.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

// Of edges with weights 1, 2 and 3, the tree keeps 1 and 2 for a total of 3.
TEST(SpanningTree, TriangleKeepsTheTwoLightestEdgesAndPrintsTheWholeReport) {
    const auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}}, "tri");
    const ProcedureResult result = RunSpanningTree(net, kFixedClock);
    ASSERT_TRUE(result.ok());
    auto expected = HeaderLines("                Min. Spanning Tree", net);
    for (const auto* line : {"    Min. Spanning Tree Weight = 3",
                             "     Edges of Min. Spanning Tree:", "      (  1,  2),  (  2,  3).",
                             "    Procedure complete. "})
        expected.push_back(line);
    // The whole report, header included, is compared against the fixed clock's time and date.
    EXPECT_EQ(result.lines, expected);
    EXPECT_THAT(result.highlights, ElementsAre(ArcHighlight(1, 2), ArcHighlight(2, 3)));
}

// In a star whose edges all weigh 2, the tree takes points 7, 6, ..., 2 in that order, so among
// equal keys the highest point number wins. The weight is 6 × 2 = 12.
TEST(SpanningTree, EqualKeysTakeTheHighestNumberFirstAndWrapFiveEdgesPerLine) {
    const auto net = MakeNet(NetType::UndirNet, 7,
                             {{1, 2, 2}, {1, 3, 2}, {1, 4, 2}, {1, 5, 2}, {1, 6, 2}, {1, 7, 2}});
    const auto tree = PrimTree(net);
    using Edge = std::pair<int, int>;
    EXPECT_THAT(tree.edges, ElementsAre(Edge{1, 7}, Edge{1, 6}, Edge{1, 5}, Edge{1, 4}, Edge{1, 3},
                                        Edge{1, 2}));
    const auto body = Body(RunSpanningTree(net, kFixedClock).lines);
    // A full line holds five edges and ends with a comma; the last line ends with a period.
    EXPECT_THAT(
        body, ElementsAre("    Min. Spanning Tree Weight = 12", "     Edges of Min. Spanning Tree:",
                          "      (  1,  7),  (  1,  6),  (  1,  5),  (  1,  4),  (  1,  3),",
                          "      (  1,  2).", "    Procedure complete. "));
}

TEST(SpanningTree, RefusesTrivialAndDisconnectedNetworks) {
    struct Case {
        network::NetRecord net;
        std::string_view warning;
    };
    // One point, or three points with no edges, count as trivial. A network that leaves some point
    // unreached counts as not connected.
    const Case cases[] = {
        {MakeNet(NetType::UndirNet, 1, {}), kTrivialTreeWarning},
        {MakeNet(NetType::UndirNet, 3, {}), kTrivialTreeWarning},
        // Point 4 is out of reach: no tree with missing-value keys is printed.
        {MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {2, 3, 1}}), kNotConnectedWarning},
        {MakeNet(NetType::UndirNet, 4, {{1, 2, 1}, {3, 4, 1}}), kNotConnectedWarning},
    };
    for (const auto& c : cases) {
        const auto result = RunSpanningTree(c.net, kFixedClock);
        EXPECT_EQ(result.warning, c.warning);
        // A refused network produces no report lines at all.
        EXPECT_TRUE(result.lines.empty());
    }
}

} // namespace
} // namespace tovo::algorithms
