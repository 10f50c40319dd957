#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/freeman_options_dialog.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/procedure_window.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

constexpr std::uint16_t kCircle = 0;
constexpr std::uint16_t kTransitionVert = 2;

/// Place 1 (one token) -> transition 2 -> place 3 (empty), in a row.
network::NetRecord OneStepNet() {
    network::NetRecord net =
        test_support::MakeUnweightedNet(network::NetType::DirNet, 3, {{1, 2}, {2, 3}}, "petri");
    const std::uint16_t shapes[] = {kCircle, kTransitionVert, kCircle};
    for (int k = 1; k <= 3; ++k) net.Point(k).shape = shapes[k - 1];
    net.Point(1).tokens = 1;
    net.Point(3).tokens = 0;
    return net;
}

class SimulationMenuTest : public test_support::ProcedureWindowTest {
protected:
    std::uint16_t Tokens(int k) const { return child->Editor().Shown().Point(k).tokens; }
};

TEST_F(SimulationMenuTest, ClickingAnEnabledTransitionFiresItUntilReset) {
    Open(OneStepNet());
    QAction* start = frame.Action("Procedure Ordinary Petri Net");
    ASSERT_TRUE(start->isEnabled());
    EXPECT_FALSE(frame.Action("Procedure Auto Ordinary Petri Net")->isEnabled());
    EXPECT_FALSE(frame.Action("Procedure Coloured Petri Net")->isVisible());
    start->trigger();
    ASSERT_TRUE(child->SimulationRunning());
    EXPECT_EQ(child->StatusPrompt(),
              "Ordinary Simulation (Manual Mode): Click on Transition to Execute it");
    EXPECT_TRUE(child->findChild<QPushButton*>("ResetBtn")->isEnabled());

    Click(2);
    EXPECT_EQ(Tokens(1), 0);
    EXPECT_EQ(Tokens(3), 1);
    EXPECT_FALSE(child->Editor().Modified());
    Click(2); // no longer enabled: nothing fires
    EXPECT_EQ(Tokens(3), 1);

    child->ResetCommand();
    EXPECT_FALSE(child->SimulationRunning());
    EXPECT_EQ(child->StatusPrompt(), "Ready");
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(SimulationMenuTest, AnEditEndsTheSimulation) {
    Open(OneStepNet());
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_TRUE(child->SimulationRunning());
    child->Editor().Edit([](network::NetRecord& net) {
        net.Point(3).tokens = 5;
        return true;
    });
    EXPECT_FALSE(child->SimulationRunning());
    Click(2);
    EXPECT_EQ(Tokens(1), 1);
}

TEST_F(SimulationMenuTest, RefusalsOfTheSimulation) {
    auto notBipartite = OneStepNet();
    notBipartite.Point(3).shape = kTransitionVert;
    Open(notBipartite);
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0], "Graph doesnt bichromatic!\r\nProcedure terminated! ");
    EXPECT_FALSE(child->SimulationRunning());

    auto dead = OneStepNet();
    dead.Point(1).tokens = 0;
    Open(dead);
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_EQ(dialogs.informations.size(), 1u);
    EXPECT_EQ(dialogs.informations[0], "Petry Net not live!\r\nProcess terminated! ");
    EXPECT_FALSE(child->SimulationRunning());

    Open(test_support::MakeUnweightedNet(network::NetType::UndirNet, 2, {}));
    EXPECT_FALSE(frame.Action("Procedure Ordinary Petri Net")->isEnabled());
    EXPECT_FALSE(frame.Action("Procedure Freeman (BBS)")->isEnabled());
}

/// Two points, one arc 1 to 2 of weight 3: a scaling that never settles.
network::NetRecord Pair() {
    return test_support::MakeNet(network::NetType::DirNet, 2, {{1, 2, 3}}, "pair");
}

TEST_F(SimulationMenuTest, FreemanStoresScoresAsMarksAndOpensAResultWindow) {
    Open(Pair());
    QAction* freeman = frame.Action("Procedure Freeman (BBS)");
    ASSERT_TRUE(freeman->isEnabled());
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::accept);
    freeman->trigger();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0],
              "Number of iterations is greater then 500\r\nProcedure terminated");
    EXPECT_GT(child->Editor().Shown().Point(1).mark, 0.7);
    EXPECT_LT(child->Editor().Shown().Point(2).mark, -0.7);
    EXPECT_TRUE(child->Editor().Modified());
    EXPECT_TRUE(child->Editor().HasUndo());
    simulation::TResultForm* result = nullptr;
    for (QMdiSubWindow* w : frame.Area()->subWindowList())
        if (auto* r = qobject_cast<simulation::TResultForm*>(w->widget())) result = r;
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(
        result->Lines().contains("            Batchelder-Bershad-Simpson (BBC) scaling method"));

    // Cancelled options change nothing.
    dialogs.warnings.clear();
    child->Editor().Edit([](network::NetRecord& n) {
        n.Point(1).mark = 7;
        return true;
    });
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::reject);
    freeman->trigger();
    EXPECT_EQ(child->Editor().Shown().Point(1).mark, 7);
    EXPECT_TRUE(dialogs.warnings.empty());
}

TEST_F(SimulationMenuTest, FreemanReportsUnderTheCommonHeaderAndWarnsAtTheLimit) {
    Open(Pair());
    frame.FreemanOptions()->Load({10, 2});
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::accept);
    frame.Action("Procedure Freeman (BBS)")->trigger();
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{
                  "Number of iterations is greater then 10\r\nProcedure terminated"});
    simulation::TResultForm* result = nullptr;
    for (QMdiSubWindow* w : frame.Area()->subWindowList())
        if (auto* r = qobject_cast<simulation::TResultForm*>(w->widget())) result = r;
    ASSERT_NE(result, nullptr);
    const QStringList lines = result->Lines();
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "            Batchelder-Bershad-Simpson (BBC) scaling method");
    EXPECT_EQ(lines[3], "             NetWork : pair");
    EXPECT_EQ(lines.mid(lines.size() - 9, 2),
              (QStringList{"    Number of Iterations = 11", "    Precision = 0.01"}));
    EXPECT_EQ(lines.back(), "    Procedure complete. ");
    EXPECT_NEAR(child->Editor().Shown().Point(2).mark, -0.746685, 1e-9);
}

TEST_F(SimulationMenuTest, FreemanRefusalsAndCancelLeaveTheNetworkAlone) {
    Open(Pair());
    QAction* freeman = frame.Action("Procedure Freeman (BBS)");
    child->Editor().SetProcedureRunning(true);
    freeman->trigger();
    child->Editor().SetProcedureRunning(false);
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::reject);
    freeman->trigger();
    auto noArc = Pair();
    noArc.DeleteEdgeBetween(1, 2);
    Open(noArc);
    ASSERT_TRUE(freeman->isEnabled());
    freeman->trigger();
    EXPECT_EQ(dialogs.warnings,
              (std::vector<std::string>{"Procedure in Progress!\r\nFirst terminate procedure!",
                                        "Trivial NetWork."}));
    for (QMdiSubWindow* w : frame.Area()->subWindowList())
        EXPECT_EQ(qobject_cast<simulation::TResultForm*>(w->widget()), nullptr);
    for (TMDIChild* c : frame.Children()) EXPECT_EQ(c->Editor().Shown().Point(1).mark, 1.0);
}

} // namespace
} // namespace tovo::editor
