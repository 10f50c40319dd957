/*
 * Runs the Procedures menu from end to end in a frame window with a child editor, through the
 * ProcedureWindowTest fixture. The fixture opens networks built by MakeNet, runs menu items by
 * name, clicks points by number and reads the result windows and point colours. The tests follow
 * each procedure's dialogue: information and warning texts, status prompts while the source and
 * sink are picked, refusals of trivial or unreachable choices, then the report lines and the
 * colours painted on the network. They also check items enabled by network type, the k dialog,
 * stopping the salesman search, the Gantt chart offer and the return of colours between
 * procedures.
 */
#include "tovo/editor/gantt_form.h"
#include "tovo/editor/k_shortest_dialog.h"
#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/fake_dialogs.h"
#include "tovo/testing/procedure_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace tovo::editor {
namespace {

// Raw colour values as the network stores them, which the tests compare with painted points and
// arcs.
constexpr network::Colour kRed = 0x0000FF;
constexpr network::Colour kGreen = 0x008000;
constexpr network::Colour kBlue = 0xFF0000;

/// The arc a to b (for an "undirNet" the half in a's list); null when absent.
network::EdgeRecord* ArcOf(network::NetRecord& net, int a, int b) {
    for (auto& arc : net.EdgesForUpdate(a))
        if (arc.target == b) return &arc;
    return nullptr;
}

using test_support::EdgeSpec;
using test_support::MakeNet;

// An empty subclass that only gives these tests their own suite name.
class NetworkProceduresTest : public test_support::ProcedureWindowTest {};

TEST_F(NetworkProceduresTest, ShortestPathTakesTwoClicksAndDrawsTheCheaperDetour) {
    // The direct edge 1-2 costs 5, but 1-3-2 costs 1+1 = 2, so the path found goes round through
    // point 3.
    Open(MakeNet(network::NetType::UndirNet, 3, {{1, 2, 5}, {1, 3, 1}, {3, 2, 1}}));
    Run("Shortest Path");
    EXPECT_EQ(child->StatusPrompt(), "Shortest Path : Select Source Point ");
    ASSERT_EQ(dialogs.informations.size(), 1u);
    EXPECT_EQ(dialogs.informations[0],
              " Select Two Points to find Shortest Path \r\nfrom the Source to the Sink.");

    Click(1);
    EXPECT_EQ(child->StatusPrompt(), "Shortest Path : Source = 1. Select Sink.");
    EXPECT_EQ(dialogs.informations.back(),
              "You have Selected Source - 1.\r\nNow Select Second Point (Sink).");
    EXPECT_EQ(ColourOf(1), kRed);
    EXPECT_EQ(ColourOf(2), kGreen);
    EXPECT_TRUE(Results().isEmpty());

    Click(2);
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(ResultHas("    Shortest Path  from Source (1) to Sink (2) has Length : 2"));
    // The sink turns blue, and only the arcs of the path found are painted red.
    EXPECT_EQ(ColourOf(2), kBlue);
    auto& net = child->Editor().Shown();
    EXPECT_EQ(ArcOf(net, 1, 3)->colour, kRed);
    EXPECT_EQ(ArcOf(net, 3, 2)->colour, kRed);
    EXPECT_NE(ArcOf(net, 1, 2)->colour, kRed);
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(NetworkProceduresTest, TheSinkMustDifferFromTheSourceAndBeReachable) {
    // 3 reaches nobody; 1 reaches 2 only.
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 1}, {3, 1, 1}}));
    // With selection confirmation off, no information dialog appears, as the end of this test
    // checks.
    frame.Shared().options.selectConfirmation = false;
    Run("Maximal Flow");
    EXPECT_EQ(child->StatusPrompt(), "Maximal Flow: Select Source Point ");
    QTest::mouseClick(child->Surface(), Qt::LeftButton, {}, QPoint(600, 400)); // beside
    EXPECT_EQ(dialogs.beeps, 1);
    Click(1);
    EXPECT_EQ(child->StatusPrompt(), "Maximal Flow: Source = 1. Select Sink.");
    // Picking the source again as the sink is warned and beeped, and the source stays chosen.
    Click(1);
    EXPECT_EQ(dialogs.warnings.back(), "Select another Point  for 1");
    // Point 3's only arc leaves it, so 3 cannot be reached from 1. This is the third beep.
    Click(3);
    EXPECT_EQ(dialogs.warnings.back(),
              "There aren`t Paths from 1 to Point 3.\r\nSelect another Point ");
    EXPECT_EQ(dialogs.beeps, 3);
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(child->StatusPrompt(), "Maximal Flow: Source = 1. Select Sink.");
    Click(2);
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(ResultHas("    Value of the Maximal Flow is equal to"));
    EXPECT_TRUE(dialogs.informations.empty());
}

TEST_F(NetworkProceduresTest, ASourceThatReachesNothingEndsTheSelection) {
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 1}}));
    Run("All Shortest Path");
    // Point 3 has no outgoing arc, so choosing it ends the whole procedure instead of asking for
    // another source.
    Click(3);
    EXPECT_EQ(dialogs.warnings.back(),
              "You have Selected Source - 3.\r\nThere are not Paths to other Points.");
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(NetworkProceduresTest, TrivialNetworksAreRefusedBeforeAnyPointIsAsked) {
    struct Case {
        const char* item;
        const char* warning;
    };
    const Case cases[] = {
        {"Shortest Path", "There isnt Shortest Path ! Trivial NetWork."},
        {"All Shortest Path", "Trivial NetWork."},
        {"k Shortest Paths", "Trivial NetWork."},
        {"Max Capacity Path", "There isnt Path "},
        {"Salesman Problem", "Trivial NetWork.\r\nThere isnt Hamiltonian Cycle !"},
        {"Min. Spanning Tree ", "There isnt Minimal Tree! Trivial NetWork."},
    };
    // A single point with no edges makes each item refuse before any point is asked for, each with
    // its own wording.
    Open(MakeNet(network::NetType::UndirNet, 1, {}));
    for (const auto& c : cases) {
        dialogs.warnings.clear();
        Run(c.item);
        ASSERT_EQ(dialogs.warnings.size(), 1u) << c.item;
        EXPECT_EQ(dialogs.warnings[0], c.warning) << c.item;
        EXPECT_EQ(child->Editor().Command(), MouseCommand::None) << c.item;
    }
    // Maximal Flow reports the same condition as an information rather than a warning.
    Run("Maximal Flow");
    EXPECT_EQ(dialogs.informations.back(), "Trivial NetWork.");
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(NetworkProceduresTest, ItemsFollowTheNetworkType) {
    Open(MakeNet(network::NetType::DirNet, 2, {{1, 2, 1}}));
    // Min. Spanning Tree is enabled only for undirected networks and Critical Path only for
    // directed ones. Maximal Flow is enabled for both.
    EXPECT_FALSE(frame.Action("Procedure Min. Spanning Tree ")->isEnabled());
    EXPECT_TRUE(frame.Action("Procedure Critical Path")->isEnabled());
    EXPECT_TRUE(frame.Action("Procedure Maximal Flow")->isEnabled());
    Open(MakeNet(network::NetType::UndirNet, 2, {{1, 2, 1}}));
    EXPECT_TRUE(frame.Action("Procedure Min. Spanning Tree ")->isEnabled());
    EXPECT_FALSE(frame.Action("Procedure Critical Path")->isEnabled());
    EXPECT_TRUE(frame.Action("Procedure Maximal Flow")->isEnabled());
}

TEST_F(NetworkProceduresTest, KShortestPathsAsksForKThenReportsTheLengthsFound) {
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 1}, {1, 3, 1}, {3, 2, 2}}));
    TGetKForm* dialog = frame.KShortestDialog();
    dialog->KSpin()->setValue(3);
    // The zero-delay timer accepts the modal dialog once its event loop runs, so Run does not
    // block. K was set to 3 before that.
    QTimer::singleShot(0, dialog, &QDialog::accept);
    Run("k Shortest Paths");
    EXPECT_EQ(child->StatusPrompt(), "k Shortest Paths: Select Source Point ");
    Click(1);
    Click(2);
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(ResultHas("    K = 3"));
    // Only two paths lead from 1 to 2, the direct one and the one through 3, so K = 3 finds 2.
    EXPECT_TRUE(ResultHas("    2 paths have been found"));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(NetworkProceduresTest, CancellingTheKDialogAsksNoPoint) {
    Open(MakeNet(network::NetType::DirNet, 2, {{1, 2, 1}}));
    // Rejecting the dialog ends the procedure before any point prompt.
    QTimer::singleShot(0, frame.KShortestDialog(), &QDialog::reject);
    Run("k Shortest Paths");
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
}

TEST_F(NetworkProceduresTest, TheKDialogKeepsTheShownPathAmongTheKPaths) {
    TGetKForm dialog;
    EXPECT_EQ(dialog.IterationsSpin()->value(), 100);
    EXPECT_EQ(dialog.IterationsSpin()->singleStep(), 50);
    dialog.KSpin()->setValue(4);
    dialog.ShowPathSpin()->setValue(4);
    // Lowering K below the shown path pulls the shown path down to K.
    dialog.KSpin()->setValue(2);
    EXPECT_EQ(dialog.Request().showPath, 2);
    EXPECT_EQ(dialog.Request().k, 2);
}

TEST_F(NetworkProceduresTest, SalesmanRunsFromTheClickedSourceAndReleasesTheWindow) {
    // From source 2 the cycle 2-3-1-2 costs 3. The arc 2-1 of weight 5 stays unused, and the arc
    // 1-2 is painted as part of the cycle.
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {2, 1, 5}}));
    Run("Salesman Problem");
    EXPECT_EQ(child->StatusPrompt(), "Salesman problem: Select Source Point ");
    Click(2);
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(ResultHas("            Salesman problem"));
    EXPECT_TRUE(ResultHas("    Source = 2"));
    EXPECT_TRUE(ResultHas("    Procedure complete. "));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
    // After completion the result window no longer runs the search.
    EXPECT_FALSE(Results().back()->SearchRunning());
    EXPECT_EQ(ArcOf(child->Editor().Shown(), 1, 2)->colour, kRed);
}

TEST_F(NetworkProceduresTest, StopEndsTheSalesmanSearchAndSaysWhatWasFound) {
    // A complete net with uneven weights needs thousands of search nodes.
    const int n = 11;
    std::vector<EdgeSpec> arcs;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            if (a != b) arcs.push_back({a, b, static_cast<double>(1 + (a * 7 + b * 13) % 17)});
    Open(MakeNet(network::NetType::DirNet, n, arcs));
    frame.Shared().options.selectConfirmation = false;
    Run("Salesman Problem");
    // The stop is armed before the click, because the click on the source starts the search.
    StopFromInsideTheRun();
    Click(1);
    EXPECT_TRUE(stopShown);
    ASSERT_EQ(Results().size(), 1);
    const QStringList lines = Results().back()->Lines();
    // Which line appears depends on whether a cycle had been found when the search stopped.
    EXPECT_TRUE(lines.contains("    Procedure terminated!  Cycle  Found. ") ||
                lines.contains("    Procedure terminated! "));
    EXPECT_FALSE(lines.contains("    Salesman Cycle  Not Found. "));
    EXPECT_FALSE(lines.contains("    Procedure complete. "));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(NetworkProceduresTest, SalesmanNeedsEveryPointToReachEveryOther) {
    // Point 3 has no outgoing arc, so no cycle can visit every point, and the run is refused
    // before asking for a source.
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 1}, {2, 3, 1}}));
    Run("Salesman Problem");
    EXPECT_EQ(dialogs.warnings.back(), "There isnt Hamiltonian Cycle !\r\nProcedure terminated! ");
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
}

TEST_F(NetworkProceduresTest, ProceduresWithoutPointsRunAtOnce) {
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 2}, {2, 3, 3}}));
    // Critical Path picks source 1 and sink 3 itself and asks whether to go on. The length is 2+3
    // = 5.
    Run("Critical Path");
    ASSERT_FALSE(dialogs.questions.empty());
    EXPECT_EQ(dialogs.questions[0],
              "The Source is Point 1. The Sink is Point 3.Do you wish to Continue?");
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(ResultHas("    Critical Path from 1 to 3 has Length : 5"));

    Open(MakeNet(network::NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}}));
    // The tree takes 1-2 (1) and 2-3 (2), weight 3, and skips 1-3 (3).
    Run("Min. Spanning Tree ");
    ASSERT_EQ(Results().size(), 2);
    EXPECT_TRUE(ResultHas("    Min. Spanning Tree Weight = 3"));
}

TEST_F(NetworkProceduresTest, ACriticalPathOffersItsGanttChart) {
    // Counts the Gantt windows and checks that each has two bars, the second one for arc 2-3.
    const auto ganttCharts = [this] {
        int count = 0;
        for (QMdiSubWindow* w : frame.Area()->subWindowList())
            if (auto* gantt = qobject_cast<TGanttForm*>(w->widget())) {
                ++count;
                EXPECT_EQ(gantt->Bars().size(), 2u);
                EXPECT_EQ(gantt->Bars()[1].label, "(2,3) - No Name");
            }
        return count;
    };
    frame.Shared().options.selectConfirmation = false;
    Open(MakeNet(network::NetType::DirNet, 3, {{1, 2, 2}, {2, 3, 3}}));
    // Answering No to the Gantt question gives the report alone.
    dialogs.answer = false;
    Run("Critical Path");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Do you wish to show Gantt Chart?");
    EXPECT_EQ(Results().size(), 1);
    EXPECT_EQ(ganttCharts(), 0);

    dialogs.answer = true;
    // The report window came to the front, so the network's window is made active again before the
    // second run.
    frame.Area()->setActiveSubWindow(frame.Area()->subWindowList().front());
    Run("Critical Path");
    EXPECT_EQ(ganttCharts(), 1);
    // With the Gantt chart in front, SaveAs and Print are enabled.
    EXPECT_TRUE(frame.Action("SaveAs")->isEnabled());
    EXPECT_TRUE(frame.Action("Print")->isEnabled());
}

TEST_F(NetworkProceduresTest, ACriticalPathThroughACycleIsRefusedAndTheCycleShownOnYes) {
    // Points 2 and 3 form a cycle. After the question, both arcs of the cycle are painted red and
    // no report is made.
    Open(MakeNet(network::NetType::DirNet, 4, {{1, 2, 1}, {2, 3, 1}, {3, 2, 1}, {3, 4, 1}}));
    Run("Critical Path");
    EXPECT_EQ(dialogs.warnings.back(), "NetWork has a Cycle.\r\nThere isnt Critical Path");
    EXPECT_EQ(dialogs.questions.back(), "Do you wish to Show Cycle?");
    EXPECT_TRUE(Results().isEmpty());
    EXPECT_EQ(ArcOf(child->Editor().Shown(), 2, 3)->colour, kRed);
    EXPECT_EQ(ArcOf(child->Editor().Shown(), 3, 2)->colour, kRed);
}

TEST_F(NetworkProceduresTest, ANewProcedureGivesBackTheColoursTheLastOneDrew) {
    // The club network; point 4 and the edge 2-3 carry colours of their own.
    constexpr network::Colour kOwn = 0x800080;
    auto club = MakeNet(network::NetType::UndirNet, 5,
                        {{1, 2, 1}, {1, 3, 1}, {2, 3, 1}, {2, 5, 2}, {3, 4, 1}, {4, 5, 3}});
    club.Point(4).colour = kOwn;
    ArcOf(club, 2, 3)->colour = kOwn;
    ArcOf(club, 3, 2)->colour = kOwn;
    Open(std::move(club));
    auto& net = child->Editor().Shown();
    const network::Colour plain = net.Point(1).colour;
    // Each report window comes to the front; the user clicks the network again.
    const auto runOnNetwork = [this](const char* item, std::initializer_list<int> clicks) {
        frame.Area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(child->parentWidget()));
        Run(item);
        for (int k : clicks) Click(k);
    };
    runOnNetwork("Shortest Path", {1, 5});
    runOnNetwork("Maximal Flow", {1, 5});
    runOnNetwork("Min. Spanning Tree ", {});
    ASSERT_EQ(Results().size(), 3);

    // The spanning tree takes 1-2, 1-3 and 3-4 (weight 1) and 2-5 (weight 2). It skips 2-3, which
    // would close a cycle, and 4-5. Colours the two earlier runs painted are given back, so 2-3
    // keeps its own colour and 4-5 is plain.
    const struct {
        int a, b;
        network::Colour colour;
    } edges[] = {{1, 2, kRed}, {1, 3, kRed}, {2, 5, kRed},
                 {3, 4, kRed}, {2, 3, kOwn}, {4, 5, plain}};
    for (const auto& e : edges) {
        SCOPED_TRACE(testing::Message() << e.a << "-" << e.b);
        EXPECT_EQ(ArcOf(net, e.a, e.b)->colour, e.colour);
        EXPECT_EQ(ArcOf(net, e.b, e.a)->colour, e.colour);
    }
    // The points return to the plain colour, and point 4 keeps its own.
    for (int k : {1, 2, 3, 5}) EXPECT_EQ(ColourOf(k), plain) << k;
    EXPECT_EQ(ColourOf(4), kOwn);
}

TEST_F(NetworkProceduresTest, AProcedureHoldingTheWindowRefusesAnother) {
    Open(MakeNet(network::NetType::UndirNet, 2, {{1, 2, 1}}));
    child->Editor().SetProcedureRunning(true);
    Run("Shortest Path");
    // With the flag set by hand, the new run is refused with a warning and no command starts.
    EXPECT_EQ(dialogs.warnings.back(), "Procedure in Progress!\r\nFirst terminate procedure!");
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
    child->Editor().SetProcedureRunning(false);
}

} // namespace
} // namespace tovo::editor
