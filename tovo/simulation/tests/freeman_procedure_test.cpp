/*
 * Runs RunFreemanProcedure end to end with a real options dialog and fake message dialogs. The
 * tests check the three outcomes Done, Refused and Cancelled, the warnings raised, the result
 * window's lines, and the marks written to the network.
 */
#include "tovo/simulation/freeman_procedure.h"

#include "tovo/editor/tests/fake_dialogs.h"
#include "tovo/simulation/freeman_options_dialog.h"
#include "tovo/simulation/result_form.h"
#include "tovo/simulation/tests/simulation_test_nets.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tovo::simulation {
namespace {

using testing::DirNet;
using testing::Place;

class FreemanProcedureTest : public ::testing::Test {
protected:
    FreemanProcedureEnd Run(bool procedureRunning, bool accept) {
        // The options dialog runs its own event loop, so a zero-delay timer queued before the call
        // accepts or rejects it once that loop starts.
        QTimer::singleShot(0, &options,
                           [this, accept] { accept ? options.accept() : options.reject(); });
        return RunFreemanProcedure(
            net, procedureRunning, options, dialogs, [this]() -> TResultForm& {
                result = std::make_unique<TResultForm>("pair", "", "dirNet", dialogs);
                return *result;
            });
    }

    network::NetRecord net = DirNet({Place(0), Place(0)}, {{1, 2, 3}});
    TFormOptFreeman options;
    editor::testing::FakeDialogs dialogs;
    std::unique_ptr<TResultForm> result;
};

TEST_F(FreemanProcedureTest, WritesTheReportStoresMarksAndWarnsAtTheLimit) {
    options.Load({10, 2});
    EXPECT_EQ(Run(false, true), FreemanProcedureEnd::Done);
    EXPECT_EQ(dialogs.warnings,
              std::vector<std::string>{
                  "Number of iterations is greater then 10\r\nProcedure terminated"});
    ASSERT_TRUE(result);
    const QStringList lines = result->Lines();
    // The heading plus the nine-line body makes 19 lines.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "            Batchelder-Bershad-Simpson (BBC) scaling method");
    EXPECT_EQ(lines[3], "             NetWork : pair");
    // The body is the last nine lines and starts with the iteration count, the limit 10 plus one.
    EXPECT_EQ(lines.mid(lines.size() - 9, 2),
              (QStringList{"    Number of Iterations = 11", "    Precision = 0.01"}));
    EXPECT_EQ(lines.back(), "    Procedure complete. ");
    // Eleven iterations is an odd count, so point 2's mark is the lower state of the oscillating
    // pair.
    EXPECT_NEAR(net.Point(2).mark, -0.746685, 1e-9);
}

TEST_F(FreemanProcedureTest, RefusalsAndCancelLeaveTheNetworkAlone) {
    // A running procedure is refused first, then the dialog is rejected, then a network with no
    // arcs is refused. Only the first and third runs add warnings.
    EXPECT_EQ(Run(true, true), FreemanProcedureEnd::Refused);
    EXPECT_EQ(Run(false, false), FreemanProcedureEnd::Cancelled);
    net = DirNet({Place(0), Place(0)}, {});
    EXPECT_EQ(Run(false, true), FreemanProcedureEnd::Refused);
    EXPECT_EQ(dialogs.warnings,
              (std::vector<std::string>{"Procedure in Progress!\r\nFirst terminate procedure!",
                                        "Trivial NetWork."}));
    EXPECT_FALSE(result);
    // Point 1 keeps the mark it had before any run.
    EXPECT_EQ(net.Point(1).mark, 1.0);
}

} // namespace
} // namespace tovo::simulation
