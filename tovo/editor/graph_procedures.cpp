/*
 * Turns a GraphProcedure into a run: StartGraphProcedure calls BeginProcedure first, then sends
 * each case to Present for the quick procedures, to RunExact or RunAutomorphisms for the long
 * searches, or to SelectHamiltonianSource, which waits for the user to click a source point.
 * Present and RunHeld both end in Finish, which draws the result's highlights, shows its notice
 * and repaints. RunHeld keeps a ProcedureRun alive around the search, and the search's KeepGoing
 * callback passes through it. A failed search has its Result Window thrown away before the warning
 * is shown.
 */
#include "tovo/editor/graph_procedures.h"

#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/cut_points.h"
#include "tovo/algorithms/properties/euler.h"
#include "tovo/algorithms/properties/exact_search.h"
#include "tovo/algorithms/properties/get_info.h"
#include "tovo/algorithms/properties/hamilton.h"
#include "tovo/algorithms/properties/metrics.h"
#include "tovo/algorithms/properties/quick_colouring.h"
#include "tovo/algorithms/properties/structure.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/procedure_presentation.h"
#include "tovo/editor/progress_bar.h"
#include "tovo/editor/qt_text.h"
#include "tovo/simulation/procedure_run.h"
#include "tovo/simulation/result_form.h"

#include <array>
#include <optional>
#include <string>

namespace tovo::editor {
namespace {

namespace props = algorithms::properties;
using algorithms::ProcedureResult;

// Used as the hint of the Coloration entry; the other undirected-only entries write their hint
// inline.
constexpr std::string_view kUndirectedColoring =
    "Search Point's Coloration and Hrom. Number (for undirected only)";

// The size 15 must match the number of initialisers; GetInfo is reached only through
// StartGraphProcedure, never through this table.
constexpr std::array<GraphMenuItem, 15> kGraphMenu{{
    {"Quick Metrics", "Show Quick Properties of the Graph", GraphProcedure::Metrics, false},
    {"Density", "Density (for undirected only)", GraphProcedure::Density, true},
    {"Undensity", "Undensity (for undirected only)", GraphProcedure::Undensity, true},
    {"Point Cover", "Point Cover (for undirected only)", GraphProcedure::PointCover, true},
    {"Point Coloration (Min)", kUndirectedColoring, GraphProcedure::Coloration, true},
    {"Quick Color 1", "Quick Color 1 (for undirected only)", GraphProcedure::QuickColor1, true},
    {"Quick Color 2", "Quick Color 2 (for undirected only)", GraphProcedure::QuickColor2, true},
    {"Eulerian Path", {}, GraphProcedure::EulerianPath, false},
    {"Eulerian Cycle", {}, GraphProcedure::EulerianCycle, false},
    {"Hamiltonian Path", {}, GraphProcedure::HamiltonianPath, false},
    {"Hamiltonian Cycle", {}, GraphProcedure::HamiltonianCycle, false},
    {"Cut Points", "Cut Points (for undirected only)", GraphProcedure::CutPoints, true},
    {"Bridges", "Bridges (for undirected only)", GraphProcedure::Bridges, true},
    {"Sort Automorphism", {}, GraphProcedure::SortAutomorphism, false},
    {"Unsort Automorphism", {}, GraphProcedure::UnsortAutomorphism, false},
}};

/// Draws the answer, warns when it cannot be drawn, and repaints.
void Finish(const ProcedureResult& result, const ProcedureContext& context) {
    // Finish runs after both success and refusal, so highlights from either case reach the editor.
    DrawHighlights(context.editor, result.highlights);
    // The notice is separate from the warning, so a successful result can still carry one; an
    // empty notice shows nothing.
    if (!result.notice.empty()) context.dialogs.Warning(result.notice);
    // redraw is optional: an empty function is skipped.
    if (context.redraw) context.redraw();
}

/// A quick procedure: a refusal (with its points still drawn) or a report.
void Present(const ProcedureResult& result, const ProcedureContext& context) {
    // A refused result opens no Result Window; only its warning is shown.
    if (!result.ok()) {
        context.dialogs.Warning(result.warning);
    } else {
        // Each report gets a fresh Result Window, filled line by line and then closed off with
        // Finish.
        simulation::TResultForm& form = context.newResultWindow();
        WriteLines(form, result.lines);
        form.Finish();
    }
    Finish(result, context);
}

/// A long search: the window is held while it runs, and the Result Window's
/// "Stop" ends it.
/// The exact searches also show the "Progress indicator" while they run.
template <typename Search>
void RunHeld(const ProcedureContext& context, const Search& search, bool showProgress = false) {
    // The Result Window opens before the search so that its Stop can reach the running search
    // through the ProcedureRun built on it.
    simulation::TResultForm& form = context.newResultWindow();
    ProcedureResult result;
    {
        simulation::ProcedureRun run(context.editor, form);
        std::optional<TProgressBar> progress;
        // Only the exact searches build the progress bar, parented to the Result Window.
        if (showProgress) progress.emplace(&form);
        // Each time the search reports steps, the bar advances once and the run's answer is handed
        // back to the search unchanged.
        const algorithms::KeepGoing keepGoing = [&run, &progress](long long steps) {
            if (progress) progress->Advance();
            return run(steps);
        };
        // result is declared outside the block so it outlives the run and can be read after it.
        result = search(keepGoing);
        // Lines are written while the window is still held by the run.
        if (result.ok()) WriteLines(form, result.lines);
    }
    // A refused search leaves an empty window behind, which is discarded before the warning
    // appears.
    if (!result.ok()) {
        DiscardResultWindow(form);
        context.dialogs.Warning(result.warning);
    }
    Finish(result, context);
}

// Density, Undensity, PointCover and Coloration share this path and differ only in their
// ExactMode.
void RunExact(props::ExactMode mode, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    // Refused before a Result Window opens.
    if (net.PointCount() < 2) {
        context.dialogs.Warning(props::kTrivialGraphWarning);
        return;
    }
    // The lambda captures net by reference; this is sound because RunHeld finishes the search
    // before this function returns. The trailing true turns the progress bar on.
    RunHeld(
        context,
        [&](const algorithms::KeepGoing& keepGoing) {
            return props::RunExact(net, mode, ReportClockNow(), keepGoing);
        },
        true);
}

// Automorphism searches run held but without the progress bar, and unlike RunExact they refuse no
// point count here.
void RunAutomorphisms(props::AutomorphismOrder order, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    RunHeld(context, [&](const algorithms::KeepGoing& keepGoing) {
        return props::RunAutomorphisms(net, order, ReportClockNow(), keepGoing);
    });
}

// Refuses an empty or disconnected network at once; otherwise it only starts point selection and
// returns, and the search runs later from the selection callback.
void SelectHamiltonianSource(props::HamiltonKind kind, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    if (net.PointCount() == 0 || !props::IsConnected(net)) {
        context.dialogs.Warning(props::kHamiltonNotConnectedWarning);
        return;
    }
    const std::string prompt = kind == props::HamiltonKind::Path
                                   ? "Hamiltonian Path : Select Source Point "
                                   : "Hamiltonian Cycle : Select Source Point ";
    // With the selectConfirmation option set, the user is told to pick a point before selection
    // starts.
    if (context.options.selectConfirmation) context.dialogs.Information("Select Source Point ");
    // context is captured by value because the callback runs after this function has returned; it
    // marks the clicked source red, repaints, then runs the held search.
    context.editor.StartPointSelection(prompt, [kind, context](int source) -> std::string {
        context.editor.HighlightPoint(source, algorithms::kRed);
        if (context.redraw) context.redraw();
        // The network is fetched again at click time rather than kept from before the selection
        // started.
        const network::NetRecord& shown = context.editor.Shown();
        RunHeld(context, [&](const algorithms::KeepGoing& keepGoing) {
            return props::RunHamiltonian(shown, source, kind, ReportClockNow(), keepGoing);
        });
        return {};
    });
}

} // namespace

// The array converts to a span over static storage, so the span stays valid for the program's
// life.
std::span<const GraphMenuItem> GraphMenuItems() {
    return kGraphMenu;
}

void StartGraphProcedure(GraphProcedure procedure, const ProcedureContext& context) {
    // When BeginProcedure refuses, nothing runs and no window opens.
    if (!BeginProcedure(context)) return;
    const network::NetRecord& net = context.editor.Shown();
    // Every enumerator has a case, and each case returns at once, so none falls through.
    switch (procedure) {
    case GraphProcedure::Metrics:
        Present(props::RunMetrics(net, ReportClockNow()), context);
        return;
    case GraphProcedure::Density:
        RunExact(props::ExactMode::Clique, context);
        return;
    case GraphProcedure::Undensity:
        RunExact(props::ExactMode::IndependentSet, context);
        return;
    case GraphProcedure::PointCover:
        RunExact(props::ExactMode::PointCover, context);
        return;
    case GraphProcedure::Coloration:
        RunExact(props::ExactMode::Colouring, context);
        return;
    case GraphProcedure::QuickColor1:
        // The second argument picks one of the two quick colourings; QuickColor2 passes 2.
        Present(props::RunQuickColouring(net, 1, ReportClockNow()), context);
        return;
    case GraphProcedure::QuickColor2:
        Present(props::RunQuickColouring(net, 2, ReportClockNow()), context);
        return;
    case GraphProcedure::EulerianPath:
        Present(props::RunEuler(net, props::EulerKind::Path, ReportClockNow()), context);
        return;
    case GraphProcedure::EulerianCycle:
        Present(props::RunEuler(net, props::EulerKind::Cycle, ReportClockNow()), context);
        return;
    case GraphProcedure::HamiltonianPath:
        SelectHamiltonianSource(props::HamiltonKind::Path, context);
        return;
    case GraphProcedure::HamiltonianCycle:
        SelectHamiltonianSource(props::HamiltonKind::Cycle, context);
        return;
    case GraphProcedure::CutPoints:
        Present(props::RunCutPoints(net, ReportClockNow()), context);
        return;
    case GraphProcedure::Bridges:
        Present(props::RunBridges(net, ReportClockNow()), context);
        return;
    case GraphProcedure::SortAutomorphism:
        RunAutomorphisms(props::AutomorphismOrder::Sorted, context);
        return;
    case GraphProcedure::UnsortAutomorphism:
        RunAutomorphisms(props::AutomorphismOrder::Unsorted, context);
        return;
    case GraphProcedure::GetInfo:
        Present(props::RunGetInfo(net, ReportClockNow()), context);
        return;
    }
}

} // namespace tovo::editor
