/*
 * Starts the network procedures on the shown level: it refuses trivial networks, has the user
 * click the source and sink where needed, runs the matching algorithm and shows its result.
 * StartNetworkProcedure is the entry point. Spanning tree and critical path run at once; every
 * other procedure goes through SelectTerminals, which hands a click callback to
 * NetworkEditor::StartPointSelection. Results reach the user through Present, or through RunHeld
 * for the salesman and k shortest searches, which run under a ProcedureRun. Both paths draw the
 * result's highlights and then call redraw when the context supplies it.
 */
#include "tovo/editor/network_procedures.h"

#include "tovo/algorithms/critical_path.h"
#include "tovo/algorithms/max_capacity_path.h"
#include "tovo/algorithms/max_flow.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/algorithms/salesman.h"
#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/spanning_tree.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/procedure_presentation.h"
#include "tovo/editor/qt_text.h"
#include "tovo/simulation/procedure_run.h"
#include "tovo/simulation/result_form.h"

#include <memory>
#include <string>

namespace tovo::editor {
namespace {

using algorithms::ProcedureResult;

/// How a procedure asks for its terminals.
struct Selection {
    std::string_view sourcePrompt;
    std::string_view explanation;
    /// Start of the prompt once the source is known; empty when the source is
    /// the only point asked.
    std::string_view sinkPromptStart;
};

// Spanning tree and critical path return an empty Selection because they never reach
// SelectTerminals. All shortest paths and salesman leave sinkPromptStart empty, so the first click
// on a point runs them.
Selection SelectionOf(NetworkProcedure procedure) {
    switch (procedure) {
    case NetworkProcedure::ShortestPath:
        return {"Shortest Path : Select Source Point ",
                " Select Two Points to find Shortest Path \r\nfrom the Source to the Sink.",
                "Shortest Path : Source = "};
    case NetworkProcedure::AllShortestPaths:
        return {"All Shortest Path : Select Source Point ", "Select Source Point ", {}};
    case NetworkProcedure::KShortestPaths:
        return {"k Shortest Paths: Select Source Point ",
                "Select Two Points to Obtain k Shortest Paths\r\nfrom the Source to the Sink.",
                "k Shortest Paths: Source = "};
    case NetworkProcedure::MaxCapacityPath:
        return {"Max. Capacity Path  : Select Source Point ",
                " Select Two Points to find Max. Capacity Path \r\nfrom the Source to the Sink.",
                "Max. Capacity Path : Source = "};
    case NetworkProcedure::MaxFlow:
        return {"Maximal Flow: Select Source Point ",
                " Select Two Points to find Maximal Flow\r\nfrom the Source to the Sink.",
                "Maximal Flow: Source = "};
    case NetworkProcedure::Salesman:
        return {"Salesman problem: Select Source Point ", "Select Source Point ", {}};
    case NetworkProcedure::SpanningTree:
    case NetworkProcedure::CriticalPath:
        break;
    }
    return {};
}

/// Shows a refusal (and draws its answer when the user asks), or writes the
/// report into a new Result Window and draws the answer.
void Present(const ProcedureResult& result, const ProcedureContext& context) {
    // A refused result opens no result window. Its highlights are drawn only when it carries a
    // question and the user confirms it.
    if (!result.ok()) {
        context.dialogs.Warning(result.warning);
        if (!result.question.empty() && context.dialogs.Confirm(result.question))
            DrawHighlights(context.editor, result.highlights);
    } else {
        simulation::TResultForm& form = context.newResultWindow();
        WriteLines(form, result.lines);
        form.Finish();
        DrawHighlights(context.editor, result.highlights);
    }
    if (context.redraw) context.redraw();
}

/// Runs a search that yields to the window's events, so that "Stop" ends it.
template <typename Search> void RunHeld(const ProcedureContext& context, const Search& search) {
    // The result window opens before the search starts because the ProcedureRun is built on it. It
    // is discarded again when the search fails.
    simulation::TResultForm& form = context.newResultWindow();
    ProcedureResult result;
    {
        // The ProcedureRun lives only for this block: the search and the writing of its lines. It
        // ends before any warning is shown. Highlights are drawn even for a failed result.
        simulation::ProcedureRun run(context.editor, form);
        result = search(run.KeepGoing());
        if (result.ok()) WriteLines(form, result.lines);
    }
    if (!result.ok()) {
        DiscardResultWindow(form);
        context.dialogs.Warning(result.warning);
    }
    DrawHighlights(context.editor, result.highlights);
    if (context.redraw) context.redraw();
}

void RunSalesman(int source, const ProcedureContext& context) {
    // The lambda captures by reference. This is sound only because RunHeld calls it before
    // returning.
    RunHeld(context, [&](const auto& keepGoing) {
        return algorithms::RunSalesman(context.editor.Shown(), source, ReportClockNow(), keepGoing);
    });
}

void RunKShortest(algorithms::KShortestRequest request, const ProcedureContext& context) {
    RunHeld(context, [&](const auto& keepGoing) {
        return algorithms::RunKShortestPaths(context.editor.Shown(), request, ReportClockNow(),
                                             keepGoing);
    });
}

void RunWithSource(NetworkProcedure procedure, int source, const ProcedureContext& context) {
    network::NetRecord& net = context.editor.Shown();
    // Only Salesman and AllShortestPaths have an empty sinkPromptStart, so every other procedure
    // arriving here is treated as all shortest paths.
    if (procedure == NetworkProcedure::Salesman)
        RunSalesman(source, context);
    else
        Present(algorithms::RunAllShortestPaths(net, source, ReportClockNow()), context);
}

void RunWithTerminals(NetworkProcedure procedure, int source, int sink,
                      const algorithms::KShortestRequest& k, const ProcedureContext& context) {
    network::NetRecord& net = context.editor.Shown();
    switch (procedure) {
    case NetworkProcedure::ShortestPath:
        Present(algorithms::RunShortestPath(net, source, sink, ReportClockNow()), context);
        return;
    case NetworkProcedure::MaxCapacityPath:
        Present(algorithms::RunMaxCapacityPath(net, source, sink, ReportClockNow()), context);
        return;
    case NetworkProcedure::MaxFlow:
        Present(algorithms::RunMaxFlow(net, source, sink, ReportClockNow()), context);
        return;
    case NetworkProcedure::KShortestPaths: {
        // The terminals picked by clicks go into a copy of the request; its other fields come from
        // askK.
        auto request = k;
        request.source = source;
        request.sink = sink;
        RunKShortest(request, context);
        return;
    }
    // Procedures without a sink, and those that never ask for points, do nothing here.
    default:
        return;
    }
}

/// The warning that refuses the procedure before any point is asked.
std::optional<std::string> Refusal(NetworkProcedure procedure, const network::NetRecord& net) {
    // Fewer than two points is trivial. For example, a one-point network refuses ShortestPath with
    // its own warning. Salesman must also pass a strong-connectivity check before any point is
    // asked.
    const bool trivial = net.PointCount() < 2;
    switch (procedure) {
    case NetworkProcedure::ShortestPath:
        if (trivial) return std::string(algorithms::kTrivialShortestPathWarning);
        break;
    case NetworkProcedure::AllShortestPaths:
    case NetworkProcedure::KShortestPaths:
        if (trivial) return std::string(algorithms::kTrivialNetworkWarning);
        break;
    case NetworkProcedure::MaxCapacityPath:
        if (trivial) return std::string(algorithms::kNoCapacityPathWarning);
        break;
    case NetworkProcedure::Salesman:
        if (trivial) return std::string(algorithms::kTrivialSalesmanWarning);
        if (!algorithms::StronglyConnected(net))
            return std::string(algorithms::kNoHamiltonianCycleWarning);
        break;
    default:
        break;
    }
    return std::nullopt;
}

void RunCriticalPath(const ProcedureContext& context) {
    network::NetRecord& net = context.editor.Shown();
    const auto terminals = algorithms::FindCriticalTerminals(net);
    // A non-empty warning means the terminals could not be found; nothing is asked or run.
    if (!terminals.warning.empty()) {
        context.dialogs.Warning(terminals.warning);
        return;
    }
    // The source and sink are confirmed only when selectConfirmation is on. Declining ends the
    // procedure without running it.
    if (context.options.selectConfirmation &&
        !context.dialogs.Confirm(
            algorithms::CriticalPathConfirmation(terminals.source, terminals.sink)))
        return;
    algorithms::CriticalPathResult outcome = algorithms::RunCriticalPath(net, ReportClockNow());
    Present(outcome.report, context);
    // The Gantt chart is offered only after a successful report, and only when the window supplied
    // showGanttChart. The chart is moved out because outcome is not used again.
    if (outcome.report.ok() && context.showGanttChart &&
        context.dialogs.Confirm(algorithms::kShowGanttQuestion))
        context.showGanttChart(std::move(outcome.gantt));
}

/// Picks the source (and the sink) by clicks, then runs the procedure.
void SelectTerminals(NetworkProcedure procedure, const algorithms::KShortestRequest& k,
                     const ProcedureContext& context) {
    const Selection selection = SelectionOf(procedure);
    if (context.options.selectConfirmation) context.dialogs.Information(selection.explanation);
    // The source sits in a shared int because the callback is copied into the editor yet must
    // remember the first click for the second one. Zero means no source yet, since points are
    // numbered from 1.
    auto source = std::make_shared<int>(0);
    context.editor.StartPointSelection(
        std::string(selection.sourcePrompt),
        [procedure, k, context, selection, source](int point) -> std::string {
            NetworkEditor& editor = context.editor;
            const network::NetRecord& net = editor.Shown();
            // First click: this point becomes the source. Returning an empty text ends the
            // selection; returning a prompt waits for the sink.
            if (*source == 0) {
                *source = point;
                editor.HighlightPoint(point, algorithms::kRed);
                // reached is indexed by point number. Every other point reachable from the source
                // is marked green, while the source itself is red.
                const auto reached = algorithms::ReachableFrom(net, point);
                for (int p = 1; p <= net.PointCount(); ++p)
                    if (p != point && reached[p]) editor.HighlightPoint(p, algorithms::kGreen);
                if (context.redraw) context.redraw();
                // The warning comes after the highlights are drawn. Returning empty then ends the
                // command with those highlights still shown.
                if (auto warning = algorithms::SourceWarning(net, point)) {
                    context.dialogs.Warning(*warning);
                    return {};
                }
                if (selection.sinkPromptStart.empty()) {
                    RunWithSource(procedure, point, context);
                    return {};
                }
                const std::string s = std::to_string(point);
                if (context.options.selectConfirmation)
                    context.dialogs.Information("You have Selected Source - " + s + ".\r\n" +
                                                "Now Select Second Point (Sink).");
                // For example, ShortestPath with source 4 prompts "Shortest Path : Source = 4.
                // Select Sink."
                return std::string(selection.sinkPromptStart) + s + "." + " Select Sink.";
            }
            // A refused sink beeps and warns, then returns the current prompt. The command keeps
            // running with the same source, waiting for another sink.
            if (auto warning = algorithms::SinkWarning(net, *source, point)) {
                context.dialogs.Beep();
                context.dialogs.Warning(*warning);
                return editor.Prompt();
            }
            // The sink is marked blue before the procedure runs. Returning empty afterwards ends
            // the selection.
            editor.HighlightPoint(point, algorithms::kBlue);
            RunWithTerminals(procedure, *source, point, k, context);
            return {};
        });
}

} // namespace

void StartNetworkProcedure(NetworkProcedure procedure, const ProcedureContext& context) {
    // Nothing starts when BeginProcedure answers false.
    if (!BeginProcedure(context)) return;
    const network::NetRecord& net = context.editor.Shown();
    switch (procedure) {
    case NetworkProcedure::SpanningTree:
        Present(algorithms::RunSpanningTree(net, ReportClockNow()), context);
        return;
    case NetworkProcedure::CriticalPath:
        RunCriticalPath(context);
        return;
    // MaxFlow skips Refusal; a trivial network gets an information message rather than a warning.
    case NetworkProcedure::MaxFlow:
        if (net.PointCount() < 2) {
            context.dialogs.Information(algorithms::kTrivialNetworkWarning);
            return;
        }
        break;
    default:
        if (auto warning = Refusal(procedure, net)) {
            context.dialogs.Warning(*warning);
            return;
        }
        break;
    }
    algorithms::KShortestRequest k;
    if (procedure == NetworkProcedure::KShortestPaths) {
        // Without an askK function, or when the user cancels it, the procedure ends before any
        // point is asked.
        const auto asked = context.askK ? context.askK() : std::nullopt;
        if (!asked) return;
        k = *asked;
    }
    SelectTerminals(procedure, k, context);
}

} // namespace tovo::editor
