/*
 * Holds a ProcedureRun over an editor and a Result Window and checks that, while the run object
 * lives, mouse commands and closing the form are refused. The form's stop button makes the
 * progress callback return false.
 */
#include "tovo/editor/procedure_run.h"

#include "tovo/editor/network_editor.h"
#include "tovo/simulation/result_form.h"
#include "tovo/testing/fake_dialogs.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

TEST(ProcedureRunTest, StopEndsTheSearchAndTheHoldRefusesEditsMeanwhile) {
    test_support::FakeDialogs dialogs;
    SharedState shared;
    NetworkEditor editor(shared, dialogs);
    simulation::TResultForm form("Roads", "", dialogs);
    form.show();
    long long stepsDone = 0;
    {
        ProcedureRun run(editor, form);
        const auto keepGoing = run.KeepGoing();
        EXPECT_TRUE(editor.ProcedureRunning());
        EXPECT_FALSE(editor.StartCommand(MouseCommand::AddPoint));
        EXPECT_FALSE(form.MayClose());
        auto* stop = form.findChild<QPushButton*>("ExitBtn");
        ASSERT_NE(stop, nullptr);
        EXPECT_TRUE(stop->isVisible());
        // The stop click comes before step 500 is reported, so keepGoing(500) is the first call to
        // return false and the last completed step is 400.
        for (long long step = 100; step <= 1'000'000; step += 100) {
            if (step == 500) QTest::mouseClick(stop, Qt::LeftButton);
            if (!keepGoing(step)) break;
            stepsDone = step;
        }
    }
    // Leaving the block destroyed run, which ended the hold: the editor no longer reports a
    // procedure, and the form shows its close button and may close.
    EXPECT_EQ(stepsDone, 400);
    EXPECT_FALSE(editor.ProcedureRunning());
    EXPECT_TRUE(form.findChild<QPushButton*>("CloseBtn")->isVisible());
    EXPECT_EQ(dialogs.warnings.size(), 2u);
    EXPECT_TRUE(form.MayClose());
}

} // namespace
} // namespace tovo::editor
