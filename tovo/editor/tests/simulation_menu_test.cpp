/*
 * Tests the Simulation and Freeman procedures as reached through the frame's Property menu items,
 * with one network window opened per net. An ordinary Petri net is simulated by hand: a click on
 * an enabled transition moves the tokens, a blink timer marks the enabled transitions, and a reset
 * or any edit ends the run. Freeman scaling goes through its modal options dialog. Each test
 * accepts or rejects that dialog with a zero-delay timer queued before the trigger. The resulting
 * scores are written into the points' marks and reported in a Result Window.
 */
#include "tovo/editor/mdi_child.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/tovo_form.h"
#include "tovo/simulation/freeman_options_dialog.h"
#include "tovo/simulation/petri_blink_timer.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/procedure_window.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

// The Petri procedures tell places from transitions by these shape values, so giving two
// neighbouring points the transition shape makes the net fail the bipartite check.
constexpr std::uint16_t kCircle = 0;
constexpr std::uint16_t kTransitionVert = 2;

/// Place 1 (one token) -> transition 2 -> place 3 (empty), in a row.
network::NetRecord OneStepNet() {
    // A directed unweighted net named "petri" with arcs 1→2 and 2→3; shapes and tokens are set per
    // point afterwards.
    network::NetRecord net =
        test_support::MakeUnweightedNet(network::NetType::DirNet, 3, {{1, 2}, {2, 3}}, "petri");
    const std::uint16_t shapes[] = {kCircle, kTransitionVert, kCircle};
    // Point k takes shapes[k - 1], since points are numbered from 1.
    for (int k = 1; k <= 3; ++k) net.Point(k).shape = shapes[k - 1];
    net.Point(1).tokens = 1;
    // Point 3 is emptied explicitly, so the one firing of transition 2 is the only move the net
    // has.
    net.Point(3).tokens = 0;
    return net;
}

class SimulationMenuTest : public test_support::ProcedureWindowTest {
protected:
    // Reads the editor's Shown() network, which the surface draws and the simulation updates.
    std::uint16_t Tokens(int k) const { return child->Editor().Shown().Point(k).tokens; }
    // Sends a synthetic move with no button held straight to the surface, so its hover tracking
    // updates without a real cursor.
    void MoveMouseTo(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, child->Surface()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(child->Surface(), &move);
    }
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

    // Firing transition 2 takes the token from place 1 and puts one in place 3, and it does so
    // without marking the network modified.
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

TEST_F(SimulationMenuTest, TokensCanBeShownDuringTheRunAndFollowEachFiring) {
    Open(OneStepNet());
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_TRUE(child->SimulationRunning());
    QAction* showTokens = frame.Action("ShowTokens");
    EXPECT_TRUE(showTokens->isEnabled());
    EXPECT_EQ(showTokens->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    // The Ctrl+K shortcut only reaches the surface once the frame is the active window and the
    // surface has focus, so both are ensured first.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    child->Surface()->setFocus();
    QTest::keyClick(child->Surface(), Qt::Key_K, Qt::ControlModifier);
    ASSERT_TRUE(child->Editor().Shown().viewFlags.tokens) << "Ctrl+K shows the tokens";
    EXPECT_TRUE(child->SimulationRunning()) << "showing them does not end the run";
    EXPECT_TRUE(showTokens->isEnabled());
    EXPECT_TRUE(showTokens->isChecked());

    // The drawing on screen shows the counts as they are after each firing.
    const auto screen = [this] { return child->Surface()->grab(QRect(0, 0, 400, 120)).toImage(); };
    const auto drawn = [this] {
        return child->Surface()->Render(400, 120).convertToFormat(QImage::Format_RGB32);
    };
    // The blink timer is stopped and the inverted points are cleared. This keeps any blink frame
    // out of both images; otherwise the grab and the render could differ by the marking alone.
    auto* blink = child->findChild<simulation::PetriBlinkTimer*>();
    ASSERT_NE(blink, nullptr);
    blink->timer()->stop();
    child->Surface()->SetInvertedPoints({});
    QApplication::processEvents();
    // Render draws off-screen at the given size. Comparing it with a grab of the same rectangle
    // shows whether the screen is up to date.
    const QImage before = drawn();
    EXPECT_EQ(screen().convertToFormat(QImage::Format_RGB32), before);
    Click(2);
    ASSERT_EQ(Tokens(3), 1);
    QApplication::processEvents();
    const QImage after = drawn();
    EXPECT_NE(after, before) << "the labels 1/0 became 0/1";
    child->Surface()->SetInvertedPoints({}); // the blink aside
    EXPECT_EQ(screen().convertToFormat(QImage::Format_RGB32), after);
}

TEST_F(SimulationMenuTest, TheEnabledTransitionUnderTheMouseStaysMarkedThroughTheBlink) {
    Open(OneStepNet());
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_TRUE(child->SimulationRunning());
    auto* blink = child->findChild<simulation::PetriBlinkTimer*>();
    ASSERT_NE(blink, nullptr);
    blink->timer()->stop(); // ticked by hand below
    // Inside the marked square of transition 2, off its thin bar and its arcs.
    const QPoint beside = test_support::ScreenPoint(2) + QPoint(5, 5);
    const auto marked = [&] {
        const QImage image = child->Surface()->grab(QRect(0, 0, 300, 100)).toImage();
        return QColor(image.pixel(beside)) != QColor(Qt::white);
    };
    std::vector<bool> away;
    // Four hand-driven ticks with the mouse elsewhere; the first two must differ for the
    // transition to count as blinking.
    for (int tick = 0; tick < 4; ++tick) {
        blink->Tick();
        QApplication::processEvents();
        away.push_back(marked());
    }
    EXPECT_NE(away[0], away[1]) << "away from the mouse it blinks";

    // With the mouse over transition 2, every tick must leave the mark drawn.
    MoveMouseTo(test_support::ScreenPoint(2));
    for (int tick = 0; tick < 4; ++tick) {
        blink->Tick();
        QApplication::processEvents();
        EXPECT_TRUE(marked()) << "tick " << tick;
    }
    // (300, 300) lies below the 100-pixel-high strip being grabbed, which takes the hover off the
    // transition.
    MoveMouseTo(QPoint(300, 300));
    std::vector<bool> left;
    for (int tick = 0; tick < 2; ++tick) {
        blink->Tick();
        QApplication::processEvents();
        left.push_back(marked());
    }
    EXPECT_NE(left[0], left[1]) << "it blinks again once the mouse has left";
}

TEST_F(SimulationMenuTest, AnEditEndsTheSimulation) {
    Open(OneStepNet());
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_TRUE(child->SimulationRunning());
    // Any edit through the editor, even a token count, ends the run. The later click on transition
    // 2 then fires nothing, which is why place 1 keeps its token.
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
    // Turning place 3 into a transition joins two transitions by arc 2→3, so the net is no longer
    // split into places and transitions and the run is refused with a warning.
    notBipartite.Point(3).shape = kTransitionVert;
    Open(notBipartite);
    frame.Action("Procedure Ordinary Petri Net")->trigger();
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0], "Graph doesnt bichromatic!\r\nProcedure terminated! ");
    EXPECT_FALSE(child->SimulationRunning());

    // With no token anywhere, no transition is enabled; this refusal comes as an information
    // message rather than a warning.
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
    // The third value of the triple is the arc's weight.
    return test_support::MakeNet(network::NetType::DirNet, 2, {{1, 2, 3}}, "pair");
}

TEST_F(SimulationMenuTest, FreemanStoresScoresAsMarksAndOpensAResultWindow) {
    Open(Pair());
    QAction* freeman = frame.Action("Procedure Freeman (BBS)");
    ASSERT_TRUE(freeman->isEnabled());
    // The options dialog runs modally inside trigger. Accept is therefore queued first and runs
    // from the dialog's own event loop, closing it with the current settings.
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::accept);
    freeman->trigger();
    // The scaling reaches its 500-iteration limit and warns, yet the scores reached by then are
    // still stored as marks.
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0],
              "Number of iterations is greater then 500\r\nProcedure terminated");
    EXPECT_GT(child->Editor().Shown().Point(1).mark, 0.7);
    EXPECT_LT(child->Editor().Shown().Point(2).mark, -0.7);
    // Unlike a firing, storing the scores is an undoable edit that marks the network modified.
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
    // Mark 7 is set first, so finding 7 unchanged afterwards shows that the rejected dialog
    // stopped the procedure before any score was written.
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
    // Load sets the dialog's values before it opens; the first value acts as the iteration limit,
    // as the warning text below shows.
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
    // The report has 19 lines, and the iteration count and precision are the 9th and 8th lines
    // from the end. The count reads 11 for a limit of 10, because the run stops on the first
    // iteration past the limit.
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
    // While the editor is flagged as running a procedure, Freeman only warns, and no dialog is
    // queued for this trigger. The flag is cleared before the next one.
    child->Editor().SetProcedureRunning(true);
    freeman->trigger();
    child->Editor().SetProcedureRunning(false);
    // The rejected dialog adds neither a warning nor a Result Window.
    QTimer::singleShot(0, frame.FreemanOptions(), &QDialog::reject);
    freeman->trigger();
    // Without its only arc the net counts as trivial. The menu item stays enabled, and the refusal
    // comes from the procedure itself with no dialog queued.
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
    // Point 1 keeps mark 1.0 in both windows, so none of the three triggers wrote a score.
    for (TMDIChild* c : frame.Children()) EXPECT_EQ(c->Editor().Shown().Point(1).mark, 1.0);
}

} // namespace
} // namespace tovo::editor
