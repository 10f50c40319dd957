/*
 * Builds the program's main window: a multi-document area, with menus, a tool bar and an F1 key
 * that all drive one set of named actions. BuildActions creates every action from tables and
 * stores it by object name in actions_. BuildMenus and BuildToolBar then only look actions up by
 * that name, so they must run after it. Each command goes to the active window through WithChild
 * or WithDocument. UpdateActions then works out again which actions are enabled and checked. It
 * runs after every command, and whenever a window is activated, a child reports a change, or a
 * window is destroyed. The children share the frame's state, dialogs and printer.
 */
#include "tovo/editor/tovo_form.h"

#include "tovo/editor/about_box.h"
#include "tovo/editor/align_palette.h"
#include "tovo/editor/command_numbers.h"
#include "tovo/editor/edge_dialog.h"
#include "tovo/editor/editor_texts.h"
#include "tovo/editor/element_palette.h"
#include "tovo/editor/gantt_form.h"
#include "tovo/editor/help_window.h"
#include "tovo/editor/k_shortest_dialog.h"
#include "tovo/editor/mdi_child.h"
#include "tovo/editor/options_dialog.h"
#include "tovo/editor/point_dialog.h"
#include "tovo/editor/tool_icons.h"
#include "tovo/editor/window_placement.h"
#include "tovo/network/net_file.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/freeman_options_dialog.h"
#include "tovo/simulation/report_form.h"
#include "tovo/simulation/result_form.h"
#include "tovo/widgets/qt_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace tovo::editor {
namespace {

/// The size a new network, Result, Report or Gantt chart window asks for.
constexpr QSize kNewWindowSize(640, 480);

using algorithms::MenuPlace;
using algorithms::ProcedureInfo;

// The result is the action's key in actions_, used by BuildActions, BuildMenus and UpdateActions.
// The prefix keeps procedure keys apart from the command names. Two procedures with the same menu
// text would share one key, and the later action would replace the earlier one in the map.
QString ProcedureActionName(const ProcedureInfo& procedure) {
    return QStringLiteral("Procedure ") + widgets::FromUtf8(procedure.menuText);
}

/// An editing command of the menus, the tool bar and the alignment palette.
struct CommandItem {
    // Passed to SendCommand when the action fires, and stored as the tool-bar button's "tag".
    CommandNumber number;
    // Also picks the tool-bar picture, since ToolIcon lower-cases it into the icon file name.
    const char* name; ///< the action's object name
    const char* text;
    const char* shortcut;
    const char* hint; ///< empty: the text itself
    // Stored on the action as the "helpContext" property; F1 over the hovered menu item opens this
    // topic.
    int helpContext;
    // Only rows marked true get a tool-bar button; the Align rows reach the user through the menus
    // and shortcuts only.
    bool onToolBar;
};

// Row order is the order of the tool-bar buttons. An empty shortcut string gives an empty
// QKeySequence, so MakeAction sets no shortcut for it.
constexpr CommandItem kCommandItems[] = {
    {CommandNumber::AddPoint, "AddPoint", "Add Point", "", "", 2, true},
    {CommandNumber::AddEdge, "AddEdge", "Add Edge", "", "", 2, true},
    {CommandNumber::DeletePoint, "DeletePoint", "Delete Point", "", "", 3, true},
    {CommandNumber::DeleteEdge, "DeleteEdge", "Delete Edge", "", "", 3, true},
    {CommandNumber::DeleteComponent, "DeleteComponent", "Delete Component", "", "", 3, true},
    {CommandNumber::DeleteAll, "DeleteAll", "Delete All", "", "", 3, true},
    {CommandNumber::MovePoint, "MovePoint", "Move Point", "", "", 4, true},
    {CommandNumber::MoveComponent, "MoveComponent", "Move Component", "", "", 4, true},
    {CommandNumber::Retype, "Retype", "Retype", "Ctrl+T", "Change Type of the Net", 6, true},
    {CommandNumber::IncrementXY, "IncrementXY", "Increase X and  Y Size", "Ctrl+I", "", 5, true},
    {CommandNumber::IncrementX, "IncrementX", "Increase X Size", "", "", 5, true},
    {CommandNumber::IncrementY, "IncrementY", "Increase Y Size", "", "", 5, true},
    {CommandNumber::DecrementXY, "DecrementXY", "Decrease  X and  Y Size", "Ctrl+D", "", 5, true},
    {CommandNumber::DecrementX, "DecrementX", "Decrease X Size", "", "", 5, true},
    {CommandNumber::DecrementY, "DecrementY", "Decrease Y Size", "", "", 5, true},
    {CommandNumber::FitToWindow, "Fit", "Fit to Screen", "Ctrl+F", "", 5, true},
    {CommandNumber::ShowReport, "ShowReport", "Show Report File", "", "", 9, true},
    {CommandNumber::ClearReport, "ClearReport", "Clear Report File", "",
     "Clear Report File for Current NetWork (All informations will be Erased)", 9, true},
    {CommandNumber::AlignLeft, "AlignLeft", "Align left Edges", "Ctrl+Alt+L", "", 4, false},
    {CommandNumber::AlignRight, "AlignRight", "Align right Edges", "Ctrl+Alt+R", "", 4, false},
    {CommandNumber::AlignTop, "AlignTop", "Align Tops", "Ctrl+Alt+T", "", 4, false},
    {CommandNumber::AlignBottom, "AlignBottom", "Align Bottoms", "Ctrl+Alt+B", "", 4, false},
    {CommandNumber::SpaceHorizontally, "SpaceHorizontally", "Space equally, horizontally",
     "Ctrl+Alt+H", "", 4, false},
    {CommandNumber::SpaceVertically, "SpaceVertically", "Space equally, vertically", "Ctrl+Alt+V",
     "", 4, false},
    {CommandNumber::FillToEllipse, "FillEllipse", "Fill to Ellipse", "Ctrl+Alt+E", "", 4, false},
};

/// Help topics: the network procedures have their own, the others share one.
int HelpContextOf(const ProcedureInfo& procedure) {
    // For example, a NetWork procedure gets topic 8, while Graph, Simulation and Property
    // procedures all get topic 7.
    return procedure.menu == MenuPlace::NetWork ? 8 : 7;
}

} // namespace

// With a null `dialogs`, qtDialogs_ is created and dialogs_ refers to it. This works only because
// qtDialogs_ is declared before dialogs_, and members are built in declaration order.
TTovoForm::TTovoForm(widgets::UserDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent),
      qtDialogs_(dialogs ? nullptr : std::make_unique<widgets::QtUserDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *qtDialogs_) {
    setObjectName(QStringLiteral("TTovoForm"));
    setWindowTitle(QStringLiteral("Tovo"));
    setWindowIcon(ProgramIcon());
    area_ = new QMdiArea(this);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    statusBar()->showMessage(QStringLiteral("Ready"));

    // A single printer serves Page Setup, every network window and every Gantt chart, so a page
    // setup carries over to all of them.
    printer_ = std::make_unique<QPrinter>();
    // Created once and kept for the whole run, in this order.
    options_ = new TOptionsDlg(this);
    // These two dialogs are handed to every network window that NewNetwork creates.
    pointDialog_ = new TPointFormDlg(dialogs_, this);
    edgeDialog_ = new TEdgeFormDlg(dialogs_, this);
    // shared_ is declared before the pointer members, so it is already built when the palette
    // takes it.
    palette_ = new TFormOptionsPallete(shared_, this);
    align_ = new TAlignForm(this);
    help_ = new HelpWindow(this);
    kForm_ = new TGetKForm(this);
    freemanOptions_ = new simulation::TFormOptFreeman(this);
    shared_.graphClipboard.InitNet();

    // Emits blink every 300 ms for as long as the form lives; it starts here and is never stopped
    // in this file.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(300);
    connect(timer_, &QTimer::timeout, this, &TTovoForm::blink);
    timer_->start();

    // The order matters: the two build steps after this one look actions up by name, and Action
    // returns null for a name that was not made yet.
    BuildActions();
    BuildMenus();
    BuildToolBar();
    // Palette buttons go through the same path as menu commands, so UpdateActions runs after them
    // too.
    connect(align_, &TAlignForm::command, this, &TTovoForm::SendCommand);
    connect(options_, &TOptionsDlg::helpRequested, help_, &HelpWindow::ShowTopic);
    connect(pointDialog_, &TPointFormDlg::helpRequested, help_, &HelpWindow::ShowTopic);
    connect(edgeDialog_, &TEdgeFormDlg::helpRequested, help_, &HelpWindow::ShowTopic);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { UpdateActions(); });
    // At start no window is open, so this disables every document action.
    UpdateActions();
}

TTovoForm::~TTovoForm() = default;

// The status tip is the hint, or else the text without its '&' marks. For example, "Save &As..."
// with no hint shows "Save As...". The tool tip copies the status tip.
QAction* TTovoForm::MakeAction(const QString& name, const QString& text,
                               const QKeySequence& shortcut, const QString& hint, int helpContext,
                               std::function<void()> run) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    action->setStatusTip(hint.isEmpty() ? QString(text).remove(QLatin1Char('&')) : hint);
    action->setToolTip(action->statusTip());
    action->setProperty("helpContext", helpContext);
    // With no function, the action is left unconnected and disabled here.
    if (run)
        connect(action, &QAction::triggered, this, std::move(run));
    else
        action->setEnabled(false);
    // A second action with the same name replaces the first in the map; the first stays a child of
    // the form.
    actions_[name] = action;
    return action;
}

// Returns null for an unknown name. Callers in this file dereference the result directly, so each
// name they pass must have been made in BuildActions.
QAction* TTovoForm::Action(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

// Does nothing when the active window is not a network, for example a Report. It does not refresh
// the actions itself; SendCommand does that.
void TTovoForm::WithChild(const std::function<void(TMDIChild&)>& run) {
    if (TMDIChild* child = ActiveChild()) run(*child);
}

// dynamic_cast rather than qobject_cast, because DocumentWindow is tested as a plain base class.
// The actions are refreshed even when no document was active.
void TTovoForm::WithDocument(const std::function<void(widgets::DocumentWindow&)>& run) {
    if (auto* document = dynamic_cast<widgets::DocumentWindow*>(ActiveWindow())) run(*document);
    UpdateActions();
}

void TTovoForm::BuildActions() {
    // Captures the view item by value, so each action made in the loop below toggles its own item.
    const auto view = [this](ViewItem item) {
        return [this, item] { WithChild([item](TMDIChild& c) { c.ToggleView(item); }); };
    };
    MakeAction("New", "&New", QKeySequence::New, "New Net", 1, [this] { NewNetwork(); });
    MakeAction("Open", "&Open", QKeySequence::Open, "Open", 1, [this] { OpenWithDialog(); });
    MakeAction("Save", "&Save", QKeySequence::Save, "Save", 1,
               [this] { WithDocument([](widgets::DocumentWindow& d) { d.Save(); }); });
    MakeAction("SaveAs", "Save &As...", {}, {}, 1,
               [this] { WithDocument([](widgets::DocumentWindow& d) { d.SaveAsWithDialog(); }); });
    MakeAction("Print", "&Print", QKeySequence::Print, {}, 1,
               [this] { WithDocument([](widgets::DocumentWindow& d) { d.Print(); }); });
    MakeAction("PrintSetup", "P&rint Setup...", {}, {}, 1, [this] {
        QPageSetupDialog dialog(printer_.get(), this);
        dialog.exec();
    });
    MakeAction("Options", "Options...", {}, {}, 10, [this] { ShowOptions(); });
    MakeAction("Exit", "E&xit", {}, {}, 1, [this] { close(); });

    MakeAction("Undo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), {}, 3,
               [this] { WithChild([](TMDIChild& c) { c.Undo(); }); });
    MakeAction("Copy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy to the graph clipboard",
               1, [this] { WithChild([](TMDIChild& c) { c.CopyToClipboard(); }); });
    MakeAction("Paste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), "Paste the graph clipboard",
               1, [this] { WithChild([](TMDIChild& c) { c.StartPaste(); }); });
    // Each table row becomes one action. The lambda captures the row's command number, not the row
    // itself.
    for (const CommandItem& item : kCommandItems)
        MakeAction(QString::fromLatin1(item.name), QString::fromLatin1(item.text),
                   QKeySequence(QString::fromLatin1(item.shortcut)), QString::fromLatin1(item.hint),
                   item.helpContext, [this, number = item.number] { SendCommand(number); });
    MakeAction("ClearCustom", "Clear custom Point options", {}, {}, 9,
               [this] { WithChild([](TMDIChild& c) { c.ClearCustomPointOptions(); }); });

    // Starts checked because the tool bar starts visible. BuildToolBar keeps the check in step
    // with the tool bar's real visibility.
    auto* toolbar = MakeAction("ViewToolbar", "Toolbar", {}, {}, 9,
                               [this] { toolBar_->setVisible(!toolBar_->isVisible()); });
    toolbar->setCheckable(true);
    toolbar->setChecked(true);
    // Unchecked at first. The palette's visibilityChanged signal sets the check from then on,
    // including when the palette is closed by its own frame.
    auto* palette = MakeAction("ViewPalette", "New Element Options Palette", {}, {}, 9,
                               [this] { palette_->setVisible(!palette_->isVisible()); });
    palette->setCheckable(true);
    connect(palette_, &TFormOptionsPallete::visibilityChanged, palette, &QAction::setChecked);
    auto* align = MakeAction("ViewAlign", "Alignment Palette", {}, {}, 9,
                             [this] { align_->setVisible(!align_->isVisible()); });
    align->setCheckable(true);
    connect(align_, &TAlignForm::visibilityChanged, align, &QAction::setChecked);
    MakeAction("Refresh", "&Refresh Net", QKeySequence(Qt::CTRL | Qt::Key_R), {}, 9,
               [this] { WithChild([](TMDIChild& c) { c.RefreshNet(); }); });
    MakeAction("HideAll", "Hide All &Attributes", QKeySequence(Qt::CTRL | Qt::Key_A), {}, 9,
               [this] { WithChild([](TMDIChild& c) { c.HideAllAttributes(); }); });
    // A key of 0 means no shortcut. The others become Ctrl+key, for example Qt::Key_E gives Ctrl+E
    // for Show Edge Name.
    const std::tuple<const char*, const char*, int, ViewItem> views[] = {
        {"ShowEdgeName", "Show Edge &Name", Qt::Key_E, ViewItem::EdgeName},
        {"ShowEdgeWeight", "Show Edge &Weight", Qt::Key_W, ViewItem::EdgeWeight},
        {"ShowEdgeFlow", "Show  Edge F&low (Reserve)", Qt::Key_L, ViewItem::EdgeFlow},
        {"ShowPointName", "Show &Point Name", Qt::Key_M, ViewItem::PointName},
        {"ShowTokens", "Show &Tokens", Qt::Key_K, ViewItem::Tokens},
        {"ShowEdgeLabels", "Show  Edge labels", 0, ViewItem::EdgeLabels}};
    for (const auto& [name, text, key, item] : views) {
        QAction* action =
            MakeAction(QString::fromLatin1(name), QString::fromLatin1(text),
                       key ? QKeySequence(Qt::CTRL | key) : QKeySequence(), {}, 9, view(item));
        action->setCheckable(true);
    }

    // Hidden procedures still get an action, because UpdateActions looks up every procedure by
    // name. Procedures without a run function get a disabled action.
    for (const ProcedureInfo& procedure : algorithms::Procedures()) {
        std::function<void()> run;
        if (procedure.run) run = [this, id = procedure.id] { RunProcedure(id); };
        QAction* action =
            MakeAction(ProcedureActionName(procedure), widgets::FromUtf8(procedure.menuText),
                       QKeySequence(widgets::FromUtf8(procedure.shortcut)),
                       widgets::FromUtf8(procedure.hint), HelpContextOf(procedure), std::move(run));
        action->setVisible(!procedure.hidden);
    }

    MakeAction("Cascade", "&Cascade", {}, {}, 1, [this] { area_->cascadeSubWindows(); });
    MakeAction("TileHorizontally", "&Tile Horizontally", {}, {}, 1, [this] {
        // Windows stacked one above the other, each as wide as the frame.
        const auto windows = area_->subWindowList();
        if (windows.isEmpty()) return;
        // Integer division: a viewport 600 high with 4 windows gives 150 each, at y = 0, 150, 300
        // and 450. With 601 the last pixel row stays unused.
        const int height = area_->viewport()->height() / static_cast<int>(windows.size());
        int y = 0;
        for (QMdiSubWindow* w : windows) {
            // Restored first, so that a minimised or maximised window takes the new geometry.
            w->showNormal();
            w->setGeometry(0, y, area_->viewport()->width(), height);
            y += height;
        }
    });
    MakeAction("TileVertically", "Tile Vertically", {}, {}, 1, [this] {
        const auto windows = area_->subWindowList();
        if (windows.isEmpty()) return;
        // The same split across the width. For example, 640 wide and 3 windows gives 213 each, at
        // x = 0, 213 and 426.
        const int width = area_->viewport()->width() / static_cast<int>(windows.size());
        int x = 0;
        for (QMdiSubWindow* w : windows) {
            w->showNormal();
            w->setGeometry(x, 0, width, area_->viewport()->height());
            x += width;
        }
    });
    MakeAction("ArrangeIcons", "&Arrange Icons", {}, {}, 1, [this] {
        // Minimised windows line up along the bottom edge.
        int x = 0;
        // Only minimised windows move. Each one sits with its bottom on the viewport's bottom
        // edge, just right of the one before.
        for (QMdiSubWindow* w : area_->subWindowList())
            if (w->isMinimized()) {
                w->move(x, area_->viewport()->height() - w->height());
                x += w->width();
            }
    });
    MakeAction("HelpContents", "&Contents", QKeySequence::HelpContents, {}, 0,
               [this] { help_->ShowContents(); });
    MakeAction("HelpSearch", "&Search for Help On...", {}, {}, 0, [this] { help_->ShowSearch(); });
    // Modal: exec blocks until the box closes, and the box lives only on this stack frame.
    MakeAction("About", "&About...", {}, {}, 0, [this] {
        AboutBox box(this);
        box.exec();
    });

    // These actions need a network window. UpdateActions enables this whole list only when one is
    // active, then refines some of them. Every name here must match one made above.
    for (const char* name : {"Save",
                             "SaveAs",
                             "Print",
                             "Undo",
                             "Copy",
                             "Paste",
                             "AddPoint",
                             "AddEdge",
                             "DeletePoint",
                             "DeleteEdge",
                             "DeleteComponent",
                             "DeleteAll",
                             "MovePoint",
                             "MoveComponent",
                             "Retype",
                             "IncrementXY",
                             "IncrementX",
                             "IncrementY",
                             "DecrementXY",
                             "DecrementX",
                             "DecrementY",
                             "Fit",
                             "ShowReport",
                             "ClearReport",
                             "AlignLeft",
                             "AlignRight",
                             "AlignTop",
                             "AlignBottom",
                             "SpaceHorizontally",
                             "SpaceVertically",
                             "FillEllipse",
                             "ClearCustom",
                             "Refresh",
                             "HideAll",
                             "ShowEdgeName",
                             "ShowEdgeWeight",
                             "ShowEdgeFlow",
                             "ShowPointName",
                             "ShowTokens",
                             "ShowEdgeLabels"})
        documentActions_ << Action(QString::fromLatin1(name));
}

void TTovoForm::BuildMenus() {
    // A null name in the list stands for a separator.
    const auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (name == nullptr)
                menu->addSeparator();
            else
                menu->addAction(Action(QString::fromLatin1(name)));
        }
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    add(file, {"New", "Open", "Save", "SaveAs", nullptr, "Print", "PrintSetup", nullptr, "Options",
               nullptr, "Exit"});
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    add(edit, {"Undo", nullptr});
    QMenu* clipboard = edit->addMenu(QStringLiteral("TovoClipBoard"));
    add(clipboard, {"Copy", "Paste"});
    QMenu* alignMenu = edit->addMenu(QStringLiteral("Align"));
    add(alignMenu, {"AlignLeft", "AlignRight", "AlignTop", "AlignBottom", "SpaceHorizontally",
                    "SpaceVertically", "FillEllipse"});
    add(edit->addMenu(QStringLiteral("Add")), {"AddPoint", "AddEdge"});
    add(edit->addMenu(QStringLiteral("Delete")),
        {"DeletePoint", "DeleteEdge", "DeleteComponent", "DeleteAll"});
    add(edit->addMenu(QStringLiteral("Move")), {"MovePoint", "MoveComponent"});
    add(edit->addMenu(QStringLiteral("Change Size")),
        {"IncrementXY", "IncrementX", "IncrementY", "DecrementXY", "DecrementX", "DecrementY",
         "Fit"});
    add(edit, {"Retype", nullptr, "ClearCustom"});
    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    add(view,
        {"ViewToolbar", "ViewPalette", "ViewAlign", nullptr, "Refresh", "HideAll", "ShowEdgeName",
         "ShowEdgeWeight", "ShowEdgeFlow", "ShowPointName", "ShowTokens", "ShowEdgeLabels"});
    QMenu* property = menuBar()->addMenu(QStringLiteral("&Property"));
    // Property comes last, so procedures placed there go directly into the Property menu, after
    // its three submenus. Within each menu, procedures keep the order of algorithms::Procedures().
    const std::pair<MenuPlace, QMenu*> places[] = {
        {MenuPlace::NetWork, property->addMenu(QStringLiteral("NetWork"))},
        {MenuPlace::Graph, property->addMenu(QStringLiteral("Graph"))},
        {MenuPlace::Simulation, property->addMenu(QStringLiteral("Simulation"))},
        {MenuPlace::Property, property}};
    for (const auto& [place, menu] : places)
        for (const ProcedureInfo& procedure : algorithms::Procedures())
            if (procedure.menu == place) menu->addAction(Action(ProcedureActionName(procedure)));
    // Added after the loop, so Report follows the Property-level procedures.
    add(property->addMenu(QStringLiteral("Report")), {"ShowReport", "ClearReport"});
    QMenu* window = menuBar()->addMenu(QStringLiteral("&Window"));
    add(window, {"Cascade", "TileHorizontally", "TileVertically", "ArrangeIcons"});
    QMenu* helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    add(helpMenu, {"HelpContents", "HelpSearch", nullptr, "About"});
    // F1 on a highlighted menu item opens its topic.
    for (QMenu* menu : menuBar()->findChildren<QMenu*>())
        connect(menu, &QMenu::hovered, this, [this](QAction* action) {
            // The last hovered item's topic is kept on the help window as a dynamic property, for
            // the F1 action below to read.
            statusBar()->showMessage(action->statusTip());
            help_->setProperty("context", action->property("helpContext"));
        });
    // F1 belongs to the window, so it works while a menu is open. Before any item has been
    // hovered, the property is empty and toInt gives topic 0.
    auto* contextHelp = new QAction(this);
    contextHelp->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contextHelp, &QAction::triggered, this,
            [this] { help_->ShowContext(help_->property("context").toInt()); });
    addAction(contextHelp);
}

void TTovoForm::BuildToolBar() {
    toolBar_ = addToolBar(QStringLiteral("Toolbar"));
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    // Each button carries its command number, the file buttons none.
    const auto add = [this](const char* name, int tag) {
        QAction* action = Action(QString::fromLatin1(name));
        action->setProperty("tag", tag);
        action->setIcon(ToolIcon(action->objectName()));
        toolBar_->addAction(action);
    };
    // New and Open get tag -1, and Save gets its command number.
    add("New", -1);
    add("Open", -1);
    add("Save", static_cast<int>(CommandNumber::Save));
    for (const CommandItem& item : kCommandItems)
        if (item.onToolBar) add(item.name, static_cast<int>(item.number));
    toolBar_->addSeparator();
    // The spin box edits shared_.step directly, so every window that reads the shared state sees
    // the new step. Its range is kMinStep to kMaxStep.
    step_ = new QSpinBox(toolBar_);
    step_->setObjectName(QStringLiteral("StepSpin"));
    step_->setRange(kMinStep, kMaxStep);
    step_->setValue(shared_.step);
    step_->setToolTip(QStringLiteral("Step for Size and Move operations"));
    step_->setStatusTip(step_->toolTip());
    connect(step_, &QSpinBox::valueChanged, this, [this](int value) { shared_.step = value; });
    toolBar_->addWidget(step_);
    // Keeps the View > Toolbar check right, including when the bar is hidden through its own
    // context menu.
    connect(toolBar_, &QToolBar::visibilityChanged, Action("ViewToolbar"), &QAction::setChecked);
}

QWidget* TTovoForm::ActiveWindow() const {
    QMdiSubWindow* sub = area_->activeSubWindow();
    if (!sub) {
        // Without focus (e.g. while a palette is active), the top window counts.
        const auto list = area_->subWindowList(QMdiArea::ActivationHistoryOrder);
        // Null only when no MDI window is open at all.
        if (list.isEmpty()) return nullptr;
        sub = list.back();
    }
    return sub->widget();
}

TMDIChild* TTovoForm::ActiveChild() const {
    // Null when the active window shows something other than a network, such as a Report or a
    // Gantt chart.
    return qobject_cast<TMDIChild*>(ActiveWindow());
}

QList<TMDIChild*> TTovoForm::Children() const {
    QList<TMDIChild*> children;
    for (QMdiSubWindow* sub : area_->subWindowList())
        if (auto* child = qobject_cast<TMDIChild*>(sub->widget())) children << child;
    return children;
}

// Order matters. First all document actions follow whether a network is active. Then window types
// switch some back on. Last, the network's own EnabledItems override the first step item by item.
void TTovoForm::UpdateActions() {
    TMDIChild* child = ActiveChild();
    for (QAction* action : documentActions_) action->setEnabled(child != nullptr);
    for (const ProcedureInfo& procedure : algorithms::Procedures())
        Action(ProcedureActionName(procedure))
            ->setEnabled(child != nullptr &&
                         algorithms::Offered(procedure, child->Editor().Shown()));
    // Unlike ActiveWindow, this takes no fallback: with no focused sub-window, none of the type
    // overrides below apply.
    auto* sub = area_->activeSubWindow();
    QWidget* active = sub ? sub->widget() : nullptr;
    // A Report window can be saved even though it is not a network.
    if (qobject_cast<simulation::TReportForm*>(active)) Action("Save")->setEnabled(true);
    if (auto* result = qobject_cast<simulation::TResultForm*>(active))
        result->setWindowTitle(result->NetworkName() + QStringLiteral("  Results"));
    if (dynamic_cast<widgets::DocumentWindow*>(active)) {
        Action("SaveAs")->setEnabled(true);
        Action("Print")->setEnabled(true);
    }
    // Without a network, the blanket disabling from the first loop stands.
    if (!child) return;
    const EnabledItems items = child->Editor().Enabled();
    Action("Copy")->setEnabled(items.copy);
    Action("Paste")->setEnabled(items.paste);
    Action("HideAll")->setEnabled(items.hideAllAttributes);
    Action("Retype")->setEnabled(items.retype);
    Action("AddEdge")->setEnabled(items.addEdge);
    Action("DeleteEdge")->setEnabled(items.deleteEdge);
    // Save is governed by the same flag as the point commands.
    for (const char* name :
         {"DeletePoint", "DeleteComponent", "DeleteAll", "MovePoint", "MoveComponent", "Save"})
        Action(QString::fromLatin1(name))->setEnabled(items.pointCommands);
    for (const char* name : {"IncrementXY", "IncrementX", "IncrementY", "DecrementXY", "DecrementX",
                             "DecrementY", "Fit"})
        Action(QString::fromLatin1(name))->setEnabled(items.sizeCommands);
    Action("ShowTokens")->setEnabled(items.showTokens);
    Action("Undo")->setEnabled(child->Editor().HasUndo());
    // The check marks mirror the network's own view flags, so they stay right when the user
    // switches windows.
    const auto& v = child->Editor().Shown().viewFlags;
    Action("ShowEdgeName")->setChecked(v.edgeName);
    Action("ShowEdgeWeight")->setChecked(v.edgeWeight);
    Action("ShowEdgeFlow")->setChecked(v.edgeFlow);
    Action("ShowPointName")->setChecked(v.pointName);
    Action("ShowTokens")->setChecked(v.tokens);
    Action("ShowEdgeLabels")->setChecked(v.edgeLabels);
}

QMdiSubWindow* TTovoForm::AddWindow(QWidget* widget) {
    QMdiSubWindow* sub = area_->addSubWindow(widget);
    // Closing a window deletes it. Its destroyed signal then refreshes the actions.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    connect(sub, &QObject::destroyed, this,
            [this] { QTimer::singleShot(0, this, [this] { UpdateActions(); }); });
    // Placed by hand: the area's own placement may put a window partly out of sight.
    const int others = static_cast<int>(area_->subWindowList().size()) - 1;
    sub->setGeometry(PlaceNewWindow(area_->viewport()->size(), kNewWindowSize, others));
    sub->show();
    return sub;
}

TMDIChild* TTovoForm::NewNetwork() {
    // Each network window gets the shared state, the dialogs, the two shared property dialogs and
    // the printer.
    auto* child = new TMDIChild(shared_, dialogs_, {pointDialog_, edgeDialog_, printer_.get()});
    connect(child, &TMDIChild::stateChanged, this, [this] { UpdateActions(); });
    // Lets a network window ask the frame to open a report file in its own window.
    connect(child, &TMDIChild::reportRequested, this,
            [this](const QString& report) { OpenReport(report); });
    AddWindow(child);
    UpdateActions();
    return child;
}

bool TTovoForm::OpenFile(const QString& fileName) {
    // Upper-cased, so "map.Net" and "map.NET" are treated alike.
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    if (suffix == QLatin1String("TXT")) return OpenReport(fileName) != nullptr;
    if (suffix != QLatin1String("NET") && suffix != QLatin1String("KP")) {
        dialogs_.Error(network::kInvalidExtensionMessage);
        return false;
    }
    TMDIChild* child = NewNetwork();
    const bool ok = child->OpenFile(fileName);
    // A window left open on a file that did not read would save its empty
    // network over that file; the warning has been shown, so it goes.
    if (!ok) delete child->parentWidget();
    UpdateActions();
    return ok;
}

// Returns null, without adding a window, when the file does not open. The report is only placed in
// the area once it has read.
simulation::TReportForm* TTovoForm::OpenReport(const QString& fileName) {
    auto* report = new simulation::TReportForm(dialogs_);
    report->SetMemoFont(
        QFont(widgets::FromUtf8(shared_.options.reportFont.face), shared_.options.reportFont.size));
    if (!report->Open(fileName)) {
        delete report;
        return nullptr;
    }
    AddWindow(report);
    return report;
}

simulation::TResultForm* TTovoForm::NewResultWindow(TMDIChild& child) {
    auto* result = new simulation::TResultForm(
        child.NetworkName(), child.NeverSaved() ? QString() : child.FileName(), dialogs_);
    result->SetMemoFont(
        QFont(widgets::FromUtf8(shared_.options.resultFont.face), shared_.options.resultFont.size));
    AddWindow(result);
    return result;
}

TGanttForm* TTovoForm::NewGanttChart(std::vector<algorithms::GanttBar> bars,
                                     const QString& folder) {
    auto* gantt = new TGanttForm(std::move(bars), dialogs_, printer_.get());
    gantt->SetFolder(folder);
    AddWindow(gantt);
    UpdateActions();
    return gantt;
}

// Bundles, for one procedure run, everything the procedure may need from the frame. That includes
// factories for Result windows and Gantt charts, the K-shortest and Freeman prompts, and a
// callback that redraws and refreshes. The lambdas hold the child by pointer.
ProcedureContext TTovoForm::ContextFor(TMDIChild& child) {
    TMDIChild* target = &child;
    return {target->Editor(),
            dialogs_,
            shared_.options,
            [this, target]() -> simulation::TResultForm& { return *NewResultWindow(*target); },
            [this] { return kForm_->Ask(); },
            [this]() -> std::optional<simulation::FreemanOptions> {
                // A cancelled Freeman dialog yields no options.
                if (freemanOptions_->exec() != QDialog::Accepted) return std::nullopt;
                return freemanOptions_->Options();
            },
            [target] { target->StartPetriSimulation(); },
            [this, target] {
                target->Redraw();
                UpdateActions();
            },
            [this, target](std::vector<algorithms::GanttBar> bars) {
                // A Gantt chart for a network never saved gets no starting folder; otherwise it
                // gets the network file's folder.
                NewGanttChart(std::move(bars), target->NeverSaved()
                                                   ? QString()
                                                   : QFileInfo(target->FileName()).absolutePath());
            }};
}

void TTovoForm::RunProcedure(algorithms::ProcedureId procedure) {
    TMDIChild* child = ActiveChild();
    if (!child) return;
    // The child's simulation is ended first, unless its editor reports that a procedure is still
    // running.
    if (!child->Editor().ProcedureRunning()) child->EndSimulation();
    StartProcedure(algorithms::ProcedureOf(procedure), ContextFor(*child));
    child->Redraw();
    UpdateActions();
}

// The actions are refreshed even when no network was active and nothing ran.
void TTovoForm::SendCommand(CommandNumber number) {
    WithChild([number](TMDIChild& c) { c.ExecuteCommand(number); });
    UpdateActions();
}

void TTovoForm::OpenWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    // Several files may be picked; each is opened in turn by OpenFile, which reports its own
    // failures.
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // Both kinds of network at once first, so that no file seems missing.
    dialog.setNameFilters(
        {QStringLiteral("Network files (*.net *.kp)"), QStringLiteral("Net files (*.net)"),
         QStringLiteral("Report files (*.txt)"), QStringLiteral("KrackPlot files (*.kp)")});
    if (dialog.exec() != QDialog::Accepted) return;
    for (const QString& file : dialog.selectedFiles()) OpenFile(file);
}

void TTovoForm::ShowOptions() {
    TMDIChild* child = ActiveChild();
    // Copies the active network's default options in, so the dialog starts from that window's
    // settings.
    if (child) shared_.options.currentOptions = child->Editor().Shown().defaultOptions;
    options_->Load(shared_.options, child != nullptr);
    if (options_->exec() != QDialog::Accepted) return;
    // The target goes through as an int and is turned back into ApplyTarget by ApplyOptions.
    ApplyOptions(options_->Options(), static_cast<int>(options_->Target()));
}

// The options are always stored, and the palette colour follows them. AllGraphs redraws every
// network window, and CurrentGraph only the active one. Any other target redraws nothing.
void TTovoForm::ApplyOptions(const OptionType& options, int applyTarget) {
    shared_.options = options;
    shared_.palette.colour = options.foreDefaultColour;
    palette_->Refresh();
    const auto target = static_cast<ApplyTarget>(applyTarget);
    if (target == ApplyTarget::AllGraphs) {
        for (TMDIChild* child : Children()) child->ExecuteCommand(CommandNumber::RedrawWithOptions);
    } else if (target == ApplyTarget::CurrentGraph) {
        SendCommand(CommandNumber::RedrawWithOptions);
    }
}

void TTovoForm::closeEvent(QCloseEvent* event) {
    // Closing is refused while any network window still runs a procedure.
    for (TMDIChild* child : Children())
        if (child->Editor().ProcedureRunning()) {
            dialogs_.Warning(texts::kProcedureInProgress);
            event->ignore();
            return;
        }
    area_->closeAllSubWindows();
    // A sub-window may refuse to close. If any is left open, the whole close is cancelled and the
    // palettes stay.
    if (!area_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    palette_->close();
    align_->close();
    help_->close();
    event->accept();
}

} // namespace tovo::editor
