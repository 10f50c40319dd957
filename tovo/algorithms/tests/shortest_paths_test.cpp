/*
 * Tests single-pair and single-source shortest paths on small fixed networks. They check exact
 * report lines, line wrapping, highlighted arcs, and the terminals stored back into the network.
 * Three tests attach sub-networks to edges. An edge whose sub-network has a path counts with that
 * path's length, and one without such a path keeps its own weight and adds a warning to the
 * report. Sub-networks nested inside sub-networks are searched as well.
 */
#include "tovo/algorithms/shortest_paths.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

TEST(ShortestPath, PrefersACheaperDetourToTheDirectArc) {
    // The direct edge 1-2 costs 5, while the detour 1-3-2 costs 1 + 1.5 = 2.5.
    auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 5}, {1, 3, 1}, {3, 2, 1.5}});
    const ProcedureResult result = RunShortestPath(net, 1, 2, kFixedClock);
    ASSERT_TRUE(result.ok()) << result.warning;
    EXPECT_THAT(Body(result.lines),
                ElementsAre("    Source = 1    Sink = 2",
                            "    Shortest Path  from Source (1) to Sink (2) has Length : 2.5",
                            "    Path from 1 to Sink 2 :", "     ( 1, 3)  ( 3, 2) ",
                            "    Procedure complete. "));
    // The path's arcs are highlighted in path order.
    EXPECT_THAT(result.highlights, ElementsAre(ArcHighlight(1, 3), ArcHighlight(3, 2)));
    // Running the procedure records the chosen source and sink in the network itself.
    EXPECT_EQ(net.source, 1);
    EXPECT_EQ(net.sink, 2);
}

TEST(ShortestPath, PathsWrapFiveArcsPerLineAndPadSmallNumbers) {
    std::vector<EdgeSpec> chain;
    for (int p = 1; p < 12; ++p) chain.push_back({p, p + 1, 1});
    auto net = MakeNet(NetType::DirNet, 12, chain);
    const auto body = Body(RunShortestPath(net, 1, 12, kFixedClock).lines);
    // Eleven arcs wrap as 5, 5 and 1 per line. Point numbers take two characters, so 9 prints as "
    // 9" next to 10.
    EXPECT_THAT(body, ElementsAre(::testing::_, ::testing::_, ::testing::_,
                                  "     ( 1, 2)  ( 2, 3)  ( 3, 4)  ( 4, 5)  ( 5, 6) ",
                                  "     ( 6, 7)  ( 7, 8)  ( 8, 9)  ( 9,10)  (10,11) ",
                                  "     (11,12) ", "    Procedure complete. "));
}

// Inside the sub-network, 1-3-2 has length 0.5 and replaces edge 1-2's weight of 10. The route
// 1-2-3 then costs 0.5 + 1 = 1.5, beating 1-3 at 20.
TEST(ShortestPath, SubNetworkArcIsAsLongAsThePathThroughIt) {
    auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 10}, {2, 3, 1}, {1, 3, 20}}, "top");
    // Inside: 1-3-2 of length 0.5 stands for the edge 1-2 of weight 10.
    AttachSubNet(net, 1, 2, MakeNet(NetType::UndirNet, 3, {{1, 3, 0.25}, {3, 2, 0.25}}, ""));
    const SinglePairPath path = ShortestPathThroughSubNets(net, 1, 3);
    EXPECT_DOUBLE_EQ(path.length, 1.5);
    EXPECT_THAT(path.points, ElementsAre(1, 2, 3));
    EXPECT_TRUE(path.warnings.empty());
    const auto& sub = *net.FindEdge(1, 2)->subNet;
    // The search names the sub-network after its parent and the edge, and sets its terminals to
    // the edge's ends.
    EXPECT_EQ(sub.name, "top->Edge(1,2)");
    EXPECT_EQ(sub.source, 1);
    EXPECT_EQ(sub.sink, 2);
}

TEST(ShortestPath, SubNetworkWithoutPathUsesTheWeightAndWarns) {
    auto net = MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {1, 3, 5}}, "top");
    // The sub-network has only edge 1-3, so its point 2 cannot be reached from 1.
    AttachSubNet(net, 1, 2, MakeNet(NetType::UndirNet, 3, {{1, 3, 1}}, ""));
    const ProcedureResult result = RunShortestPath(net, 1, 3, kFixedClock);
    ASSERT_TRUE(result.ok());
    // Edge 1-2 keeps its weight of 1, giving 1-2-3 a length of 2 against 5 for 1-3. The warning
    // block is printed between the path heading and the arc line.
    EXPECT_THAT(Body(result.lines),
                ElementsAre("    Source = 1    Sink = 3",
                            "    Shortest Path  from Source (1) to Sink (3) has Length : 2",
                            "    Path from 1 to Sink 3 :", "    ",
                            "    Warning about decomposition of the Edges",
                            "    No Path in decomposition of the top->Edge(1,2)!", "    ",
                            "     ( 1, 2)  ( 2, 3) ", "    Procedure complete. "));
}

TEST(ShortestPath, NestedSubNetworksAreSearchedToo) {
    auto inner = MakeNet(NetType::DirNet, 2, {{1, 2, 4}}, "");
    auto middle = MakeNet(NetType::DirNet, 2, {{1, 2, 100}}, "");
    AttachSubNet(middle, 1, 2, std::move(inner));
    auto net = MakeNet(NetType::DirNet, 2, {{1, 2, 100}}, "top");
    AttachSubNet(net, 1, 2, std::move(middle));
    // The inner length 4 replaces the middle arc's 100, which in turn replaces the top arc's 100.
    EXPECT_DOUBLE_EQ(ShortestPathThroughSubNets(net, 1, 2).length, 4);
}

TEST(ShortestPath, RefusesTrivialNetworksAndUnusableTerminals) {
    auto single = MakeNet(NetType::UndirNet, 1, {});
    EXPECT_EQ(RunShortestPath(single, 1, 1, kFixedClock).warning, kTrivialShortestPathWarning);
    auto net = MakeNet(NetType::DirNet, 3, {{1, 2, 1}});
    // Source and sink are the same point.
    EXPECT_EQ(RunShortestPath(net, 1, 1, kFixedClock).warning, "Select another Point  for 1");
    // Point 3 cannot be reached from 1 because the only arc is 1->2.
    EXPECT_EQ(RunShortestPath(net, 1, 3, kFixedClock).warning,
              "There aren`t Paths from 1 to Point 3.\r\nSelect another Point ");
    // Point 3 has no outgoing arc, so it reaches no other point.
    EXPECT_EQ(RunShortestPath(net, 3, 1, kFixedClock).warning,
              "You have Selected Source - 3.\r\nThere are not Paths to other Points.");
}

TEST(AllShortestPaths, ListsEveryOtherPointThreePerLine) {
    auto net = MakeNet(NetType::DirNet, 5, {{1, 2, 2}, {2, 3, 1.5}, {1, 3, 7}, {1, 5, 0.25}});
    const ProcedureResult result = RunAllShortestPaths(net, 1, kFixedClock);
    ASSERT_TRUE(result.ok());
    const auto& title = result.lines.at(1);
    EXPECT_EQ(title, "        All Shortest Path  from Source");
    // Point 3 is reached at 2 + 1.5 = 3.5 via point 2 rather than by the direct arc of 7. Each
    // entry takes a fixed width, three entries per line, and an unreachable point prints "No
    // Path".
    EXPECT_THAT(Body(result.lines),
                ElementsAre("    Source = 1",
                            "    The Lengths of the Shortest Paths from 1 to other Points :",
                            "     (2) 2               (3) 3.5             (4) No Path        ",
                            "     (5) 0.25           ", "    Procedure complete. "));
    // Only arcs on shortest paths are highlighted, so 1->3 is left out. They are listed by the
    // point they reach: 2, 3, 5.
    EXPECT_THAT(result.highlights,
                ElementsAre(ArcHighlight(1, 2), ArcHighlight(2, 3), ArcHighlight(1, 5)));
}

TEST(AllShortestPaths, RefusesATrivialNetwork) {
    auto net = MakeNet(NetType::UndirNet, 1, {});
    EXPECT_EQ(RunAllShortestPaths(net, 1, kFixedClock).warning, kTrivialNetworkWarning);
}

} // namespace
} // namespace tovo::algorithms
