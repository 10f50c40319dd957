/*
 * Holds the network editor's state: a stack of levels (the top network plus sub-networks entered
 * through arcs), a one-step undo copy, the current mouse command with its prompt, drag state, the
 * selection and temporary highlight colours. Menu commands arrive through Execute, and mouse input
 * through MousePress, MouseMove, MouseRelease and DoubleClick, which pass clicks to the Click
 * handlers. Each edit runs BeforeChange (ends any simulation and copies the shown level into
 * undo_), then the change, then Changed (sets modified flags, recomputes label positions and the
 * selection count, and ends a command that is no longer enabled). When the edit fails,
 * CancelChange runs in place of Changed. While a procedure runs, most entry points warn and do
 * nothing.
 */
#include "tovo/editor/network_editor.h"

#include "platform/text/windows1252.h"
#include "tovo/editor/components.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/net_painter.h"
#include "tovo/network/graph_clipboard.h"
#include "tovo/network/net_components.h"
#include "tovo/network/net_geometry.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace tovo::editor {
namespace {

using network::NetRecord;

// Formats with two decimals; for example 3.14159 gives "3.14".
std::string TwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// Both halves of the arc a to b (the second only for an "undirNet").
std::vector<network::EdgeRecord*> ArcHalves(NetRecord& net, int a, int b) {
    // Holds pointers into the net's arc lists. They stay valid only until those lists change. A
    // directed net yields the entries from a to b; an undirected net also yields the entries from
    // b to a.
    std::vector<network::EdgeRecord*> halves;
    for (auto& arc : net.EdgesForUpdate(a))
        if (arc.target == b) halves.push_back(&arc);
    if (net.IsUndirNet())
        for (auto& arc : net.EdgesForUpdate(b))
            if (arc.target == a) halves.push_back(&arc);
    return halves;
}

} // namespace

NetworkEditor::NetworkEditor(SharedState& shared, widgets::UserDialogs& dialogs)
    : shared_(shared), dialogs_(dialogs) {
    // Starting with one empty level means Shown() always has a network to refer to.
    levels_.push_back(std::make_shared<NetRecord>());
    prompt_ = texts::kReady;
}

// Makes the given network the only level, marked unmodified and with nothing selected, and resets
// undo, highlights, command, drag and selection.
void NetworkEditor::SetNetwork(NetRecord net) {
    net.modified = false;
    net.ClearSelection();
    levels_.assign(1, std::make_shared<NetRecord>(std::move(net)));
    undo_.reset();
    highlighted_.clear();
    replaced_.clear();
    command_ = MouseCommand::None;
    drag_ = Drag::None;
    selectionCount_ = 0;
    selectionBand_.reset();
    prompt_ = texts::kReady;
    UpdateLabelPositions(Shown());
}

void NetworkEditor::MarkSaved() {
    // Clears the flag on every level in the stack, including sub-networks that are currently
    // entered.
    for (auto& level : levels_) level->modified = false;
}

EnabledItems NetworkEditor::Enabled() const {
    return EnabledItemsFor(Shown(), AtTopLevel(), shared_.graphClipboard);
}

void NetworkEditor::BeforeChange() {
    if (endSimulation_) endSimulation_();
    // Keeping the older copy in previousUndo_ lets CancelChange restore it when the edit is
    // dropped. If copying runs out of memory, undo is left empty and the edit goes ahead anyway.
    previousUndo_ = std::move(undo_);
    try {
        undo_ = Shown();
    } catch (const std::bad_alloc&) {
        undo_.reset();
        dialogs_.Error(texts::kOutOfMemory);
    }
}

void NetworkEditor::CancelChange() {
    undo_ = std::move(previousUndo_);
}

void NetworkEditor::Changed() {
    // Both the shown level and the top level are flagged, so an edit inside a sub-network marks
    // the whole document as modified.
    Shown().modified = true;
    TopLevel().modified = true;
    UpdateLabelPositions(Shown());
    RecountSelection();
    EndCommandIfDisabled();
}

void NetworkEditor::EndCommandIfDisabled() {
    // Commands not listed in the switch are never ended here.
    const EnabledItems items = Enabled();
    bool enabled = true;
    switch (command_) {
    case MouseCommand::AddEdge:
        enabled = items.addEdge;
        break;
    case MouseCommand::DeleteEdge:
        enabled = items.deleteEdge;
        break;
    case MouseCommand::DeletePoint:
    case MouseCommand::DeleteComponent:
    case MouseCommand::MovePoint:
    case MouseCommand::MoveComponent:
        enabled = items.pointCommands;
        break;
    case MouseCommand::Paste:
        enabled = items.paste;
        break;
    default:
        break;
    }
    if (!enabled) EndCommand();
}

bool NetworkEditor::Confirmed(std::string_view question) {
    // Asks the question only when the editConfirmation option is on; otherwise the answer is yes.
    return !shared_.options.editConfirmation || dialogs_.Confirm(question);
}

void NetworkEditor::RecountSelection() {
    selectionCount_ = 0;
    for (const auto& p : Shown().Points())
        if (p.selected) ++selectionCount_;
    // Dropping the band when nothing is selected makes SelectionRectangle compute its box from the
    // selected points.
    if (selectionCount_ == 0) selectionBand_.reset();
}

bool NetworkEditor::StartCommand(MouseCommand command) {
    if (procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return false;
    }
    // Ending the previous command clears the selection and highlights before the new command
    // starts. SelectPoints gets the ready prompt here, and StartPointSelection then replaces it.
    EndCommand();
    command_ = command;
    switch (command) {
    case MouseCommand::AddPoint:
        prompt_ = texts::kAddPoint;
        break;
    case MouseCommand::AddEdge:
        prompt_ = texts::kAddEdge;
        break;
    case MouseCommand::DeletePoint:
        prompt_ = texts::kDeletePoint;
        break;
    case MouseCommand::DeleteEdge:
        prompt_ = texts::kDeleteEdge;
        break;
    case MouseCommand::DeleteComponent:
        prompt_ = texts::kDeleteComponent;
        break;
    case MouseCommand::MovePoint:
        prompt_ = texts::kMovePoint;
        break;
    case MouseCommand::MoveComponent:
        prompt_ = texts::kMoveComponent;
        break;
    case MouseCommand::Paste:
        prompt_ = texts::kPaste;
        break;
    case MouseCommand::SelectPoints:
    case MouseCommand::None:
        prompt_ = texts::kReady;
        break;
    }
    return true;
}

bool NetworkEditor::StartPointSelection(std::string firstPrompt,
                                        std::function<std::string(int)> picked) {
    if (!StartCommand(MouseCommand::SelectPoints)) return false;
    prompt_ = std::move(firstPrompt);
    // The callback receives each picked point number and returns the next prompt; MousePress ends
    // the selection when it returns an empty string.
    pointPicked_ = std::move(picked);
    return true;
}

void NetworkEditor::EndCommand() {
    command_ = MouseCommand::None;
    pointPicked_ = nullptr;
    firstPoint_ = 0;
    drag_ = Drag::None;
    prompt_ = texts::kReady;
    Shown().ClearSelection();
    selectionCount_ = 0;
    selectionBand_.reset();
    highlighted_.clear();
}

void NetworkEditor::Execute(CommandNumber number, int viewWidth, int viewHeight) {
    // Only RedrawWithOptions may run during a procedure, because it just recomputes label
    // positions.
    if (procedureRunning_ && number != CommandNumber::RedrawWithOptions) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return;
    }
    auto& net = Shown();
    const int step = std::clamp(shared_.step, kMinStep, kMaxStep);
    // Networks with fewer than two points are left alone and take no undo snapshot.
    const auto scale = [&](std::initializer_list<Axis> axes, bool grow) {
        if (net.PointCount() < 2) return;
        BeforeChange();
        for (const Axis axis : axes) ScaleAxis(net, axis, step, grow);
        Changed();
    };
    // When the operation reports failure, the earlier undo step is restored and a beep sounds;
    // nothing is marked as modified.
    const auto arrange = [&](auto operation) {
        BeforeChange();
        if (!operation()) {
            CancelChange();
            dialogs_.Beep();
            return;
        }
        Changed();
    };
    switch (number) {
    case CommandNumber::AddPoint:
        StartCommand(MouseCommand::AddPoint);
        break;
    case CommandNumber::AddEdge:
        StartCommand(MouseCommand::AddEdge);
        break;
    case CommandNumber::DeletePoint:
        StartCommand(MouseCommand::DeletePoint);
        break;
    case CommandNumber::DeleteEdge:
        StartCommand(MouseCommand::DeleteEdge);
        break;
    case CommandNumber::DeleteComponent:
        StartCommand(MouseCommand::DeleteComponent);
        break;
    case CommandNumber::MovePoint:
        StartCommand(MouseCommand::MovePoint);
        break;
    case CommandNumber::MoveComponent:
        StartCommand(MouseCommand::MoveComponent);
        break;
    case CommandNumber::DeleteAll:
        DeleteAll();
        break;
    case CommandNumber::Retype:
        if (!Enabled().retype) return;
        BeforeChange();
        net.RetypeNet();
        Changed();
        break;
    case CommandNumber::IncrementXY:
        scale({Axis::X, Axis::Y}, true);
        break;
    case CommandNumber::IncrementX:
        scale({Axis::X}, true);
        break;
    case CommandNumber::IncrementY:
        scale({Axis::Y}, true);
        break;
    case CommandNumber::DecrementXY:
        scale({Axis::X, Axis::Y}, false);
        break;
    case CommandNumber::DecrementX:
        scale({Axis::X}, false);
        break;
    case CommandNumber::DecrementY:
        scale({Axis::Y}, false);
        break;
    case CommandNumber::FitToWindow:
        if (net.PointCount() < 1) return;
        BeforeChange();
        FitToWindow(net, viewWidth, viewHeight, step);
        Changed();
        break;
    case CommandNumber::RedrawWithOptions:
        UpdateLabelPositions(net);
        break;
    case CommandNumber::AlignLeft:
        arrange([&] { return AlignSelection(net, AlignSide::Left); });
        break;
    case CommandNumber::AlignRight:
        arrange([&] { return AlignSelection(net, AlignSide::Right); });
        break;
    case CommandNumber::AlignTop:
        arrange([&] { return AlignSelection(net, AlignSide::Top); });
        break;
    case CommandNumber::AlignBottom:
        arrange([&] { return AlignSelection(net, AlignSide::Bottom); });
        break;
    case CommandNumber::SpaceHorizontally:
        arrange([&] { return SpaceEqually(net, Axis::X); });
        break;
    case CommandNumber::SpaceVertically:
        arrange([&] { return SpaceEqually(net, Axis::Y); });
        break;
    case CommandNumber::FillToEllipse: {
        // The rectangle is read before arrange runs, so it reflects the selection as it stood
        // before the change.
        const Rectangle band = SelectionRectangle();
        arrange([&] { return FillToEllipse(net, band); });
        break;
    }
    // These command numbers do nothing in this editor.
    case CommandNumber::FillToRectangle:
    case CommandNumber::ShowReport:
    case CommandNumber::ClearReport:
    case CommandNumber::Save:
        break;
    }
}

void NetworkEditor::MoveGraph(int dx, int dy) {
    if (procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return;
    }
    if (Shown().PointCount() == 0) return;
    // dx and dy count steps; for example with a clamped step of 10, dx = -1 shifts every point 10
    // units left.
    const int step = std::clamp(shared_.step, kMinStep, kMaxStep);
    BeforeChange();
    ShiftPoints(Shown(), dx * step, dy * step);
    Changed();
}

bool NetworkEditor::Undo() {
    // Undo holds a single step: undo_ is used up, so a second call returns false until another
    // change is made.
    if (!undo_) return false;
    if (procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return false;
    }
    if (endSimulation_) endSimulation_();
    // The view flags of the current state are kept across the restore, so undoing never changes
    // which attributes are shown.
    const network::ViewFlags view = Shown().viewFlags;
    Shown() = std::move(*undo_);
    Shown().viewFlags = view;
    undo_.reset();
    Shown().modified = true;
    TopLevel().modified = true;
    UpdateLabelPositions(Shown());
    RecountSelection();
    EndCommandIfDisabled();
    return true;
}

void NetworkEditor::CopyToGraphClipboard() {
    try {
        // If the copy throws, the assignment never happens and the clipboard keeps what it held
        // before.
        shared_.graphClipboard = network::CopyForGraphClipboard(Shown(), SelectionActive());
    } catch (const std::bad_alloc&) {
        dialogs_.Error(network::kOutOfMemoryMessage);
    }
}

void NetworkEditor::ToggleView(ViewItem item) {
    // Toggling the view takes no undo snapshot and does not set modified.
    auto& v = Shown().viewFlags;
    switch (item) {
    case ViewItem::EdgeName:
        v.edgeName = !v.edgeName;
        break;
    case ViewItem::EdgeWeight:
        v.edgeWeight = !v.edgeWeight;
        break;
    case ViewItem::EdgeFlow:
        v.edgeFlow = !v.edgeFlow;
        break;
    case ViewItem::PointName:
        v.pointName = !v.pointName;
        break;
    case ViewItem::Tokens:
        v.tokens = !v.tokens;
        break;
    case ViewItem::EdgeLabels:
        v.edgeLabels = !v.edgeLabels;
        break;
    }
}

void NetworkEditor::HideAllAttributes() {
    auto& v = Shown().viewFlags;
    // edgeLabels is left unchanged.
    v.edgeName = v.edgeWeight = v.edgeFlow = v.pointName = v.tokens = false;
}

void NetworkEditor::ClearCustomPointOptions() {
    if (procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return;
    }
    BeforeChange();
    auto& net = Shown();
    for (int k = 1; k <= net.PointCount(); ++k) {
        auto& p = net.Point(k);
        if (!p.hasCustomOptions) continue;
        p.hasCustomOptions = false;
        // Points lose their own options and take the network's defaults; points without custom
        // options are not touched.
        p.customOptions = net.defaultOptions;
    }
    Changed();
}

void NetworkEditor::RefreshNet() {
    auto& net = Shown();
    // Recolouring every point and arc is not an edit, so the modified flag is restored afterwards;
    // highlight records are dropped because the colours they would restore are already
    // overwritten.
    const bool wasModified = net.modified;
    const network::Colour colour = shared_.options.foreDefaultColour;
    for (int k = 1; k <= net.PointCount(); ++k) {
        net.Point(k).colour = colour;
        for (auto& arc : net.EdgesForUpdate(k)) arc.colour = colour;
    }
    net.modified = wasModified;
    highlighted_.clear();
    replaced_.clear();
    UpdateLabelPositions(net);
}

void NetworkEditor::SetDefaultPointOptions(const network::PointOptions& options) {
    // The options pass through Consistent before they are stored, and labels are placed again
    // because their positions can depend on these options.
    Shown().defaultOptions = network::Consistent(options);
    UpdateLabelPositions(Shown());
}

// An element is a point when `to` is 0 and an arc from `from` to `to` otherwise. Its first
// highlight records the original colour, and later highlights only update `drawn`, so
// EndHighlights returns to the colour the element had before any highlight.
void NetworkEditor::RememberColour(int from, int to, network::Colour original,
                                   network::Colour drawn) {
    for (auto& r : replaced_)
        if (r.from == from && r.to == to) {
            r.drawn = drawn;
            return;
        }
    replaced_.push_back({from, to, original, drawn});
}

void NetworkEditor::HighlightPoint(int k, network::Colour colour) {
    // Point numbers out of range are ignored.
    if (!Shown().IsPointNumber(k)) return;
    auto& point = Shown().Point(k);
    RememberColour(k, 0, point.colour, colour);
    point.colour = colour;
    highlighted_.insert(k);
}

void NetworkEditor::HighlightArc(int a, int b, network::Colour colour) {
    for (auto* arc : ArcHalves(Shown(), a, b)) {
        // The reverse half of an undirected edge lies in b's list.
        const int owner = arc->target == b ? a : b;
        RememberColour(owner, arc->target, arc->colour, colour);
        arc->colour = colour;
    }
    highlighted_.insert(a);
}

void NetworkEditor::EndHighlights() {
    // Restores a colour only where the element still shows the highlight colour, so colours
    // changed since then are kept. Records for points that no longer exist are skipped, and the
    // modified flag is left as it was.
    auto& net = Shown();
    const bool wasModified = net.modified;
    for (const auto& r : replaced_) {
        if (!net.IsPointNumber(r.from)) continue;
        if (r.to == 0) {
            auto& point = net.Point(r.from);
            if (point.colour == r.drawn) point.colour = r.original;
            continue;
        }
        for (auto& arc : net.EdgesForUpdate(r.from))
            if (arc.target == r.to && arc.colour == r.drawn) arc.colour = r.original;
    }
    net.modified = wasModified;
    replaced_.clear();
    highlighted_.clear();
}

// --- mouse ------------------------------------------------------------------

void NetworkEditor::MousePress(Position at, bool shift) {
    auto& net = Shown();
    // A running procedure blocks commands only; with no command active, Shift-click selection
    // still works below.
    if (command_ != MouseCommand::None && procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return;
    }
    switch (command_) {
    case MouseCommand::AddPoint:
        ClickAddPoint(at);
        return;
    case MouseCommand::AddEdge:
        ClickTwoPoint(at, true);
        return;
    case MouseCommand::DeleteEdge:
        ClickTwoPoint(at, false);
        return;
    case MouseCommand::DeletePoint:
        ClickDeletePoint(at);
        return;
    case MouseCommand::DeleteComponent:
        ClickDeleteComponent(at);
        return;
    case MouseCommand::MoveComponent:
        ClickMoveComponent(at);
        return;
    case MouseCommand::Paste:
        ClickPaste(at);
        return;
    case MouseCommand::SelectPoints: {
        const int k = network::HitPoint(net, at.x, at.y);
        // A click that hits no point, or a selection with no callback, only beeps.
        if (k == 0 || !pointPicked_) {
            dialogs_.Beep();
            return;
        }
        // The callback may start the procedure: keep it alive meanwhile.
        const auto picked = pointPicked_;
        std::string next = picked(k);
        // The callback may have ended or replaced the command; in that case the prompt it left is
        // kept.
        if (command_ != MouseCommand::SelectPoints) return;
        if (next.empty())
            EndCommand();
        else
            prompt_ = std::move(next);
        return;
    }
    case MouseCommand::MovePoint: {
        const int k = network::HitPoint(net, at.x, at.y);
        if (k == 0) {
            dialogs_.Beep();
            return;
        }
        // The snapshot is taken at press time, so the whole drag becomes one undo step, completed
        // by Changed on release.
        BeforeChange();
        drag_ = Drag::Point;
        dragPoint_ = k;
        prompt_ = texts::MovePointDrag(k);
        return;
    }
    case MouseCommand::None:
        break;
    }
    // No command: labels, the selection and the rubber band. Dragging
    // changes the network, which a running procedure is reading.
    const int hit = network::HitPoint(net, at.x, at.y);
    if (shift) {
        if (hit == 0) return;
        // Shift toggles the hit point without starting any drag.
        net.Point(hit).selected = !net.Point(hit).selected;
        RecountSelection();
        return;
    }
    if (procedureRunning_) return;
    // Labels are hit-tested only while names or tokens are shown. The first point whose box
    // contains the click wins, with boxes open at the right and bottom edges.
    if (labelBox_ && (net.viewFlags.pointName || net.viewFlags.tokens)) {
        for (int k = 1; k <= net.PointCount(); ++k) {
            const auto box = labelBox_(net, k);
            if (box && at.x >= box->left && at.x < box->right && at.y >= box->top &&
                at.y < box->bottom) {
                BeforeChange();
                drag_ = Drag::Label;
                dragPoint_ = k;
                return;
            }
        }
    }
    // A group drag starts only from a point that is already selected while a selection is active.
    if (hit != 0 && SelectionActive() && net.Point(hit).selected) {
        BeforeChange();
        drag_ = Drag::Group;
        dragPoint_ = hit;
        return;
    }
    // Any other press clears the selection and starts a rubber band at the click position.
    net.ClearSelection();
    RecountSelection();
    drag_ = Drag::Band;
    dragStart_ = dragCurrent_ = at;
}

void NetworkEditor::MouseMove(Position at, bool leftButtonDown) {
    if (!leftButtonDown || drag_ == Drag::None) return;
    auto& net = Shown();
    switch (drag_) {
    case Drag::Point:
        net.Point(dragPoint_).x = at.x;
        net.Point(dragPoint_).y = at.y;
        break;
    case Drag::Label:
        net.Point(dragPoint_).labelPosition = network::LabelDirection(net, dragPoint_, at.x, at.y);
        break;
    case Drag::Group: {
        const auto& anchor = net.Point(dragPoint_);
        // Every selected point, the anchor included, moves by the offset from the anchor to the
        // cursor, so the anchor follows the cursor. For example, anchor (100,50) and cursor
        // (110,45) move each selected point by (10,-5).
        const std::int32_t dx = at.x - anchor.x, dy = at.y - anchor.y;
        for (int k = 1; k <= net.PointCount(); ++k)
            if (net.Point(k).selected) {
                net.Point(k).x += dx;
                net.Point(k).y += dy;
            }
        break;
    }
    case Drag::Band:
        dragCurrent_ = at;
        prompt_ = texts::kSelectRegion;
        break;
    case Drag::None:
        break;
    }
    // A band drag moves only the rectangle, so label positions need no update.
    if (drag_ != Drag::Band) UpdateLabelPositions(net);
}

void NetworkEditor::MouseRelease(Position at) {
    // drag_ is reset first, so every branch below sees the editor already out of its drag.
    const Drag ended = drag_;
    drag_ = Drag::None;
    auto& net = Shown();
    switch (ended) {
    case Drag::Point:
        // Only a point drag sets the final position again on release; label and group drags keep
        // what the last move left.
        net.Point(dragPoint_).x = at.x;
        net.Point(dragPoint_).y = at.y;
        prompt_ = texts::kMovePoint;
        Changed();
        break;
    case Drag::Label:
    case Drag::Group:
        Changed();
        break;
    case Drag::Band: {
        dragCurrent_ = at;
        // Taking min and max lets the band be dragged in any direction; points on its edges count
        // as inside.
        const Rectangle band{std::min(dragStart_.x, at.x), std::min(dragStart_.y, at.y),
                             std::max(dragStart_.x, at.x), std::max(dragStart_.y, at.y)};
        for (int k = 1; k <= net.PointCount(); ++k) {
            auto& p = net.Point(k);
            p.selected =
                p.x >= band.left && p.x <= band.right && p.y >= band.top && p.y <= band.bottom;
        }
        RecountSelection();
        // The band is kept only when it selected something; otherwise RecountSelection has already
        // cleared it.
        if (selectionCount_ > 0) selectionBand_ = band;
        prompt_ = texts::kReady;
        break;
    }
    case Drag::None:
        break;
    }
}

std::optional<Rectangle> NetworkEditor::RubberBand() const {
    // Returns the band only while a band drag is in progress.
    if (drag_ != Drag::Band) return std::nullopt;
    return Rectangle{std::min(dragStart_.x, dragCurrent_.x), std::min(dragStart_.y, dragCurrent_.y),
                     std::max(dragStart_.x, dragCurrent_.x),
                     std::max(dragStart_.y, dragCurrent_.y)};
}

Rectangle NetworkEditor::SelectionRectangle() const {
    if (selectionBand_) return *selectionBand_;
    // Chosen with Shift+click only: the box around the selected centres.
    std::vector<int> selected;
    for (int k = 1; k <= Shown().PointCount(); ++k)
        if (Shown().Point(k).selected) selected.push_back(k);
    const Extent e = ExtentOf(Shown(), selected);
    return {e.minX, e.minY, e.maxX, e.maxY};
}

// Matches a stored label position within 3 units on both axes. For an undirected net, arcs whose
// target is lower than a are skipped, so each edge is reported once, from its lower end. The
// positions come from UpdateLabelPositions.
std::optional<std::pair<int, int>> NetworkEditor::ArcLabelAt(Position at) const {
    const auto& net = Shown();
    for (int a = 1; a <= net.PointCount(); ++a)
        for (const auto& arc : net.Edges(a)) {
            if (net.IsUndirNet() && arc.target < a) continue;
            if (std::abs(arc.labelX - at.x) <= 3 && std::abs(arc.labelY - at.y) <= 3)
                return std::pair{a, arc.target};
        }
    return std::nullopt;
}

DoubleClickTarget NetworkEditor::DoubleClick(Position at, bool alt) {
    // Double-clicks are ignored while a command is active.
    if (command_ != MouseCommand::None) return {};
    drag_ = Drag::None;
    auto& net = Shown();
    // Alt skips points, so a double-click on an arc's label enters that arc's sub-network even
    // when a point lies underneath.
    if (!alt) {
        if (const int k = network::HitPoint(net, at.x, at.y); k != 0)
            return {DoubleClickTarget::Kind::Point, k, 0};
    }
    const bool labelsShown = net.viewFlags.edgeLabels || net.viewFlags.edgeName ||
                             net.viewFlags.edgeWeight || net.viewFlags.edgeFlow;
    // Arc labels count only while some edge attribute or label is shown.
    if (const auto arc = ArcLabelAt(at); arc && labelsShown) {
        if (alt) {
            EnterSubNetwork(arc->first, arc->second);
            return {};
        }
        return {DoubleClickTarget::Kind::Edge, arc->first, arc->second};
    }
    net.ClearSelection();
    RecountSelection();
    return {};
}

std::string NetworkEditor::HintAt(Position at) const {
    // Hints are empty while popups are off or during any drag. Each line is added only for an
    // attribute the canvas is not already showing.
    if (!shared_.options.popUpInfo || drag_ != Drag::None) return {};
    const auto& net = Shown();
    std::vector<std::string> lines;
    if (const int k = network::HitPoint(net, at.x, at.y); k != 0) {
        const auto& p = net.Point(k);
        const auto& lineSet = shared_.options.popUpPoint;
        if (lineSet.name && !net.viewFlags.pointName)
            lines.push_back("Name = " + platform::DecodeWindows1252ForDisplay(p.name));
        if (lineSet.number && !net.OptionsOf(k).showNumber)
            lines.push_back("Number = " + std::to_string(k));
        if (lineSet.coordinates)
            lines.push_back(" (" + std::to_string(p.x) + "," + std::to_string(p.y) + ")");
        // The point's mark is always shown with two decimals, whether or not marks are drawn.
        if (lineSet.weight) lines.push_back("Weight = " + TwoDecimals(p.mark));
        if (lineSet.tokens && !net.viewFlags.tokens)
            lines.push_back("Tokens/Reserve = " + std::to_string(p.tokens));
    } else if (const auto arc = ArcLabelAt(at)) {
        const auto* edge = net.FindEdge(arc->first, arc->second);
        const auto& lineSet = shared_.options.popUpEdge;
        if (edge) {
            if (lineSet.name && !net.viewFlags.edgeName)
                lines.push_back("Name = " + platform::DecodeWindows1252ForDisplay(edge->name));
            if (lineSet.weight && !net.viewFlags.edgeWeight)
                lines.push_back("Weight = " + network::FormatReal(edge->weight));
            if (lineSet.flow && !net.viewFlags.edgeFlow)
                lines.push_back("Flow/Reserve = " + network::FormatReal(edge->flow));
        }
    }
    std::string hint;
    for (const auto& line : lines) {
        // Lines are joined with single newlines, with none at the end.
        if (!hint.empty()) hint += '\n';
        hint += line;
    }
    return hint;
}

// --- clicks of the commands ---------------------------------------------------

void NetworkEditor::ClickAddPoint(Position at) {
    auto& net = Shown();
    // A click too near an existing point only beeps, and the point limit takes priority over the
    // confirmation question.
    if (network::PointNear(net, at.x, at.y) != 0) {
        dialogs_.Beep();
        return;
    }
    if (net.PointCount() >= network::kMaxPoints) {
        dialogs_.Warning(network::kTooManyPointsMessage);
        return;
    }
    if (!Confirmed(texts::kAddPointQuestion)) return;
    BeforeChange();
    // A copy of the shared palette is passed to the new point.
    network::Palette palette = shared_.palette;
    net.AddPointAt(at.x, at.y, palette);
    Changed();
}

void NetworkEditor::ClickTwoPoint(Position at, bool add) {
    auto& net = Shown();
    const int k = network::HitPoint(net, at.x, at.y);
    if (k == 0) {
        dialogs_.Beep();
        return;
    }
    // The first click stores the first point; the second click decides what happens.
    if (firstPoint_ == 0) {
        firstPoint_ = k;
        prompt_ = add ? texts::AddEdgeSecond(k) : texts::DeleteEdgeSecond(k);
        return;
    }
    const int a = firstPoint_;
    const bool exists = net.EdgeExists(a, k);
    // The same point, an edge that already exists when adding, or a missing edge when deleting
    // keeps the first point and waits for another second point.
    if (k == a || (add && exists) || (!add && !exists)) {
        prompt_ = add ? texts::AddEdgeAnother(a) : texts::DeleteEdgeAnother(a);
        return;
    }
    // The first point is reset before the question, so a refusal starts the pair over.
    firstPoint_ = 0;
    prompt_ = add ? texts::kAddEdge : texts::kDeleteEdge;
    if (!Confirmed(add ? texts::AddEdgeQuestion(a, k) : texts::DeleteEdgeQuestion(a, k))) return;
    BeforeChange();
    const bool done = add ? net.AddEdgeBetween(a, k, shared_.palette) : net.DeleteEdgeBetween(a, k);
    if (!done) {
        CancelChange();
        dialogs_.Beep();
        return;
    }
    Changed();
}

void NetworkEditor::ClickDeletePoint(Position at) {
    auto& net = Shown();
    const int k = network::HitPoint(net, at.x, at.y);
    // The two end points of a sub-network stand for its edge's ends.
    if (k == 0 || (!AtTopLevel() && k <= 2)) {
        dialogs_.Beep();
        return;
    }
    if (!Confirmed(texts::DeletePointQuestion(k))) return;
    BeforeChange();
    net.DeletePointNumber(k);
    Changed();
}

void NetworkEditor::ClickDeleteComponent(Position at) {
    auto& net = Shown();
    const int k = network::HitPoint(net, at.x, at.y);
    if (k == 0) {
        dialogs_.Beep();
        return;
    }
    if (!Confirmed(texts::DeleteComponentQuestion(k))) return;
    BeforeChange();
    // labels is indexed by point number minus 1, and points with the same value form one
    // component.
    const std::vector<int> labels = ComponentLabels(net);
    if (!AtTopLevel()) {
        // Keep the sub-network's two end points.
        const int label = labels[static_cast<std::size_t>(k - 1)];
        // Deleting from the highest number down keeps the numbers still to be checked matching
        // labels, which was computed before any deletion; points 1 and 2 are never reached.
        for (int p = net.PointCount(); p >= 3; --p)
            if (labels[static_cast<std::size_t>(p - 1)] == label) net.DeletePointNumber(p);
    } else {
        network::DeleteComponent(net, labels, k);
    }
    Changed();
}

void NetworkEditor::ClickMoveComponent(Position at) {
    auto& net = Shown();
    // Confirmation comes at the first click; the second click supplies only the target position
    // and is not hit-tested.
    if (firstPoint_ == 0) {
        const int k = network::HitPoint(net, at.x, at.y);
        if (k == 0) {
            dialogs_.Beep();
            return;
        }
        if (!Confirmed(texts::MoveComponentQuestion(k))) return;
        firstPoint_ = k;
        prompt_ = texts::MoveComponentTarget(k);
        return;
    }
    const int k = firstPoint_;
    firstPoint_ = 0;
    BeforeChange();
    network::MoveComponent(net, ComponentLabels(net), k, at.x, at.y);
    prompt_ = texts::kMoveComponent;
    Changed();
}

void NetworkEditor::ClickPaste(Position at) {
    auto& net = Shown();
    const auto& clipboard = shared_.graphClipboard;
    // An empty clipboard, or one whose type differs from the shown network, only beeps.
    if (clipboard.PointCount() == 0 || clipboard.TypeName() != net.TypeName()) {
        dialogs_.Beep();
        return;
    }
    if (net.PointCount() + clipboard.PointCount() > network::kMaxPoints) {
        dialogs_.Warning(network::kPasteTooManyPointsMessage);
        return;
    }
    BeforeChange();
    try {
        const auto result = network::PasteGraphClipboard(clipboard, net, at.x, at.y);
        if (!result.done) {
            CancelChange();
            dialogs_.Warning(result.message);
            return;
        }
    } catch (const std::bad_alloc&) {
        // After running out of memory, Changed is not called.
        dialogs_.Error(texts::kOutOfMemory);
        return;
    }
    Changed();
}

void NetworkEditor::DeleteAll() {
    auto& net = Shown();
    if (net.PointCount() == 0) return;
    const std::string name = AtTopLevel() ? net.name : LevelName();
    // This question is always asked, whatever the editConfirmation option says.
    if (!dialogs_.Confirm(texts::DeleteAllQuestion(platform::DecodeWindows1252(name)))) return;
    BeforeChange();
    for (int k = net.PointCount(); k >= 1; --k) {
        // The arcs are copied first because DeleteEdgeBetween changes the list being walked.
        const std::vector<network::EdgeRecord> arcs(net.Edges(k).begin(), net.Edges(k).end());
        for (const auto& arc : arcs) net.DeleteEdgeBetween(k, arc.target);
    }
    // Other net types keep arcs DeleteEdgeBetween leaves alone: drop the points.
    const int keep = AtTopLevel() ? 0 : 2;
    // At a sub-network level, points 1 and 2 stay.
    for (int k = net.PointCount(); k > keep; --k) net.DeletePointNumber(k);
    Changed();
    EndCommand();
}

// --- dialogs' results -----------------------------------------------------------

void NetworkEditor::ApplyPointEdit(int k, const network::PointRecord& edited) {
    auto& net = Shown();
    // Point numbers out of range are ignored without an undo snapshot.
    if (!net.IsPointNumber(k)) return;
    BeforeChange();
    network::PointRecord point = edited;
    point.customOptions = network::Consistent(point.customOptions);
    // Names longer than kMaxElementNameLength bytes are cut to that length.
    point.name = point.name.substr(0, network::kMaxElementNameLength);
    net.Point(k) = point;
    Changed();
}

void NetworkEditor::ApplyEdgeEdit(int a, int b, const network::EdgeRecord& edited,
                                  const std::optional<network::EdgeRecord>& reverse) {
    auto& net = Shown();
    // Does nothing unless the edge from a to b exists.
    if (!net.EdgeExists(a, b)) return;
    BeforeChange();
    const auto write = [&](int from, int to, const network::EdgeRecord& values) {
        for (auto* arc : ArcHalves(net, from, to)) {
            // Weight is clamped to 0..kMaxWeight and width to 1..4, and the line style is kept
            // only at width 1. For example, width 7 with any style becomes width 4 with style 0.
            arc->weight = std::clamp(values.weight, 0.0, network::kMaxWeight);
            arc->name = values.name.substr(0, network::kMaxElementNameLength);
            arc->colour = values.colour;
            arc->width = std::clamp<std::uint8_t>(values.width, 1, 4);
            arc->lineStyle = arc->width == 1 ? values.lineStyle : 0;
            arc->edgeType = values.edgeType;
            arc->flow = values.flow;
        }
    };
    write(a, b, edited);
    // The reverse values apply only when an arc from b to a exists; for an undirected net,
    // ArcHalves already covers both halves in the first write.
    if (reverse && net.EdgeExists(b, a)) write(b, a, *reverse);
    Changed();
}

// The callback edits the shown network; returning false restores the earlier undo step and nothing
// is marked as modified.
void NetworkEditor::Edit(const std::function<bool(NetRecord&)>& edit) {
    if (procedureRunning_) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return;
    }
    BeforeChange();
    if (!edit(Shown())) {
        CancelChange();
        return;
    }
    Changed();
}

// --- levels -----------------------------------------------------------------------

void NetworkEditor::EnterSubNetwork(int a, int b) {
    auto& net = Shown();
    auto halves = ArcHalves(net, a, b);
    if (halves.empty()) return;
    // An existing sub-network is reused. Both halves share one pointer, so entering from either
    // side reaches the same level.
    std::shared_ptr<NetRecord> sub = halves.front()->subNet;
    if (!sub) {
        if (procedureRunning_) {
            dialogs_.Warning(texts::kProcedureInProgress);
            return;
        }
        if (!dialogs_.Confirm(texts::kDecomposeQuestion)) return;
        BeforeChange();
        try {
            sub = std::make_shared<NetRecord>();
            sub->SetParent(&net);
            sub->SetType(static_cast<network::NetType>(net.TypeIndex()));
            sub->source = net.source;
            sub->sink = net.sink;
            sub->defaultOptions = net.defaultOptions;
            // The name chains the levels; for example, entering edge (3,5) of a network called
            // "Main" gives "Main -> Edge(3,5)".
            sub->name = (AtTopLevel() ? net.name : LevelName()) + " -> Edge(" + std::to_string(a) +
                        "," + std::to_string(b) + ")";
            // Copies of the arc's two ends become points 1 and 2, which deletion at this level
            // protects.
            network::PointRecord from = net.Point(a), to = net.Point(b);
            from.selected = to.selected = false;
            sub->AppendPoint(from);
            sub->AppendPoint(to);
        } catch (const std::bad_alloc&) {
            dialogs_.Error(texts::kOutOfMemory);
            return;
        }
        for (auto* half : halves) half->subNet = sub;
        net.modified = true;
        TopLevel().modified = true;
    }
    // The view flags follow into the new level. Undo is cleared because its copy belongs to the
    // level just left.
    const network::ViewFlags view = net.viewFlags;
    EndCommand();
    replaced_.clear();
    levels_.push_back(sub);
    Shown().viewFlags = view;
    undo_.reset();
    UpdateLabelPositions(Shown());
}

void NetworkEditor::UpOneLevel() {
    if (AtTopLevel()) return;
    const network::ViewFlags view = Shown().viewFlags;
    // A change made inside the sub-network marks the parent level as modified too; the view flags
    // carry back up.
    const bool changed = Shown().modified;
    EndCommand();
    replaced_.clear();
    levels_.pop_back();
    Shown().viewFlags = view;
    if (changed) Shown().modified = true;
    undo_.reset();
    UpdateLabelPositions(Shown());
}

// The top level returns an empty name; each sub-network returns its own chained name.
std::string NetworkEditor::LevelName() const {
    return AtTopLevel() ? std::string{} : Shown().name;
}

} // namespace tovo::editor
