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
#include "tovo/editor/progress_bar.h"
#include "tovo/editor/qt_text.h"
#include "tovo/simulation/procedure_run.h"
#include "tovo/simulation/result_form.h"

#include <QMdiSubWindow>

#include <array>
#include <chrono>
#include <optional>
#include <string>

namespace tovo::editor {
namespace {

namespace props = algorithms::properties;
using props::PropertyResult;

constexpr std::string_view kUndirectedColoring =
    "Search Point's Coloration and Hrom. Number (for undirected only)";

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

algorithms::ReportClock Now() {
    return algorithms::ClockAt(std::chrono::system_clock::now());
}

void Draw(NetworkEditor& editor, const std::vector<algorithms::Highlight>& highlights) {
    for (const auto& h : highlights) {
        if (h.isPoint())
            editor.HighlightPoint(h.from, h.colour);
        else
            editor.HighlightArc(h.from, h.to, h.colour);
    }
}

void Write(simulation::TResultForm& form, const std::vector<std::string>& lines) {
    for (const auto& line : lines) form.AppendLine(FromStored(line));
}

/// Closes a Result Window opened for a run that was refused after all.
void Discard(simulation::TResultForm& form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        sub->close();
    else
        form.close();
}

/// Draws the answer, warns when it cannot be drawn, and repaints.
void Finish(const PropertyResult& result, const ProcedureContext& context) {
    Draw(context.editor, result.highlights);
    if (!result.drawingWarning.empty()) context.dialogs.Warning(result.drawingWarning);
    if (context.redraw) context.redraw();
}

/// A quick procedure: a refusal (with its points still drawn) or a report.
void Present(const PropertyResult& result, const ProcedureContext& context) {
    if (!result.ok()) {
        context.dialogs.Warning(result.warning);
    } else {
        simulation::TResultForm& form = context.newResultWindow();
        Write(form, result.lines);
        form.Finish();
    }
    Finish(result, context);
}

/// A long search: the window is held while it runs, and the Result Window's
/// "Stop" ends it.
/// The exact searches also show the "Progress indicator" while they run.
template <typename Search>
void RunHeld(const ProcedureContext& context, const Search& search, bool showProgress = false) {
    simulation::TResultForm& form = context.newResultWindow();
    PropertyResult result;
    {
        simulation::ProcedureRun run(context.editor, form);
        std::optional<TProgressBar> progress;
        if (showProgress) progress.emplace(&form);
        const algorithms::KeepGoing keepGoing = [&run, &progress](long long steps) {
            if (progress) progress->Advance();
            return run(steps);
        };
        result = search(keepGoing);
        if (result.ok()) Write(form, result.lines);
    }
    if (!result.ok()) {
        Discard(form);
        context.dialogs.Warning(result.warning);
    }
    Finish(result, context);
}

void RunExact(props::ExactMode mode, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    // Refused before a Result Window opens.
    if (net.pointCount() < 2) {
        context.dialogs.Warning(props::kTrivialGraphWarning);
        return;
    }
    RunHeld(
        context,
        [&](const algorithms::KeepGoing& keepGoing) {
            return props::RunExact(net, mode, Now(), keepGoing);
        },
        true);
}

void RunAutomorphisms(props::AutomorphismOrder order, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    RunHeld(context, [&](const algorithms::KeepGoing& keepGoing) {
        return props::RunAutomorphisms(net, order, Now(), keepGoing);
    });
}

void SelectHamiltonianSource(props::HamiltonKind kind, const ProcedureContext& context) {
    const network::NetRecord& net = context.editor.Shown();
    if (net.pointCount() == 0 || !props::IsConnected(net)) {
        context.dialogs.Warning(props::kHamiltonNotConnectedWarning);
        return;
    }
    const std::string prompt = kind == props::HamiltonKind::Path
                                   ? "Hamiltonian Path : Select Source Point "
                                   : "Hamiltonian Cycle : Select Source Point ";
    if (context.options.selectConfirmation) context.dialogs.Information("Select Source Point ");
    context.editor.StartPointSelection(prompt, [kind, context](int source) -> std::string {
        context.editor.HighlightPoint(source, algorithms::kRed);
        if (context.redraw) context.redraw();
        const network::NetRecord& shown = context.editor.Shown();
        RunHeld(context, [&](const algorithms::KeepGoing& keepGoing) {
            return props::RunHamiltonian(shown, source, kind, Now(), keepGoing);
        });
        return {};
    });
}

} // namespace

std::span<const GraphMenuItem> GraphMenuItems() {
    return kGraphMenu;
}

void StartGraphProcedure(GraphProcedure procedure, const ProcedureContext& context) {
    NetworkEditor& editor = context.editor;
    if (editor.ProcedureRunning()) {
        context.dialogs.Warning(texts::kProcedureInProgress);
        return;
    }
    editor.EndCommand();
    if (context.redraw) context.redraw();
    const network::NetRecord& net = editor.Shown();
    switch (procedure) {
    case GraphProcedure::Metrics:
        Present(props::RunMetrics(net, Now()), context);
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
        Present(props::RunQuickColouring(net, 1, Now()), context);
        return;
    case GraphProcedure::QuickColor2:
        Present(props::RunQuickColouring(net, 2, Now()), context);
        return;
    case GraphProcedure::EulerianPath:
        Present(props::RunEuler(net, props::EulerKind::Path, Now()), context);
        return;
    case GraphProcedure::EulerianCycle:
        Present(props::RunEuler(net, props::EulerKind::Cycle, Now()), context);
        return;
    case GraphProcedure::HamiltonianPath:
        SelectHamiltonianSource(props::HamiltonKind::Path, context);
        return;
    case GraphProcedure::HamiltonianCycle:
        SelectHamiltonianSource(props::HamiltonKind::Cycle, context);
        return;
    case GraphProcedure::CutPoints:
        Present(props::RunCutPoints(net, Now()), context);
        return;
    case GraphProcedure::Bridges:
        Present(props::RunBridges(net, Now()), context);
        return;
    case GraphProcedure::SortAutomorphism:
        RunAutomorphisms(props::AutomorphismOrder::Sorted, context);
        return;
    case GraphProcedure::UnsortAutomorphism:
        RunAutomorphisms(props::AutomorphismOrder::Unsorted, context);
        return;
    case GraphProcedure::GetInfo:
        Present(props::RunGetInfo(net, Now()), context);
        return;
    }
}

} // namespace tovo::editor
