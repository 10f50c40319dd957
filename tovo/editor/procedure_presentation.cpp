/*
 * Helpers around a procedure run: the start check, the report clock, drawing highlight lists, and
 * filling or discarding a Result Window.
 */
#include "tovo/editor/procedure_presentation.h"

#include "tovo/editor/editor_texts.h"
#include "tovo/editor/qt_text.h"
#include "tovo/simulation/result_form.h"

#include <QMdiSubWindow>

#include <chrono>

namespace tovo::editor {

bool BeginProcedure(const ProcedureContext& context) {
    NetworkEditor& editor = context.editor;
    // A second procedure is refused with a warning rather than interrupting the one that holds the
    // window.
    if (editor.ProcedureRunning()) {
        context.dialogs.Warning(texts::kProcedureInProgress);
        return false;
    }
    editor.EndCommand();
    if (context.redraw) context.redraw();
    return true;
}

algorithms::ReportClock ReportClockNow() {
    return algorithms::ClockAt(std::chrono::system_clock::now());
}

void DrawHighlights(NetworkEditor& editor, const std::vector<algorithms::Highlight>& highlights) {
    for (const auto& h : highlights) {
        // A point highlight colours point `from`; any other colours the arc from `from` to `to`.
        if (h.isPoint())
            editor.HighlightPoint(h.from, h.colour);
        else
            editor.HighlightArc(h.from, h.to, h.colour);
    }
}

void WriteLines(simulation::TResultForm& form, const std::vector<std::string>& lines) {
    for (const auto& line : lines) form.AppendLine(FromStored(line));
}

void DiscardResultWindow(simulation::TResultForm& form) {
    // A form inside an MDI area is closed through its QMdiSubWindow frame so the frame goes too;
    // otherwise the form closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        sub->close();
    else
        form.close();
}

} // namespace tovo::editor
