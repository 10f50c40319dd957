#pragma once

// TTovoForm: the main frame of tovo. It owns the shared state, the shared
// dialogs and palettes, the tool bar and the menus, and sends commands to
// the active document window.

#include "tovo/editor/command_numbers.h"
#include "tovo/editor/procedure_runner.h"
#include "tovo/editor/shared_state.h"
#include "tovo/widgets/document_window.h"
#include "tovo/widgets/qt_user_dialogs.h"

#include <QMainWindow>

#include <map>
#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class QSpinBox;
class QTimer;
class QToolBar;

namespace tovo::simulation {
class TFormOptFreeman;
class TReportForm;
class TResultForm;
} // namespace tovo::simulation

namespace tovo::editor {

class HelpWindow;
class TAlignForm;
class TEdgeFormDlg;
class TFormOptionsPallete;
class TGetKForm;
class TMDIChild;
class TOptionsDlg;
class TPointFormDlg;
class TGanttForm;

class TTovoForm : public QMainWindow {
    Q_OBJECT
public:
    /// `dialogs` answers every message box; null uses the modal Qt boxes.
    explicit TTovoForm(widgets::UserDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TTovoForm() override;

    /// Opens a file by its extension: ".net" and ".kp" in a document window,
    /// ".txt" in a Report window; any other is refused with a message.
    bool OpenFile(const QString& fileName);
    TMDIChild* NewNetwork();
    /// Sends a command number to the active document window.
    void SendCommand(CommandNumber number);
    /// A Result Window for the active network, for a procedure to fill.
    simulation::TResultForm* NewResultWindow(TMDIChild& child);
    simulation::TReportForm* OpenReport(const QString& fileName);
    /// A "Gantt Chart" window showing the bars of a critical path.
    /// `folder` is where saving the chart starts (the network's folder).
    TGanttForm* NewGanttChart(std::vector<algorithms::GanttBar> bars, const QString& folder = {});

    [[nodiscard]] TMDIChild* ActiveChild() const;
    [[nodiscard]] QList<TMDIChild*> Children() const;
    [[nodiscard]] SharedState& Shared() { return shared_; }
    [[nodiscard]] QMdiArea* Area() const { return area_; }
    [[nodiscard]] QAction* Action(const QString& name) const;
    [[nodiscard]] HelpWindow* Help() const { return help_; }
    /// Runs the options dialog and applies it when accepted.
    void ShowOptions();
    void ApplyOptions(const OptionType& options, int applyTarget);
    /// Starts a procedure of the Property menu on the active document window.
    void RunProcedure(algorithms::ProcedureId procedure);
    [[nodiscard]] TGetKForm* KShortestDialog() const { return kForm_; }
    [[nodiscard]] simulation::TFormOptFreeman* FreemanOptions() const { return freemanOptions_; }

signals:
    /// Every 300 ms, for the blinking of simulations.
    void blink();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildActions();
    void BuildMenus();
    void BuildToolBar();
    void UpdateActions();
    QMdiSubWindow* AddWindow(QWidget* widget);
    QAction* MakeAction(const QString& name, const QString& text, const QKeySequence& shortcut,
                        const QString& hint, int helpContext, std::function<void()> run);
    /// The widget of the active MDI window, or of the last one active.
    [[nodiscard]] QWidget* ActiveWindow() const;
    void WithChild(const std::function<void(TMDIChild&)>& run);
    /// Runs a File command on the active window, whatever document it shows.
    void WithDocument(const std::function<void(widgets::DocumentWindow&)>& run);
    /// What a procedure started from the menus gets from this frame.
    [[nodiscard]] ProcedureContext ContextFor(TMDIChild& child);
    void OpenWithDialog();

    std::unique_ptr<widgets::QtUserDialogs> qtDialogs_;
    widgets::UserDialogs& dialogs_;
    SharedState shared_;
    QMdiArea* area_;
    QToolBar* toolBar_;
    QSpinBox* step_;
    QTimer* timer_;
    TOptionsDlg* options_;
    TPointFormDlg* pointDialog_;
    TEdgeFormDlg* edgeDialog_;
    TFormOptionsPallete* palette_;
    TAlignForm* align_;
    HelpWindow* help_;
    TGetKForm* kForm_;
    simulation::TFormOptFreeman* freemanOptions_;
    std::unique_ptr<QPrinter> printer_;
    std::map<QString, QAction*> actions_;
    QList<QAction*> documentActions_;
};

} // namespace tovo::editor
