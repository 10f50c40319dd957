/*
 * Runs the dominance scaling from a document window. It refuses while another procedure holds the
 * window or when the network is trivial, asks for options, runs the scaling, warns when the
 * iteration limit ended it, and writes the report into a new Result Window.
 */
#include "tovo/simulation/freeman_procedure.h"

#include "tovo/editor/user_dialogs.h"
#include "tovo/simulation/freeman_options_dialog.h"
#include "tovo/simulation/freeman_report.h"
#include "tovo/simulation/petri_simulation.h"
#include "tovo/simulation/result_form.h"

namespace tovo::simulation {

FreemanProcedureEnd RunFreemanProcedure(network::NetRecord& net, bool procedureRunning,
                                        TFormOptFreeman& optionsDialog,
                                        editor::UserDialogs& dialogs,
                                        const std::function<TResultForm&()>& newResultWindow) {
    if (procedureRunning) {
        dialogs.Warning(kPetriProcedureInProgress);
        return FreemanProcedureEnd::Refused;
    }
    if (IsTrivialForScaling(net)) {
        dialogs.Warning(kTrivialNetwork);
        return FreemanProcedureEnd::Refused;
    }
    // Cancelling leaves the network and its marks untouched.
    if (optionsDialog.exec() != QDialog::Accepted) return FreemanProcedureEnd::Cancelled;
    const FreemanOptions options = optionsDialog.Options();
    // This call already writes the final scores into the network's marks.
    const FreemanRun run = RunFreeman(net, options);
    if (!run.ok()) {
        dialogs.Warning(run.refusal);
        return FreemanProcedureEnd::Refused;
    }
    // The warning does not stop the report.
    if (!run.scaling.converged) dialogs.Warning(run.iterationWarning);

    // The window is opened only after a run that was not refused.
    TResultForm& result = newResultWindow();
    result.AppendLine();
    result.AppendLine(
        QString::fromLatin1(kFreemanTitle.data(), static_cast<qsizetype>(kFreemanTitle.size())));
    result.AppendHeaderBlock(net.PointCount(), net.EdgeCount());
    for (const auto& line : run.body) result.AppendLine(QString::fromStdString(line));
    result.Finish();
    return FreemanProcedureEnd::Done;
}

} // namespace tovo::simulation
