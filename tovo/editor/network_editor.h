#pragma once

// The editing logic of one document window, without widgets: the network
// and its levels, the running mouse command with its prompt, the selection,
// drags, undo and the view flags. The window feeds it mouse events and
// command numbers, then repaints from its state.

#include "platform/canvas/canvas.h"
#include "tovo/editor/command_numbers.h"
#include "tovo/editor/enabling_rules.h"
#include "tovo/editor/layout_operations.h"
#include "tovo/editor/shared_state.h"
#include "tovo/network/net_record.h"
#include "tovo/widgets/user_dialogs.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tovo::editor {

struct Position {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

enum class ViewItem { EdgeName, EdgeWeight, EdgeFlow, PointName, Tokens, EdgeLabels };

/// What a double click asks the window to open.
struct DoubleClickTarget {
    enum class Kind { Nothing, Point, Edge } kind = Kind::Nothing;
    int a = 0; ///< the point, or the arc's from point
    int b = 0; ///< the arc's to point
};

class NetworkEditor {
public:
    /// Measures point labels for the label drag; the window supplies one
    /// backed by its surface font.
    using LabelBoxFunction =
        std::function<std::optional<platform::Rect>(const network::NetRecord&, int)>;

    NetworkEditor(SharedState& shared, widgets::UserDialogs& dialogs);

    // --- the document -------------------------------------------------------
    /// Replaces the document (after New or Open): not modified, no command.
    void SetNetwork(network::NetRecord net);
    [[nodiscard]] network::NetRecord& Shown() { return *levels_.back(); }
    [[nodiscard]] const network::NetRecord& Shown() const { return *levels_.back(); }
    [[nodiscard]] const network::NetRecord& TopLevel() const { return *levels_.front(); }
    [[nodiscard]] network::NetRecord& TopLevel() { return *levels_.front(); }
    [[nodiscard]] bool AtTopLevel() const { return levels_.size() == 1; }
    /// True when any level changed since loading or saving.
    [[nodiscard]] bool Modified() const { return TopLevel().modified || Shown().modified; }
    void MarkSaved();

    // --- state shown by the window -----------------------------------------
    [[nodiscard]] MouseCommand Command() const { return command_; }
    [[nodiscard]] const std::string& Prompt() const { return prompt_; }
    void SetPrompt(std::string text) { prompt_ = std::move(text); }
    [[nodiscard]] bool ResetEnabled() const { return command_ != MouseCommand::None; }
    [[nodiscard]] EnabledItems Enabled() const;
    /// The rubber band being drawn, if any.
    [[nodiscard]] std::optional<Rectangle> RubberBand() const;
    [[nodiscard]] bool SelectionActive() const { return selectionCount_ > 0; }
    [[nodiscard]] bool ShowsHighlights() const { return !highlighted_.empty(); }
    [[nodiscard]] bool HasUndo() const { return undo_.has_value(); }

    // --- the procedure hold and the simulation hook -------------------------
    [[nodiscard]] bool ProcedureRunning() const { return procedureRunning_; }
    void SetProcedureRunning(bool running) { procedureRunning_ = running; }
    /// Called before every change of the network, so that a running Petri
    /// simulation can stop before its network is edited under it.
    void SetEndSimulationHook(std::function<void()> hook) { endSimulation_ = std::move(hook); }
    void SetLabelBoxFunction(LabelBoxFunction f) { labelBox_ = std::move(f); }

    // --- commands -----------------------------------------------------------
    /// Starts a mouse command; false (after the warning) while a procedure runs.
    bool StartCommand(MouseCommand command);
    /// Lets a procedure pick its terminal points: each click on a point goes
    /// to `picked`, which answers the next prompt, or an empty text when it
    /// has all it needs (the command then ends). False while a procedure runs.
    bool StartPointSelection(std::string firstPrompt, std::function<std::string(int point)> picked);
    /// Ends the running command, clears the selection and the highlights.
    void EndCommand();
    /// Runs a command number that needs no mouse (Delete All, Retype, size,
    /// alignment, redraw); the mouse commands start as StartCommand. Numbers
    /// the window handles itself (report, save) are ignored here.
    void Execute(CommandNumber number, int viewWidth, int viewHeight);
    /// Shift+L/R/T/B: moves the whole graph (or the selection) by one step.
    void MoveGraph(int dx, int dy);
    bool Undo();
    void CopyToGraphClipboard();
    void ToggleView(ViewItem item);
    void HideAllAttributes();
    void ClearCustomPointOptions();
    /// Redraws everything in the fore default colour, which becomes the
    /// colour of every point and arc; clears the highlights.
    void RefreshNet();
    /// Applies new default point options (options dialog's "Apply").
    void SetDefaultPointOptions(const network::PointOptions& options);

    // --- algorithm results ----------------------------------------------------
    void HighlightPoint(int k, network::Colour colour);
    void HighlightArc(int a, int b, network::Colour colour);
    /// Gives the points and arcs drawn by the last procedure their colours
    /// back, except where the colour changed since; a new procedure starts so.
    void EndHighlights();

    // --- mouse ----------------------------------------------------------------
    void MousePress(Position at, bool shift);
    void MouseMove(Position at, bool leftButtonDown);
    void MouseRelease(Position at);
    /// What a double click opens; Alt on an edge label enters its
    /// sub-network (after asking to create one).
    DoubleClickTarget DoubleClick(Position at, bool alt);
    /// The pop-up hint over a point or an edge label (lines joined by "\n").
    [[nodiscard]] std::string HintAt(Position at) const;
    [[nodiscard]] bool Dragging() const { return drag_ != Drag::None; }

    // --- dialogs' results ----------------------------------------------------
    void ApplyPointEdit(int k, const network::PointRecord& edited);
    /// Writes the arc a to b (both halves of an "undirNet" edge) and, when
    /// given, its reverse arc.
    void ApplyEdgeEdit(int a, int b, const network::EdgeRecord& edited,
                       const std::optional<network::EdgeRecord>& reverse);

    /// Runs an edit made elsewhere (the table) with the usual undo snapshot
    /// and simulation hook; the edit answers whether it changed anything.
    void Edit(const std::function<bool(network::NetRecord&)>& edit);

    // --- levels ---------------------------------------------------------------
    void UpOneLevel();
    /// Caption of the shown level: the sub-network's name, else empty.
    [[nodiscard]] std::string LevelName() const;

    /// The arc whose label is within 3 pixels of `at` (from point, to point).
    [[nodiscard]] std::optional<std::pair<int, int>> ArcLabelAt(Position at) const;

private:
    enum class Drag { None, Point, Label, Group, Band };

    /// Before every change: ends a simulation and keeps an undo copy.
    void BeforeChange();
    void Changed();
    /// A refused or empty change: the earlier undo copy stays.
    void CancelChange();
    /// Ends the command when its item became disabled.
    void EndCommandIfDisabled();
    bool Confirmed(std::string_view question);
    void RecountSelection();
    void ClickAddPoint(Position at);
    void ClickTwoPoint(Position at, bool add);
    void ClickDeletePoint(Position at);
    void ClickDeleteComponent(Position at);
    void ClickMoveComponent(Position at);
    void ClickPaste(Position at);
    void DeleteAll();
    void EnterSubNetwork(int a, int b);
    [[nodiscard]] Rectangle SelectionRectangle() const;

    SharedState& shared_;
    widgets::UserDialogs& dialogs_;
    /// levels_.front() is the document; the back is the level shown. Each
    /// deeper level is owned by an arc of the one before.
    std::vector<std::shared_ptr<network::NetRecord>> levels_;
    std::optional<network::NetRecord> undo_;
    std::optional<network::NetRecord> previousUndo_;
    MouseCommand command_ = MouseCommand::None;
    std::string prompt_;
    int firstPoint_ = 0;
    bool procedureRunning_ = false;
    std::set<int> highlighted_;
    /// Colours the highlights replaced: point `from`, or its arc to `to`.
    struct ReplacedColour {
        int from = 0;
        int to = 0;
        network::Colour original = 0;
        network::Colour drawn = 0;
    };
    std::vector<ReplacedColour> replaced_;
    void RememberColour(int from, int to, network::Colour original, network::Colour drawn);
    int selectionCount_ = 0;
    std::optional<Rectangle> selectionBand_;
    Drag drag_ = Drag::None;
    int dragPoint_ = 0;
    Position dragStart_;
    Position dragCurrent_;
    std::function<void()> endSimulation_;
    std::function<std::string(int)> pointPicked_;
    LabelBoxFunction labelBox_;
};

} // namespace tovo::editor
