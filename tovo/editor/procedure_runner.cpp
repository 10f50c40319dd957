/*
 * Runs catalogue procedures for a document window. StartProcedure checks that none is running,
 * hands interactive ones to startSimulation, applies refuseAtStart, asks the setup dialog, then
 * either runs at once or waits for terminal clicks in SelectTerminals, whose click callback starts
 * the run. Run stamps the report clock and sends long searches to RunHeld; quick ones run inline,
 * inside editor.Edit when they change the network, and go to Present. RunHeld and Present both end
 * in Finish, which shows the late notice, repaints and may offer the Gantt chart.
 */
#include "tovo/editor/procedure_runner.h"

#include "tovo/algorithms/critical_path.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/procedure_run.h"
#include "tovo/editor/progress_bar.h"
#include "tovo/simulation/result_form.h"
#include "tovo/widgets/qt_text.h"

#include <QMdiSubWindow>

#include <chrono>
#include <memory>
#include <string>

namespace tovo::editor {
namespace {

using algorithms::Execution;
using algorithms::ProcedureInfo;
using algorithms::ProcedureRequest;
using algorithms::ProcedureResult;

/// Refuses while a procedure holds the window; otherwise ends the running
/// command and the last procedure's highlights, and repaints.
bool BeginProcedure(const ProcedureContext& context) {
    NetworkEditor& editor = context.editor;
    if (editor.ProcedureRunning()) {
        context.dialogs.Warning(texts::kProcedureInProgress);
        return false;
    }
    editor.EndCommand();
    editor.EndHighlights();
    if (context.redraw) context.redraw();
    return true;
}

algorithms::ReportClock ReportClockNow() {
    return algorithms::ClockAt(std::chrono::system_clock::now());
}

void DrawHighlights(NetworkEditor& editor, const std::vector<algorithms::Highlight>& highlights) {
    for (const auto& h : highlights) {
        if (h.isPoint())
            editor.HighlightPoint(h.from, h.colour);
        else
            editor.HighlightArc(h.from, h.to, h.colour);
    }
}

/// Appends stored (Windows-1252) lines to a Result Window.
void WriteLines(simulation::TResultForm& form, const std::vector<std::string>& lines) {
    // Each stored line is converted with FromStored before it is appended.
    for (const auto& line : lines) form.AppendLine(widgets::FromStored(line));
}

/// Closes a Result Window opened for a run that was refused after all.
void DiscardResultWindow(simulation::TResultForm& form) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget()))
        sub->close();
    else
        form.close();
}

/// Draws the answer, shows the warning that comes after it, and repaints.
void Finish(const ProcedureResult& result, const ProcedureContext& context) {
    // Notices marked noticeFirst are shown by Present before the Result Window opens; the rest
    // appear here, after the answer is drawn.
    if (!result.noticeFirst && !result.notice.empty()) context.dialogs.Warning(result.notice);
    if (context.redraw) context.redraw();
    // The Gantt chart is offered only for a successful run that produced bars, when the window
    // supplies showGanttChart, and only after the user confirms.
    if (result.ok() && result.gantt && context.showGanttChart &&
        context.dialogs.Confirm(algorithms::kShowGanttQuestion))
        context.showGanttChart(*result.gantt);
}

/// A quick procedure: a refusal (its answer drawn unless the user declines
/// the question that comes with it), or a report in a new Result Window.
void Present(const ProcedureResult& result, const ProcedureContext& context) {
    if (!result.ok()) {
        context.dialogs.Warning(result.warning);
        // An empty question draws the refused run's highlights without asking.
        if (result.question.empty() || context.dialogs.Confirm(result.question))
            DrawHighlights(context.editor, result.highlights);
    } else {
        if (result.noticeFirst && !result.notice.empty()) context.dialogs.Warning(result.notice);
        // The window is opened, filled and finished before the highlights are drawn.
        simulation::TResultForm& form = context.newResultWindow();
        WriteLines(form, result.lines);
        form.Finish();
        DrawHighlights(context.editor, result.highlights);
    }
    Finish(result, context);
}

/// A long search: the window is held while it runs, the Result Window's
/// "Stop" ends it, and the exact searches show the progress indicator.
void RunHeld(const ProcedureInfo& procedure, ProcedureRequest request,
             const ProcedureContext& context) {
    // The form is created before the hold so that ProcedureRun can refer to it, and it outlives
    // the inner block.
    simulation::TResultForm& form = context.newResultWindow();
    ProcedureResult result;
    {
        ProcedureRun run(context.editor, form);
        std::optional<TProgressBar> progress;
        // Only HeldWithProgress searches get the gauge, owned by the Result Window.
        if (procedure.execution == Execution::HeldWithProgress) progress.emplace(&form);
        // Lines reach the window in batches while the search runs; the
        // search itself keeps none of them.
        request.lineSink = [&form](const std::string& line) {
            form.QueueLine(widgets::FromStored(line));
        };
        // run, progress and form are captured by reference and live only until this block ends.
        // Each call moves the gauge, shows the queued lines, then processes events and answers
        // whether to go on.
        request.keepGoing = [&run, &progress, &form](long long steps) {
            if (progress) progress->Advance();
            form.ShowQueuedLines(true);
            return run(steps);
        };
        result = algorithms::RunReportingFailure(procedure, context.editor.Shown(), request);
        // On success the final lines are written while the window is still held.
        if (result.ok()) WriteLines(form, result.lines);
    }
    if (!result.ok()) {
        // A failed run closes its Result Window, and the warning is shown in its place.
        DiscardResultWindow(form);
        context.dialogs.Warning(result.warning);
    }
    DrawHighlights(context.editor, result.highlights);
    Finish(result, context);
}

void Run(const ProcedureInfo& procedure, ProcedureRequest request,
         const ProcedureContext& context) {
    // The clock is stamped once, before dispatch, for quick and held runs alike.
    request.clock = ReportClockNow();
    if (procedure.execution != Execution::Quick) {
        RunHeld(procedure, std::move(request), context);
        return;
    }
    ProcedureResult result;
    if (procedure.editsNetwork) {
        // Kept as an edit: an undo copy is taken first.
        context.editor.Edit([&](network::NetRecord& net) {
            result = algorithms::RunReportingFailure(procedure, net, request);
            return result.ok();
        });
    } else {
        result = algorithms::RunReportingFailure(procedure, context.editor.Shown(), request);
    }
    Present(result, context);
}

/// The dialog a procedure asks before its points; false when cancelled.
bool AskSetup(const ProcedureInfo& procedure, ProcedureRequest& request,
              const ProcedureContext& context) {
    switch (procedure.setup) {
    case algorithms::Setup::None:
        return true;
    case algorithms::Setup::KShortestDialog: {
        // A window without askK behaves as if the dialog were cancelled.
        const auto asked = context.askK ? context.askK() : std::nullopt;
        if (asked) request.kShortest = *asked;
        return asked.has_value();
    }
    case algorithms::Setup::ScalingOptions: {
        const auto asked = context.askScaling ? context.askScaling() : std::nullopt;
        if (asked) request.scaling = *asked;
        return asked.has_value();
    }
    case algorithms::Setup::ConfirmCriticalTerminals: {
        const auto terminals = algorithms::FindCriticalTerminals(context.editor.Shown());
        // With selectConfirmation off, the terminals are not asked about and the procedure goes
        // ahead.
        return !context.options.selectConfirmation ||
               context.dialogs.Confirm(
                   algorithms::CriticalPathConfirmation(terminals.source, terminals.sink));
    }
    }
    // Reached only for a setup value outside the listed cases.
    return false;
}

/// Picks the source (and the sink) by clicks, then runs the procedure.
void SelectTerminals(const ProcedureInfo& procedure, const ProcedureRequest& request,
                     const ProcedureContext& context) {
    const algorithms::TerminalPrompts& prompts = procedure.prompts;
    if (context.options.selectConfirmation) context.dialogs.Information(prompts.explanation);
    // The click callback is copied into StartPointSelection and called once per click, so the
    // picked source lives in shared storage; 0 means no source yet, since points are numbered from
    // 1.
    auto source = std::make_shared<int>(0);
    context.editor.StartPointSelection(
        std::string(prompts.source),
        [&procedure, request, context, source](int point) -> std::string {
            const algorithms::TerminalPrompts& prompts = procedure.prompts;
            NetworkEditor& editor = context.editor;
            const network::NetRecord& net = editor.Shown();
            if (*source == 0) {
                *source = point;
                editor.HighlightPoint(point, algorithms::kRed);
                if (prompts.marksReachable) {
                    const auto reached = algorithms::ReachableFrom(net, point);
                    // reached is indexed by point number from 1 to PointCount; every reachable
                    // point except the source turns green.
                    for (int p = 1; p <= net.PointCount(); ++p)
                        if (p != point && reached[p]) editor.HighlightPoint(p, algorithms::kGreen);
                }
                if (context.redraw) context.redraw();
                if (prompts.marksReachable)
                    if (auto warning = algorithms::SourceWarning(net, point)) {
                        context.dialogs.Warning(*warning);
                        return {};
                    }
                // Procedures that need only a source run on the first click.
                if (procedure.terminals == algorithms::Terminals::Source) {
                    ProcedureRequest run = request;
                    run.source = point;
                    Run(procedure, std::move(run), context);
                    return {};
                }
                const std::string s = std::to_string(point);
                if (context.options.selectConfirmation)
                    context.dialogs.Information("You have Selected Source - " + s + ".\r\n" +
                                                "Now Select Second Point (Sink).");
                // For example, point 4 gives sinkStart followed by "4. Select Sink."
                return std::string(prompts.sinkStart) + s + "." + " Select Sink.";
            }
            // A rejected sink keeps *source set and returns the current prompt, so the next click
            // is again taken as a sink.
            if (auto warning = algorithms::SinkWarning(net, *source, point)) {
                context.dialogs.Beep();
                context.dialogs.Warning(*warning);
                return editor.Prompt();
            }
            // The sink is marked blue next to the red source before the run.
            editor.HighlightPoint(point, algorithms::kBlue);
            ProcedureRequest run = request;
            run.source = *source;
            run.sink = point;
            Run(procedure, std::move(run), context);
            return {};
        });
}

} // namespace

void StartProcedure(const ProcedureInfo& procedure, const ProcedureContext& context) {
    if (!BeginProcedure(context)) return;
    if (procedure.execution == Execution::Interactive) {
        if (context.startSimulation) context.startSimulation();
        return;
    }
    if (procedure.refuseAtStart) {
        // refuseAtStart may be empty; a refusal it returns is shown as an information or as a
        // warning, and nothing runs.
        if (auto refusal = procedure.refuseAtStart(context.editor.Shown())) {
            if (refusal->information)
                context.dialogs.Information(refusal->text);
            else
                context.dialogs.Warning(refusal->text);
            return;
        }
    }
    ProcedureRequest request;
    // A cancelled setup dialog ends here, before any terminal is picked.
    if (!AskSetup(procedure, request, context)) return;
    if (procedure.terminals == algorithms::Terminals::None)
        Run(procedure, std::move(request), context);
    else
        SelectTerminals(procedure, request, context);
}

} // namespace tovo::editor
