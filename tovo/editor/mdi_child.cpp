/*
 * Shows one network in a document window: a strip of buttons and labels, a prompt line, and two
 * tabs holding a scrolled drawing surface and a table. The work is done by a NetworkEditor held in
 * editor_, which the surface also gets. The surface's signals lead to hover, double-click and
 * press handlers, and nearly every action ends in Redraw, which brings the buttons, labels,
 * caption and tab back in step with the editor and emits stateChanged. A Petri simulation is kept
 * in petri_, the blink_ timer, blinkFrame_ and hoveredPoint_, and ShowPetriMarks combines these
 * into the set of inverted points. fileName_ and neverSaved_ decide whether Save needs a dialog
 * and whether reports may be used.
 */
#include "tovo/editor/mdi_child.h"

#include "platform/files/atomic_write.h"
#include "platform/metafile/wmf_canvas.h"
#include "tovo/editor/edge_dialog.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/net_painter.h"
#include "tovo/editor/net_table.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/picture_output.h"
#include "tovo/editor/point_dialog.h"
#include "tovo/network/file_messages.h"
#include "tovo/network/net_geometry.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/report_file.h"
#include "tovo/widgets/qt_text.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace tovo::editor {
namespace {

// Shown by ReportNeedsSavedNetwork, which stops Show Report and Clear Report while the network has
// no file of its own.
constexpr std::string_view kSaveNetworkFirst =
    "The network has never been saved.\r\nSave it first: its report file is kept beside it.";

// The surface is larger than any view, so scrolling it "into view" when the
// focus leaves it (the Table tab hides it) would only centre it: the view
// stays where the user left it.
class DrawingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // Calls QWidget's version directly and skips QScrollArea's override, so focus still moves but
    // no child is scrolled into view.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Takes the text after the last dot, upper-cased, so "map.v2.Kp" gives "KP"; callers compare it
// only with upper-case literals.
QString UpperSuffix(const QString& fileName) {
    return QFileInfo(fileName).suffix().toUpper();
}

} // namespace

TMDIChild::TMDIChild(SharedState& shared, widgets::UserDialogs& dialogs,
                     SharedDialogs sharedDialogs, QWidget* parent)
    : QWidget(parent), shared_(shared), dialogs_(dialogs), sharedDialogs_(sharedDialogs),
      editor_(shared, dialogs) {
    setObjectName(QStringLiteral("TMDIChild"));
    // Once closeEvent accepts, the window deletes itself, so MayClose is the only gate before
    // destruction.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("ChildStatusLine"));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    resetButton_ = new QPushButton(QStringLiteral("Reset Command"), strip);
    resetButton_->setObjectName(QStringLiteral("ResetBtn"));
    upLevelButton_ = new QPushButton(QStringLiteral("Up One Level"), strip);
    upLevelButton_->setObjectName(QStringLiteral("SBtnUpLevel"));
    typeLabel_ = new QLabel(strip);
    typeLabel_->setObjectName(QStringLiteral("LabelType"));
    coordLabel_ = new QLabel(QString::fromUtf8(texts::kReady.data(), texts::kReady.size()), strip);
    coordLabel_->setObjectName(QStringLiteral("LabelCoord"));
    coordLabel_->setMinimumWidth(90);
    for (QWidget* w :
         std::initializer_list<QWidget*>{resetButton_, upLevelButton_, typeLabel_, coordLabel_})
        stripLayout->addWidget(w);
    stripLayout->addStretch();
    // The prompts are whole sentences: the prompt has a line of its own
    // across the window and wraps rather than lose its end.
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("LabelStatus"));
    statusLabel_->setWordWrap(true);
    statusLabel_->setContentsMargins(4, 0, 4, 2);
    // One line is kept while no command runs, so the drawing does not jump
    // down under the mouse when a prompt appears.
    statusLabel_->setMinimumHeight(statusLabel_->fontMetrics().height() + 2);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    scroll_ = new DrawingScrollArea(tabs_);
    scroll_->setObjectName(QStringLiteral("ScrollBox1"));
    // The surface gets the same editor as the window, so it paints and edits the network this
    // window holds.
    surface_ = new NetworkSurface(editor_, scroll_);
    scroll_->setWidget(surface_);
    tabs_->addTab(scroll_, QStringLiteral("Network"));
    table_ = new NetTable(dialogs_, tabs_);
    // The table must stay at tab index 1: Redraw's setTabVisible(1, …) and OnTabChanged both test
    // that index.
    tabs_->addTab(table_, QStringLiteral("Table"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(strip);
    layout->addWidget(statusLabel_);
    layout->addWidget(tabs_);

    popUp_ = new QMenu(this);
    popUp_->setObjectName(QStringLiteral("ShowLabelsPop"));
    popUp_->addAction(QStringLiteral("Reset Command"), this, [this] { ResetCommand(); });
    popUp_->addAction(QStringLiteral("&Refresh Net"), this, [this] { RefreshNet(); });
    popUp_->addSeparator();
    // The order must follow the ViewItem values 0 to 5, because the context-menu handler indexes
    // its flags array by each action's stored int.
    const std::pair<const char*, ViewItem> items[] = {
        {"Show Edge &Name", ViewItem::EdgeName},
        {"Show Edge &Weight", ViewItem::EdgeWeight},
        {"Show  Edge F&low (Reserve)", ViewItem::EdgeFlow},
        {"Show &Point Name", ViewItem::PointName},
        {"Show &Tokens", ViewItem::Tokens},
        {"Show  Edge labels", ViewItem::EdgeLabels}};
    for (const auto& [text, item] : items) {
        QAction* action = popUp_->addAction(QString::fromLatin1(text));
        action->setCheckable(true);
        // Only view actions get this property; the context-menu handler uses it to skip Reset,
        // Refresh and the separator.
        action->setProperty("viewItem", static_cast<int>(item));
        connect(action, &QAction::triggered, this, [this, item = item] { ToggleView(item); });
    }

    // Moving the whole graph by one step; local to the drawing so that
    // capital letters still type in other windows.
    const std::pair<Qt::Key, std::pair<int, int>> moves[] = {
        {Qt::Key_L, {-1, 0}}, {Qt::Key_R, {1, 0}}, {Qt::Key_T, {0, -1}}, {Qt::Key_B, {0, 1}}};
    for (const auto& [key, offset] : moves) {
        // Shift+L, R, T and B move the graph by one step (L gives -1,0 and B gives 0,1);
        // WidgetWithChildrenShortcut makes them fire only while focus is inside the scroll area or
        // the surface.
        auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | key), scroll_);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, offset = offset] {
            editor_.MoveGraph(offset.first, offset.second);
            Redraw();
        });
    }
    // The surface takes focus only on a click, so the Shift shortcuts start working once the user
    // has clicked the drawing.
    surface_->setFocusPolicy(Qt::ClickFocus);

    connect(resetButton_, &QPushButton::clicked, this, [this] { ResetCommand(); });
    connect(upLevelButton_, &QPushButton::clicked, this, [this] { UpOneLevel(); });
    connect(surface_, &NetworkSurface::changed, this, [this] { Redraw(); });
    connect(surface_, &NetworkSurface::mouseMovedTo, this, [this](int x, int y) {
        // Each number is padded to four characters, so x=12 and y=5 show as "(  12,   5)".
        coordLabel_->setText(QStringLiteral("(%1,%2)").arg(x, 4).arg(y, 4));
        HoverAt({x, y});
    });
    connect(surface_, &NetworkSurface::doubleClicked, this, &TMDIChild::OnDoubleClick);
    connect(surface_, &NetworkSurface::contextMenuWanted, this, [this](const QPoint& at) {
        // The ticks are set again each time the menu opens, because the view flags also change
        // through ToggleView and HideAllAttributes.
        for (QAction* action : popUp_->actions()) {
            if (!action->property("viewItem").isValid()) continue;
            const auto& v = editor_.Shown().viewFlags;
            const bool flags[] = {v.edgeName,  v.edgeWeight, v.edgeFlow,
                                  v.pointName, v.tokens,     v.edgeLabels};
            action->setChecked(flags[action->property("viewItem").toInt()]);
        }
        popUp_->exec(at);
    });
    connect(tabs_, &QTabWidget::currentChanged, this, &TMDIChild::OnTabChanged);
    // FireAt returns true only when the press fired a transition.
    surface_->SetPressHook([this](Position at) { return FireAt(at); });
    // The network must not change under a running simulation.
    editor_.SetEndSimulationHook([this] { EndSimulation(); });
    // Called last, because Redraw touches every label, button and tab created above.
    NewNetwork();
}

TMDIChild::~TMDIChild() = default;

QString TMDIChild::NetworkName() const {
    return widgets::FromStored(editor_.TopLevel().name);
}

QString TMDIChild::StatusPrompt() const {
    return widgets::FromUtf8(editor_.Prompt());
}

QSize TMDIChild::ViewSize() const {
    return scroll_->viewport()->size();
}

void TMDIChild::NewNetwork() {
    network::NetRecord net;
    net.name = "NoName";
    net.defaultOptions = shared_.options.NewNetworkOptions();
    net.viewFlags = shared_.options.viewFlags;
    // Edge labels are on when either the shared option or the copied view flag asks for them.
    net.viewFlags.edgeLabels = shared_.options.showEdgeLabels || net.viewFlags.edgeLabels;
    editor_.SetNetwork(std::move(net));
    // "NoName" together with neverSaved_ makes Save go through the dialog and makes report
    // commands refuse.
    fileName_ = QStringLiteral("NoName");
    neverSaved_ = true;
    UpdateCaption();
    Redraw();
}

bool TMDIChild::OpenFile(const QString& fileName) {
    // Both fields are set before loading, so they hold the given file even when loading fails.
    fileName_ = fileName;
    neverSaved_ = false;
    network::LoadResult result;
    try {
        result =
            network::LoadNetworkFile(widgets::PathOf(fileName), shared_.options.LoadSettings());
    } catch (const std::exception&) {
        result.message = "";
    }
    if (!result.ok()) {
        if (result.message.empty())
            dialogs_.Error(" Cannot Load file \r\n" + widgets::ToUtf8(fileName));
        else
            dialogs_.Warning(result.message);
        network::NetRecord empty;
        // The empty network takes the file's complete base name, so "roads.v2.net" gives
        // "roads.v2", passed with kMaxNetNameLength.
        empty.name =
            widgets::ToStored(QFileInfo(fileName).completeBaseName(), network::kMaxNetNameLength);
        empty.viewFlags = shared_.options.viewFlags;
        editor_.SetNetwork(std::move(empty));
        UpdateCaption();
        Redraw();
        return false;
    }
    network::NetRecord net = std::move(*result.network);
    // View flags come from the shared options, not from the file.
    net.viewFlags = shared_.options.viewFlags;
    net.viewFlags.edgeLabels = shared_.options.showEdgeLabels || net.viewFlags.edgeLabels;
    editor_.SetNetwork(std::move(net));
    UpdateCaption();
    Redraw();
    return true;
}

void TMDIChild::UpdateCaption() {
    // At the top level the caption follows the file name; inside a sub-network it shows that
    // level's name.
    const QString caption =
        editor_.AtTopLevel() ? widgets::FromUtf8(texts::WindowCaption(widgets::ToUtf8(fileName_)))
                             : widgets::FromStored(editor_.LevelName());
    setWindowTitle(caption);
}

void TMDIChild::Redraw() {
    const EnabledItems items = editor_.Enabled();
    // Reset is also enabled while a simulation runs, because ResetCommand ends it.
    resetButton_->setEnabled(editor_.ResetEnabled() || petri_.running());
    upLevelButton_->setEnabled(!editor_.AtTopLevel());
    typeLabel_->setText(widgets::FromUtf8(editor_.Shown().TypeName()));
    // "Ready" already shows in the coordinate label while no command runs.
    statusLabel_->setText(editor_.Prompt() == texts::kReady ? QString() : StatusPrompt());
    tabs_->setTabVisible(1, items.tableTab);
    // The cross cursor marks paste mode started by StartPaste.
    surface_->setCursor(editor_.Command() == MouseCommand::Paste ? Qt::CrossCursor
                                                                 : Qt::ArrowCursor);
    surface_->update();
    UpdateCaption();
    emit stateChanged();
}

void TMDIChild::ExecuteCommand(CommandNumber command) {
    // Show Report, Clear Report, Save and RedrawWithOptions are handled here; every other command
    // goes to the editor with the current viewport size, and all paths end in Redraw.
    switch (command) {
    case CommandNumber::ShowReport:
        ShowReport();
        break;
    case CommandNumber::ClearReport:
        ClearReport();
        break;
    case CommandNumber::Save:
        Save();
        break;
    case CommandNumber::RedrawWithOptions:
        editor_.SetDefaultPointOptions(shared_.options.currentOptions);
        break;
    default: {
        // Any running simulation is ended first, unless a procedure is running.
        if (!editor_.ProcedureRunning()) EndSimulation();
        const QSize view = ViewSize();
        editor_.Execute(command, view.width(), view.height());
        break;
    }
    }
    Redraw();
}

void TMDIChild::ToggleView(ViewItem item) {
    editor_.ToggleView(item);
    Redraw();
}
void TMDIChild::HideAllAttributes() {
    editor_.HideAllAttributes();
    Redraw();
}
void TMDIChild::StartPetriSimulation() {
    // Without a running procedure, a previous simulation and the current mouse command are ended
    // before starting.
    if (!editor_.ProcedureRunning()) {
        EndSimulation();
        editor_.EndCommand();
    }
    const auto start = petri_.Start(editor_.Shown(), editor_.ProcedureRunning());
    if (start.box == simulation::BoxKind::Warning) dialogs_.Warning(start.text);
    if (start.box == simulation::BoxKind::Information) dialogs_.Information(start.text);
    if (start.started()) {
        editor_.SetPrompt(std::string(start.text));
        // The timer gets the simulation, a test for dragging and a frame callback; each frame is
        // stored in blinkFrame_ and turned into marks by ShowPetriMarks.
        blink_ = std::make_unique<simulation::PetriBlinkTimer>(
            petri_, [this] { return editor_.Dragging(); },
            [this](const simulation::BlinkFrame& frame) {
                blinkFrame_ = frame;
                ShowPetriMarks();
            },
            this);
    }
    Redraw();
}

void TMDIChild::EndSimulation() {
    // Calling this with no simulation does nothing, so every command and edit can call it freely.
    if (!petri_.running()) return;
    petri_.End();
    // The timer is destroyed before the marks are cleared, so no late frame can invert points
    // again.
    blink_.reset();
    blinkFrame_ = {{}, false};
    hoveredPoint_ = 0;
    surface_->SetInvertedPoints({});
    // The prompt is restored only while it is still the Petri prompt, so a prompt set by another
    // command stays.
    if (editor_.Prompt() == simulation::kPetriPrompt) editor_.SetPrompt(std::string(texts::kReady));
}

bool TMDIChild::FireAt(Position at) {
    if (!petri_.running()) return false;
    // HitPoint gives 0 on empty space, which never fires.
    const int k = network::HitPoint(editor_.Shown(), at.x, at.y);
    if (k == 0 || !petri_.Click(editor_.Shown(), k).fired) return false;
    // Transitions no longer enabled show in their own colours at once.
    blinkFrame_.exclusiveOr = false;
    ShowPetriMarks();
    return true;
}

void TMDIChild::HoverAt(Position at) {
    if (!petri_.running()) return;
    const int k = network::HitPoint(editor_.Shown(), at.x, at.y);
    // Moves within the same point cause no repaint.
    if (k == hoveredPoint_) return;
    hoveredPoint_ = k;
    ShowPetriMarks();
}

void TMDIChild::ShowPetriMarks() {
    // With frame transitions {3,5} in the exclusive-or phase and enabled transition 7 under the
    // mouse, points 3, 5 and 7 are inverted; in the other phase, hovering over 5 gives just {5}.
    std::vector<int> marked;
    if (blinkFrame_.exclusiveOr) marked = blinkFrame_.transitions;
    const bool overEnabled = hoveredPoint_ > 0 && petri_.enabled().test(hoveredPoint_);
    // The transition under the mouse, the one a click fires, does not blink off.
    if (overEnabled && std::ranges::find(marked, hoveredPoint_) == marked.end())
        marked.push_back(hoveredPoint_);
    surface_->SetInvertedPoints(std::move(marked));
}

void TMDIChild::ResetCommand() {
    // Ending the simulation first lets the Reset button, which Redraw enables during a simulation,
    // stop it.
    EndSimulation();
    editor_.EndCommand();
    Redraw();
}
void TMDIChild::RefreshNet() {
    editor_.RefreshNet();
    Redraw();
}
void TMDIChild::Undo() {
    editor_.Undo();
    Redraw();
}
void TMDIChild::CopyToClipboard() {
    editor_.CopyToGraphClipboard();
    Redraw();
}
void TMDIChild::StartPaste() {
    // Paste mode starts only when the editor reports paste as enabled; Redraw still runs either
    // way.
    if (editor_.Enabled().paste) editor_.StartCommand(MouseCommand::Paste);
    Redraw();
}
void TMDIChild::ClearCustomPointOptions() {
    editor_.ClearCustomPointOptions();
    Redraw();
}
void TMDIChild::UpOneLevel() {
    editor_.UpOneLevel();
    Redraw();
}

void TMDIChild::OnDoubleClick(DoubleClickTarget target) {
    auto& net = editor_.Shown();
    // Without a shared dialog, or on a number that is no point, the double click only redraws.
    if (target.kind == DoubleClickTarget::Kind::Point && sharedDialogs_.point &&
        net.IsPointNumber(target.a)) {
        const int k = target.a;
        // The last argument is true while highlights show or a simulation runs, and the same
        // condition below stops the result from being applied.
        sharedDialogs_.point->Load(k, net.Point(k), net.defaultOptions,
                                   editor_.ShowsHighlights() || petri_.running());
        if (sharedDialogs_.point->exec() == QDialog::Accepted && !editor_.ShowsHighlights() &&
            !petri_.running())
            editor_.ApplyPointEdit(k, sharedDialogs_.point->Result());
    } else if (target.kind == DoubleClickTarget::Kind::Edge && sharedDialogs_.edge) {
        const auto* arc = net.FindEdge(target.a, target.b);
        if (!arc) return;
        std::optional<network::EdgeRecord> reverse;
        // In a directed net the opposite arc, if there is one, is passed so the dialog can edit
        // both directions; undirected nets pass none.
        if (net.IsDirNet())
            if (const auto* back = net.FindEdge(target.b, target.a)) reverse = *back;
        sharedDialogs_.edge->Load(target.a, target.b, widgets::FromStored(net.Point(target.a).name),
                                  widgets::FromStored(net.Point(target.b).name), *arc, reverse);
        if (sharedDialogs_.edge->exec() == QDialog::Accepted)
            editor_.ApplyEdgeEdit(target.a, target.b, sharedDialogs_.edge->Result(),
                                  sharedDialogs_.edge->ReverseResult());
    }
    Redraw();
}

void TMDIChild::OnTabChanged(int index) {
    // Entering the table fills it from the shown level and hides Up One Level, which only applies
    // to the drawing.
    if (index == 1) {
        table_->Fill(editor_.Shown());
        upLevelButton_->hide();
        return;
    }
    upLevelButton_->show();
    if (!table_->Collect()) {
        // A weight cell holds no number: stay on the table.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(1);
        return;
    }
    // Accepted table values are written into the network through the editor.
    editor_.Edit([this](network::NetRecord& net) { return table_->WriteBack(net); });
    Redraw();
}

bool TMDIChild::ReportNeedsSavedNetwork() {
    // Returns true after telling the user, and callers stop; a network saved once returns false at
    // once.
    if (!neverSaved_) return false;
    // Its report would land wherever the program was started.
    dialogs_.Information(kSaveNetworkFirst);
    return true;
}

void TMDIChild::ShowReport() {
    if (ReportNeedsSavedNetwork()) return;
    // The report path is derived from the network file's path, and a non-empty return string is an
    // error text.
    const auto report = simulation::ReportFileName(widgets::PathOf(fileName_));
    const std::string error =
        simulation::EnsureReportFile(report, platform::DecodeWindows1252(editor_.TopLevel().name));
    if (!error.empty()) {
        dialogs_.Error(error);
        return;
    }
    // Sends the report path as UTF-16 so that non-ASCII paths survive the conversion to QString.
    emit reportRequested(QString::fromStdU16String(report.u16string()));
}

void TMDIChild::ClearReport() {
    if (ReportNeedsSavedNetwork()) return;
    const auto report = simulation::ReportFileName(widgets::PathOf(fileName_));
    const std::string error =
        simulation::ClearReportFile(report, platform::DecodeWindows1252(editor_.TopLevel().name));
    if (!error.empty()) dialogs_.Error(error);
}

bool TMDIChild::Save() {
    // fileName_ ends in KP only after opening a .kp file, because SaveAs never adopts a KP or TXT
    // name.
    if (neverSaved_) return SaveAsWithDialog();
    // KrackPlot text replaces a file only when the user agrees.
    if (UpperSuffix(fileName_) == QLatin1String("KP") && QFileInfo::exists(fileName_) &&
        !dialogs_.Confirm("Do you wish to Rewrite file \r\n" + widgets::ToUtf8(fileName_) + "?"))
        return false;
    const std::string error =
        network::SaveNetworkFile(widgets::PathOf(fileName_), editor_.TopLevel());
    if (!error.empty()) {
        dialogs_.Warning(error);
        return false;
    }
    // Redraw after MarkSaved refreshes the caption and enabled items.
    editor_.MarkSaved();
    Redraw();
    return true;
}

bool TMDIChild::SaveAsWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setObjectName(QStringLiteral("GraphSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets ".net".
    dialog.setDefaultSuffix(QStringLiteral("net"));
    dialog.setNameFilters(
        {QStringLiteral("NetWork File (*.net)"), QStringLiteral("BitMap File (*.bmp)"),
         QStringLiteral("Win Meta File (*.wmf)"), QStringLiteral("Krack Plot File (*.kp)")});
    // The current file is preselected only when the network already has one.
    if (!neverSaved_) dialog.selectFile(fileName_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return SaveAs(dialog.selectedFiles().front());
}

bool TMDIChild::SaveAs(const QString& fileName) {
    const QString suffix = UpperSuffix(fileName);
    const QString previousPrompt = statusLabel_->text();
    // The prompt line shows a saving notice, and restorePrompt puts the old text back on every
    // return path.
    statusLabel_->setText(widgets::FromUtf8(texts::kSaveFileNow));
    const auto restorePrompt = [&] { statusLabel_->setText(previousPrompt); };
    // Pictures are written from the current view and never change the window's file or saved
    // state.
    if (suffix == QLatin1String("BMP") || suffix == QLatin1String("WMF")) {
        const bool ok = ExportPicture(fileName, suffix == QLatin1String("WMF"));
        restorePrompt();
        return ok;
    }
    // The text formats replace a file only when the user agrees; an arc
    // list may be about to replace the network's report.
    if ((suffix == QLatin1String("KP") || suffix == QLatin1String("TXT")) &&
        QFileInfo::exists(fileName) &&
        !dialogs_.Confirm("Do you wish to Rewrite file \r\n" + widgets::ToUtf8(fileName) + "?")) {
        restorePrompt();
        return false;
    }
    const std::string error =
        network::SaveNetworkFile(widgets::PathOf(fileName), editor_.TopLevel());
    restorePrompt();
    if (!error.empty()) {
        dialogs_.Warning(error);
        return false;
    }
    // Only the network format becomes the window's file: "C:/maps/Road Map.net" sets fileName_,
    // names the network "Road Map" and marks it saved, while KP and TXT exports leave all three
    // untouched.
    if (suffix != QLatin1String("KP") && suffix != QLatin1String("TXT")) {
        fileName_ = fileName;
        neverSaved_ = false;
        editor_.TopLevel().name =
            widgets::ToStored(QFileInfo(fileName).completeBaseName(), network::kMaxNetNameLength);
        editor_.MarkSaved();
    }
    Redraw();
    return true;
}

bool TMDIChild::ExportPicture(const QString& fileName, bool metafile) {
    // The picture has the viewport's size, at least 1x1 so an unshown window still gives a valid
    // image.
    const QSize size = ViewSize().expandedTo(QSize(1, 1));
    std::string bytes;
    if (metafile) {
        platform::WmfCanvas canvas(size.width(), size.height(), kSurfaceDpi, ScreenTextMeasure());
        canvas.SetBrush({platform::colours::White, platform::BrushStyle::Solid});
        canvas.FillRect({0, 0, size.width(), size.height()});
        PaintSettings settings;
        settings.selectionMarks = false;
        // Painting also stores the edge label positions in the network, keeping its modified flag.
        PaintNetwork(canvas, editor_.Shown(), settings);
        bytes = canvas.FileBytes();
    } else {
        const QImage image = surface_->Render(size.width(), size.height(), false);
        QByteArray encoded;
        QBuffer buffer(&encoded);
        // The BMP is encoded in memory first, so an encoding failure is reported before any file
        // is touched.
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "BMP")) {
            dialogs_.Warning(network::CannotSaveMessage(widgets::ToUtf8(fileName)));
            return false;
        }
        bytes.assign(encoded.constData(), static_cast<std::size_t>(encoded.size()));
    }
    // Both formats are written through the same atomic write, and a failure adds the reason to the
    // warning.
    const auto written = platform::WriteFileAtomically(widgets::PathOf(fileName), bytes);
    if (!written.ok()) {
        dialogs_.Warning(network::CannotSaveMessage(widgets::ToUtf8(fileName)) + "\r\n" +
                         platform::WriteFailureReason(written));
        return false;
    }
    return true;
}

void TMDIChild::Print() {
    QPrinter defaultPrinter;
    // Without a shared printer, a default-constructed local printer is used.
    QPrinter& printer = sharedDialogs_.printer ? *sharedDialogs_.printer : defaultPrinter;
    const bool printed =
        PrintPicture(printer, ViewSize().expandedTo(QSize(1, 1)), [this](platform::Canvas& canvas) {
            PaintSettings settings;
            settings.selectionMarks = false;
            PaintNetwork(canvas, editor_.Shown(), settings);
        });
    if (!printed) dialogs_.Warning(kPrinterNotStarted);
}

bool TMDIChild::MayClose() {
    // A running procedure always blocks closing.
    if (editor_.ProcedureRunning()) {
        dialogs_.Warning(texts::kProcedureInProgress);
        return false;
    }
    // An unmodified network, or one whose top level has no points, closes without asking.
    if (!editor_.Modified() || editor_.TopLevel().PointCount() == 0) return true;
    switch (dialogs_.AskYesNoCancel(
        texts::SaveQuestion(platform::DecodeWindows1252(editor_.TopLevel().name)))) {
    case widgets::UserDialogs::Answer::Yes:
        // Yes closes only if saving succeeds, so cancelling the Save As dialog keeps the window
        // open.
        return Save();
    case widgets::UserDialogs::Answer::No:
        return true;
    case widgets::UserDialogs::Answer::Cancel:
        return false;
    }
    // Reached only by an answer outside the three handled ones.
    return false;
}

void TMDIChild::closeEvent(QCloseEvent* event) {
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace tovo::editor
