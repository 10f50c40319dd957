/*
 * Scopes a running procedure. Construction ends the editor's command and marks the editor and
 * result form busy, and destruction undoes both. Calling it each step pumps events and reports
 * whether to continue.
 */
#include "tovo/simulation/procedure_run.h"

#include "tovo/editor/network_editor.h"
#include "tovo/simulation/result_form.h"

#include <QCoreApplication>

namespace tovo::simulation {

ProcedureRun::ProcedureRun(editor::NetworkEditor& editor, TResultForm& result)
    : editor_(editor), result_(result) {
    editor_.EndCommand();
    editor_.SetProcedureRunning(true);
    result_.SetSearchRunning(true);
}

ProcedureRun::~ProcedureRun() {
    editor_.SetProcedureRunning(false);
    result_.Finish();
}

bool ProcedureRun::operator()(long long steps) {
    steps_ = steps;
    QCoreApplication::processEvents();
    return !result_.StopRequested();
}

} // namespace tovo::simulation
