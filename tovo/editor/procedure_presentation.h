#pragma once

// What every procedure menu item does around its computation: the start
// rule, the report clock, the Result Window's text and the drawn answer.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/editor/network_procedures.h"

#include <string>
#include <vector>

namespace tovo::simulation {
class TResultForm;
}

namespace tovo::editor {

/// Refuses while a procedure holds the window; otherwise ends the running
/// command and repaints. True when the procedure may start.
[[nodiscard]] bool BeginProcedure(const ProcedureContext& context);

/// The time and date a report's header shows.
[[nodiscard]] algorithms::ReportClock ReportClockNow();

void DrawHighlights(NetworkEditor& editor, const std::vector<algorithms::Highlight>& highlights);

/// Appends stored (Windows-1252) lines to a Result Window.
void WriteLines(simulation::TResultForm& form, const std::vector<std::string>& lines);

/// Closes a Result Window opened for a run that was refused after all.
void DiscardResultWindow(simulation::TResultForm& form);

} // namespace tovo::editor
