#pragma once

// A procedure of the catalogue as a document window runs it: the refusals,
// the dialog it asks first, the picking of its terminal points with their
// prompts and colours, the run (a long search holds the window so that "Stop"
// ends it), its Result Window and the drawing of its answer.

#include "tovo/algorithms/catalogue/procedure_catalogue.h"
#include "tovo/editor/network_editor.h"
#include "tovo/editor/shared_state.h"
#include "tovo/widgets/user_dialogs.h"

#include <functional>
#include <optional>
#include <vector>

namespace tovo::simulation {
class TResultForm;
}

namespace tovo::editor {

/// What a procedure needs from its window and the main frame.
struct ProcedureContext {
    NetworkEditor& editor;
    widgets::UserDialogs& dialogs;
    const OptionType& options;
    std::function<simulation::TResultForm&()> newResultWindow;
    /// The K dialog's answer (its terminals left at 0); nothing when cancelled.
    std::function<std::optional<algorithms::KShortestRequest>()> askK;
    /// The scaling options dialog's answer; nothing when cancelled.
    std::function<std::optional<simulation::FreemanOptions>()> askScaling;
    /// Starts the window's interactive simulation.
    std::function<void()> startSimulation;
    /// Repaints the window after colours changed.
    std::function<void()> redraw;
    /// Opens a Gantt chart window of a critical path.
    std::function<void(std::vector<algorithms::GanttBar>)> showGanttChart;
};

/// Starts the procedure: runs it at once when it needs no point, otherwise
/// lets the user click its terminals; the run happens in the last click.
void StartProcedure(const algorithms::ProcedureInfo& procedure, const ProcedureContext& context);

} // namespace tovo::editor
