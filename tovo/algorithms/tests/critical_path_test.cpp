/*
 * Tests RunCriticalPath on a small named project: the full report, the reserves it stores in arc
 * flows, the terminals it records, its highlights and its Gantt rows. Further tests cover rounding
 * and refusals for several sources or sinks, an unreachable sink and a cycle.
 */
#include "tovo/algorithms/critical_path.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tovo::algorithms {
namespace {

using network::NetType;
using ::testing::ElementsAre;
using namespace tovo::test_support;

network::NetRecord SmallProject() {
    // Added in reverse so every list reads in ascending target order.
    auto net = MakeNet(NetType::DirNet, 5, {{4, 5, 2}, {3, 4, 1}, {2, 4, 4}, {1, 3, 2}, {1, 2, 3}},
                       "project");
    const char* names[] = {"Start", "Frame", "Wires", "Roof", "End"};
    for (int p = 1; p <= 5; ++p) net.Point(p).name = names[p - 1];
    return net;
}

// Early starts: 2=3, 3=2, 4=max(3+4,2+1)=7, 5=7+2=9. Late starts back from 9: 4=7, 3=7-1=6, 2=3,
// 1=min(3-3,6-2)=0. Only Wires has slack (6-2=4), so jobs (1,3) and (3,4) carry reserve 4 and the
// critical path is 1,2,4,5.
TEST(CriticalPath, PrintsPathEventsAndJobsAndStoresReserves) {
    auto net = SmallProject();
    const CriticalPathResult outcome = RunCriticalPath(net, kFixedClock);
    ASSERT_TRUE(outcome.report.ok()) << outcome.report.warning;
    EXPECT_THAT(
        Body(outcome.report.lines),
        ElementsAre("    Source = 1    Sink = 5", "    Critical Path from 1 to 5 has Length : 9",
                    "    Critical Path from 1 to 5 :", "      1,  2,  4,  5.",
                    "    Critical Path by Name of Points", "    Start,Frame,Roof,End.", "",
                    "                    Events",
                    "                       Event     E.Start     L.Start     Reserve",
                    "                   Start (1)           0           0           0",
                    "                   Frame (2)           3           3           0",
                    "                   Wires (3)           2           6           4",
                    "                    Roof (4)           7           7           0",
                    "                     End (5)           9           9           0", "", "",
                    "                    Jobs",
                    "                         Job      Length     E.Start     L.Start     Reserve",
                    "               No Name (1,2)           3           0           0           0",
                    "               No Name (1,3)           2           0           4           4",
                    "               No Name (2,4)           4           3           3           0",
                    "               No Name (3,4)           1           2           6           4",
                    "               No Name (4,5)           2           7           7           0",
                    "", "    Procedure complete. "));
    // Reserves are read back from each arc's flow value.
    const auto reserve = [&](int a, int b) {
        return *net.EdgeValue(network::EdgeValueKind::Flow, a, b);
    };
    EXPECT_EQ(reserve(1, 3), 4);
    EXPECT_EQ(reserve(2, 4), 0);
    EXPECT_EQ(net.source, 1);
    EXPECT_EQ(net.sink, 5);
    EXPECT_THAT(outcome.report.highlights,
                ElementsAre(ArcHighlight(1, 2), ArcHighlight(2, 4), ArcHighlight(4, 5)));
    // One Gantt row per job, in the report's job order, so index 1 is job (1,3) and index 2 is the
    // critical job (2,4).
    ASSERT_EQ(outcome.gantt.size(), 5u);
    EXPECT_EQ(outcome.gantt[1].row, 1);
    EXPECT_EQ(outcome.gantt[1].label, "(1,3) - No Name");
    EXPECT_EQ(outcome.gantt[1].start, 0);
    EXPECT_EQ(outcome.gantt[1].length, 2);
    EXPECT_FALSE(outcome.gantt[1].critical);
    EXPECT_EQ(outcome.gantt[1].reserve, 4);
    EXPECT_TRUE(outcome.gantt[2].critical);
}

TEST(CriticalPath, RoundingNeverLeavesTinyOrNegativeZeroReserves) {
    // In doubles 0.1+0.2 is slightly above 0.3, so the late start of 3 leaves job (1,3) a tiny
    // positive slack. Every reserve must still come out exactly 0 and print without "-0", and all
    // three arcs must count as critical.
    auto net = MakeNet(NetType::DirNet, 3, {{1, 3, 0.3}, {2, 3, 0.2}, {1, 2, 0.1}});
    const auto outcome = RunCriticalPath(net, kFixedClock);
    ASSERT_TRUE(outcome.report.ok());
    for (int p = 1; p <= 3; ++p)
        for (const auto& arc : net.Edges(p)) EXPECT_EQ(arc.flow, 0.0) << p << "->" << arc.target;
    for (const auto& line : outcome.report.lines)
        EXPECT_EQ(line.find("-0"), std::string::npos) << line;
    EXPECT_EQ(outcome.report.highlights.size(), 3u);
}

TEST(CriticalPath, RefusesNetworksWithoutOneSourceAndOneSink) {
    struct Case {
        network::NetRecord net;
        std::string warning;
    };
    // Cases: 1 and 2 both lack incoming arcs (two sources); 2 and 3 both lack outgoing arcs (two
    // sinks); a single point with no arcs; then a sink the source cannot reach.
    const Case cases[] = {
        {MakeNet(NetType::DirNet, 3, {{1, 3, 1}, {2, 3, 1}}),
         std::string(kOneSourceOneSinkWarning)},
        {MakeNet(NetType::DirNet, 3, {{1, 2, 1}, {1, 3, 1}}),
         std::string(kOneSourceOneSinkWarning)},
        {MakeNet(NetType::DirNet, 1, {}), std::string(kOneSourceOneSinkWarning)},
        // The only source is 1 and the only sink 4, fed by a cycle 1 cannot reach.
        {MakeNet(NetType::DirNet, 6,
                 {{1, 5, 1}, {5, 6, 1}, {6, 5, 1}, {2, 3, 1}, {3, 2, 1}, {3, 4, 1}}),
         "There aren`t Paths from Source 1 to Sink4"},
    };
    for (const auto& c : cases) {
        // RunCriticalPath writes into the network, so each case runs on a copy.
        auto net = c.net;
        EXPECT_EQ(RunCriticalPath(net, kFixedClock).report.warning, c.warning);
    }
}

TEST(CriticalPath, RefusesACycleEvenWhereTheSourceCannotReachIt) {
    // 1 -> 2 -> 5 is a fine project, but 3 and 4 circle and feed into 2.
    auto net = MakeNet(NetType::DirNet, 5, {{1, 2, 1}, {2, 5, 1}, {3, 4, 1}, {4, 3, 1}, {4, 2, 1}});
    // The cycle 3-4 is found even though 1 never reaches it; its two arcs are highlighted in any
    // order and the report carries kShowCycleQuestion.
    const auto outcome = RunCriticalPath(net, kFixedClock);
    EXPECT_EQ(outcome.report.warning, kCycleWarning);
    EXPECT_EQ(outcome.report.question, kShowCycleQuestion);
    EXPECT_THAT(outcome.report.highlights,
                ::testing::UnorderedElementsAre(ArcHighlight(3, 4), ArcHighlight(4, 3)));
}

} // namespace
} // namespace tovo::algorithms
