#pragma once

// TMDIChild: the document window. It shows one network on the "Network"
// surface and as a matrix on the "Table" tab, runs the editing commands by
// number, and opens, saves, prints and exports its network.

#include "tovo/editor/network_editor.h"
#include "tovo/editor/shared_state.h"
#include "tovo/simulation/petri_blink_timer.h"
#include "tovo/simulation/petri_simulation.h"
#include "tovo/widgets/document_window.h"
#include "tovo/widgets/user_dialogs.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPrinter;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace tovo::editor {

class NetTable;
class NetworkSurface;
class TEdgeFormDlg;
class TPointFormDlg;

/// The dialogs every window shares (owned by the main frame).
struct SharedDialogs {
    TPointFormDlg* point = nullptr;
    TEdgeFormDlg* edge = nullptr;
    /// The printer as Print Setup left it; the default printer when null.
    QPrinter* printer = nullptr;
};

class TMDIChild : public QWidget, public widgets::DocumentWindow {
    Q_OBJECT
public:
    TMDIChild(SharedState& shared, widgets::UserDialogs& dialogs, SharedDialogs sharedDialogs,
              QWidget* parent = nullptr);
    ~TMDIChild() override;

    /// An empty "undirNet" named "NoName".
    void NewNetwork();
    /// Opens a ".net" or ".kp" file; on failure the window holds an empty
    /// "undirNet" and the warning was shown.
    bool OpenFile(const QString& fileName);

    /// The command entry used by the tool bar and the alignment palette.
    void ExecuteCommand(CommandNumber number);
    bool Save() override;
    /// Writes the network in the format of the name's extension.
    bool SaveAs(const QString& fileName);
    bool SaveAsWithDialog() override;
    void Print() override;
    /// Whether the window may close (asks to save a changed network).
    bool MayClose() override;

    void ToggleView(ViewItem item);
    void HideAllAttributes();
    void ResetCommand();
    void RefreshNet();
    void Undo();
    void CopyToClipboard();
    void StartPaste();
    void ClearCustomPointOptions();
    void UpOneLevel();
    /// "Ordinary Petri Net": clicks on enabled transitions fire them while
    /// the enabled transitions blink.
    void StartPetriSimulation();
    /// Stops a running simulation (Reset, another command, any edit).
    void EndSimulation();
    [[nodiscard]] bool SimulationRunning() const { return petri_.running(); }
    /// Redraws the surface and updates the labels and enabled items.
    void Redraw();

    [[nodiscard]] NetworkEditor& Editor() { return editor_; }
    [[nodiscard]] NetworkSurface* Surface() const { return surface_; }
    [[nodiscard]] QString FileName() const { return fileName_; }
    [[nodiscard]] bool NeverSaved() const { return neverSaved_; }
    [[nodiscard]] QString NetworkName() const;
    [[nodiscard]] QString StatusPrompt() const;
    [[nodiscard]] QTabWidget* Tabs() const { return tabs_; }
    [[nodiscard]] QSize ViewSize() const;

signals:
    void stateChanged();
    /// Show Report found or created this report file.
    void reportRequested(const QString& reportFile);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void OnDoubleClick(DoubleClickTarget target);
    void ShowReport();
    void ClearReport();
    bool ExportPicture(const QString& fileName, bool metafile);
    void UpdateCaption();
    void OnTabChanged(int index);
    bool ReportNeedsSavedNetwork();
    /// Fires the clicked transition while a simulation runs.
    bool FireAt(Position at);
    /// Notes the point under the mouse while a simulation runs.
    void HoverAt(Position at);
    /// Inverts the enabled transitions in the blink's exclusive-or phase, and
    /// the enabled transition under the mouse whatever the phase.
    void ShowPetriMarks();

    SharedState& shared_;
    widgets::UserDialogs& dialogs_;
    SharedDialogs sharedDialogs_;
    NetworkEditor editor_;
    QString fileName_ = QStringLiteral("NoName");
    bool neverSaved_ = true;
    QPushButton* resetButton_;
    QPushButton* upLevelButton_;
    QLabel* typeLabel_;
    QLabel* coordLabel_;
    QLabel* statusLabel_;
    QTabWidget* tabs_;
    QScrollArea* scroll_;
    NetworkSurface* surface_;
    NetTable* table_;
    QMenu* popUp_;
    simulation::PetriSimulation petri_;
    /// Lives only while the simulation runs; destroyed before petri_.
    std::unique_ptr<simulation::PetriBlinkTimer> blink_;
    simulation::BlinkFrame blinkFrame_{{}, false};
    int hoveredPoint_ = 0;
};

} // namespace tovo::editor
