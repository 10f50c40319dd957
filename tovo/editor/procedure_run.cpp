/*
 * A scoped hold on a window: the constructor ends the editor's command and marks the editor and
 * Result Window busy, and the destructor clears the mark and finishes the form.
 */
#include "tovo/editor/procedure_run.h"

#include "tovo/editor/network_editor.h"
#include "tovo/simulation/result_form.h"

#include <QCoreApplication>

namespace tovo::editor {

ProcedureRun::ProcedureRun(NetworkEditor& editor, simulation::TResultForm& result)
    : editor_(editor), result_(result) {
    editor_.EndCommand();
    editor_.SetProcedureRunning(true);
    result_.SetSearchRunning(true);
}

ProcedureRun::~ProcedureRun() {
    editor_.SetProcedureRunning(false);
    result_.Finish();
}

bool ProcedureRun::operator()(long long) {
    // Processing events lets the "Stop" click arrive while the search runs on this thread.
    QCoreApplication::processEvents();
    return !result_.StopRequested();
}

} // namespace tovo::editor
