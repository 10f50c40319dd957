#pragma once

// The "NetWork" procedures as a document window runs them: the refusals,
// the picking of the terminal points with their prompts and colours, the run
// itself, its Result Window and the drawing of its answer.

#include "tovo/algorithms/critical_path.h"
#include "tovo/algorithms/k_shortest_paths.h"
#include "tovo/editor/network_editor.h"
#include "tovo/editor/shared_state.h"
#include "tovo/editor/user_dialogs.h"

#include <functional>
#include <optional>
#include <vector>

namespace tovo::simulation {
class TResultForm;
}

namespace tovo::editor {

enum class NetworkProcedure {
    SpanningTree,
    ShortestPath,
    AllShortestPaths,
    KShortestPaths,
    MaxCapacityPath,
    MaxFlow,
    Salesman,
    CriticalPath
};

/// The K dialog's answer: k, the iteration limit and the path to show
/// (the terminals are left at 0); nothing when cancelled.
using KShortestAsker = std::function<std::optional<algorithms::KShortestRequest>()>;

/// What a procedure needs from its window and the main frame.
struct ProcedureContext {
    NetworkEditor& editor;
    UserDialogs& dialogs;
    const OptionType& options;
    std::function<simulation::TResultForm&()> newResultWindow;
    KShortestAsker askK;
    /// Repaints the window after colours changed.
    std::function<void()> redraw;
    /// Opens a Gantt chart window of a critical path.
    std::function<void(std::vector<algorithms::GanttBar>)> showGanttChart;
};

/// Starts the procedure: runs it at once when it needs no point, otherwise
/// lets the user click its terminals; the run happens in the last click.
void StartNetworkProcedure(NetworkProcedure procedure, const ProcedureContext& context);

} // namespace tovo::editor
