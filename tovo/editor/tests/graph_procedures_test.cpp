/*
 * Runs the graph procedures from the editor's menu against small networks in a procedure window
 * fixture. The checks cover the result windows that open, the lines they hold, the points coloured
 * red, the warnings for refused runs, and which menu items are enabled for each net type. Each
 * test opens a network, runs an item by name, and sometimes clicks a point as the source. Long
 * searches are stopped from inside the run through a callback, which can also inspect the result
 * window while the search is still going. After every run that finishes or stops, the editor must
 * no longer report a procedure as running.
 */
#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/progress_bar.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/fake_dialogs.h"
#include "tovo/testing/procedure_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace tovo::editor {
namespace {

// The colour value the tests expect on points that a procedure highlights.
constexpr network::Colour kRed = 0x0000FF;

using test_support::Complete;
using test_support::MakeUnweightedNet;

class GraphProceduresTest : public test_support::ProcedureWindowTest {};

TEST_F(GraphProceduresTest, QuickProceduresReportAndDrawAtOnce) {
    struct Case {
        const char* item;
        const char* line;
        std::vector<int> red;
    };
    // All four cases run on the path 1-2-3. Point 2 is its only cut point. The centre 2 is one
    // step from both ends, so the radius is 1. Points 1 and 3 have odd degree, so an Eulerian path
    // runs between them, and the report gives 3 as the source.
    const std::vector<Case> cases = {
        {"Cut Points", "    Procedure complete. ", {2}},
        {"Quick Metrics", "      Radius : 1", {1, 3}},
        {"Eulerian Path", "    Source = 3", {1, 3}},
        {"Get Info", "    Procedure complete. ", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // A fresh network is opened for each case, so each run must add exactly one result window.
        Open(MakeUnweightedNet(network::NetType::UndirNet, 3, {{1, 2}, {2, 3}}));
        const auto before = Results().size();
        Run(c.item);
        ASSERT_EQ(Results().size(), before + 1);
        EXPECT_TRUE(LastLines().contains(c.line)) << LastLines().join('\n').toStdString();
        for (const int p : c.red) EXPECT_EQ(ColourOf(p), kRed);
    }
}

TEST_F(GraphProceduresTest, ExactSearchReportsTheCliqueAndReleasesTheWindow) {
    // In the complete graph on three points, all three points form the clique, so all are drawn
    // red.
    Open(Complete(network::NetType::UndirNet, 3));
    Run("Density");
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(LastLines().contains("    Procedure complete. "));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(ColourOf(p), kRed);
}

TEST_F(GraphProceduresTest, AColouringBeyondFifteenColoursIsReportedButNotDrawn) {
    // Sixteen mutually joined points need sixteen colours, one more than can be drawn. The count
    // is still reported, but no point is recoloured.
    Open(Complete(network::NetType::UndirNet, 16));
    Run("Quick Color 1");
    ASSERT_EQ(Results().size(), 1);
    EXPECT_TRUE(LastLines().contains("    Number of Colors = 16"));
    ASSERT_FALSE(dialogs.warnings.empty());
    EXPECT_EQ(dialogs.warnings.back(),
              "Too mach colors (Number of Colors>15)!\r\nCannot show colorations!");
    EXPECT_NE(ColourOf(1), kRed);
}

TEST_F(GraphProceduresTest, RefusalsOpenNoResultWindow) {
    // A single point is refused as trivial before any result window opens.
    Open(MakeUnweightedNet(network::NetType::UndirNet, 1, {}));
    Run("Point Coloration (Min)");
    EXPECT_EQ(dialogs.warnings.back(), "Trivial Graph. Procedure terminated!");
    // Point 3 has no edge, so the network is not connected and the Hamiltonian search is refused.
    Open(MakeUnweightedNet(network::NetType::UndirNet, 3, {{1, 2}}));
    Run("Hamiltonian Cycle");
    EXPECT_EQ(dialogs.warnings.back(), "NetWork not connected.\r\n    Procedure terminated! ");
    // A refusal must also cancel any pending point selection.
    EXPECT_EQ(child->Editor().Command(), MouseCommand::None);
    EXPECT_TRUE(Results().isEmpty());
}

TEST_F(GraphProceduresTest, UndirectedOnlyItemsAreDisabledForADirNet) {
    // In a directed net, the undirected-only items are disabled while the others stay enabled.
    Open(MakeUnweightedNet(network::NetType::DirNet, 2, {{1, 2}}));
    EXPECT_FALSE(Item("Density")->isEnabled());
    EXPECT_FALSE(Item("Bridges")->isEnabled());
    EXPECT_TRUE(Item("Quick Metrics")->isEnabled());
    EXPECT_TRUE(Item("Hamiltonian Path")->isEnabled());
    EXPECT_TRUE(frame.Action("Procedure Get Info")->isEnabled());
    Open(MakeUnweightedNet(network::NetType::UndirNet, 2, {{1, 2}}));
    EXPECT_TRUE(Item("Density")->isEnabled());
}

TEST_F(GraphProceduresTest, HamiltonianCycleRunsFromTheClickedSource) {
    Open(Complete(network::NetType::UndirNet, 3));
    // Selection confirmation is turned off so that the single click is taken as the source.
    frame.Shared().options.selectConfirmation = false;
    Run("Hamiltonian Cycle");
    EXPECT_EQ(child->Editor().Prompt(), "Hamiltonian Cycle : Select Source Point ");
    Click(1);
    ASSERT_EQ(Results().size(), 1);
    // From source 1 in the complete graph on three points, the cycles are 1-2-3-1 and 1-3-2-1,
    // giving a count of 2.
    EXPECT_TRUE(LastLines().contains("    Counter = 2"));
    EXPECT_TRUE(LastLines().contains("    Procedure complete. "));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(GraphProceduresTest, ASearchShowsItsAnswersWhileItRuns) {
    Open(Complete(network::NetType::DirNet, 12));
    frame.Shared().options.selectConfirmation = false;
    Run("Hamiltonian Path");
    QStringList shownWhileRunning;
    // The callback captures the result lines shown before the stop, to compare with the final
    // lines.
    StopFromInsideTheRun(
        [&](simulation::TResultForm& result) { shownWhileRunning = result.Lines(); });
    Click(1);
    EXPECT_TRUE(stopShown);
    EXPECT_TRUE(shownWhileRunning.contains("    Counter = 1"))
        << shownWhileRunning.join(QChar(10)).toStdString();
    // Nothing shown is lost or repeated when the rest arrives.
    const QStringList lines = LastLines();
    ASSERT_GE(lines.size(), shownWhileRunning.size());
    // The lines shown while running must be an exact prefix of the final list.
    EXPECT_EQ(lines.mid(0, shownWhileRunning.size()), shownWhileRunning);
    EXPECT_EQ(lines.back(), "    Procedure terminated! Hamiltonian Path  Found. ");
}

TEST_F(GraphProceduresTest, StopEndsALongHamiltonianSearch) {
    // A complete directed net of twelve points has billions of paths.
    Open(Complete(network::NetType::DirNet, 12));
    frame.Shared().options.selectConfirmation = false;
    Run("Hamiltonian Path");
    StopFromInsideTheRun();
    Click(1);
    EXPECT_TRUE(stopShown);
    ASSERT_EQ(Results().size(), 1);
    // A stopped search must not claim completion.
    EXPECT_FALSE(LastLines().contains("    Procedure complete. "));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(GraphProceduresTest, AnExactSearchShowsItsProgressWindowUntilStopped) {
    // About half of all pairs joined: a minimum colouring takes many steps.
    const int n = 60;
    // The fixed seed gives the same graph on every run. Each of the 1770 pairs is joined with
    // probability one half, giving about 885 edges.
    std::minstd_rand random(7);
    std::vector<std::pair<int, int>> arcs;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b)
            if (random() % 2 == 0) arcs.emplace_back(a, b);
    Open(MakeUnweightedNet(network::NetType::UndirNet, n, arcs));
    bool progressShown = false;
    StopFromInsideTheRun([&](simulation::TResultForm& result) {
        const auto* progress = result.findChild<TProgressBar*>();
        progressShown =
            progress && progress->isVisible() && progress->windowTitle() == "Progress indicator";
    });
    Run("Point Coloration (Min)");
    EXPECT_TRUE(progressShown) << LastLines().join(QChar(10)).toStdString();
    ASSERT_EQ(Results().size(), 1);
    // The progress window must be gone from the result window once the run ends.
    EXPECT_EQ(Results().back()->findChild<TProgressBar*>(), nullptr);
    EXPECT_TRUE(LastLines().contains("    Procedure terminated! "));
    EXPECT_TRUE(LastLines().contains("    Cannot Show Point`s Coloration!"));
    EXPECT_FALSE(child->Editor().ProcedureRunning());
}

TEST_F(GraphProceduresTest, AProcedureHoldingTheWindowRefusesAGraphItem) {
    Open(MakeUnweightedNet(network::NetType::UndirNet, 2, {{1, 2}}));
    // The running flag is forced on to simulate a busy window. It is cleared at the end so the
    // window is not left marked busy.
    child->Editor().SetProcedureRunning(true);
    Run("Quick Metrics");
    EXPECT_EQ(dialogs.warnings.back(), "Procedure in Progress!\r\nFirst terminate procedure!");
    EXPECT_TRUE(Results().isEmpty());
    child->Editor().SetProcedureRunning(false);
}

} // namespace
} // namespace tovo::editor
