#pragma once

// The Gantt chart window of a critical path: the chart, the panel that
// describes the clicked job, and the File menu that saves or prints it.

#include "tovo/algorithms/critical_path.h"
#include "tovo/editor/gantt_chart.h"
#include "tovo/widgets/document_window.h"
#include "tovo/widgets/user_dialogs.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPrinter;

namespace tovo::editor {

/// The chart itself: paints through the canvas and reports clicked bars.
class GanttChartView : public QWidget {
    Q_OBJECT
public:
    GanttChartView(const std::vector<algorithms::GanttBar>& bars, const GanttView& view,
                   QWidget* parent = nullptr);

    [[nodiscard]] GanttLayout Layout() const;

signals:
    void clicked(QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    const std::vector<algorithms::GanttBar>& bars_;
    const GanttView& view_;
};

class TGanttForm : public QWidget, public widgets::DocumentWindow {
    Q_OBJECT
public:
    /// `printer` is the one Print Setup configures; a default one when null.
    TGanttForm(std::vector<algorithms::GanttBar> bars, widgets::UserDialogs& dialogs,
               QPrinter* printer, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<algorithms::GanttBar>& Bars() const { return bars_; }
    [[nodiscard]] const GanttView& View() const { return view_; }
    [[nodiscard]] GanttChartView* Chart() const { return chart_; }
    /// The four values of the panel: job, length, reserve, critical.
    [[nodiscard]] QStringList PanelValues() const;

    void SelectBarAt(QPoint at);
    void SetShowStartTimes(bool shown);

    /// The chart as it shows now, at its window size.
    [[nodiscard]] QImage Picture() const;
    /// Writes a ".bmp", ".wmf" or ".emf" picture by the name's extension;
    /// false (after saying why) when it was not written.
    bool SaveChart(const QString& fileName);
    /// The chart has no file of its own: saving asks for one.
    bool Save() override { return SaveAsWithDialog(); }
    /// "Save Chart As...": false when cancelled or failed.
    bool SaveAsWithDialog() override;
    void Print() override;
    bool MayClose() override { return true; }
    void PrintSetup();
    /// The folder "Save Chart As..." proposes: the network's.
    void SetFolder(const QString& folder) { folder_ = folder; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void UpdatePanel();
    [[nodiscard]] QSize ChartSize() const;

    std::vector<algorithms::GanttBar> bars_;
    GanttView view_;
    widgets::UserDialogs& dialogs_;
    QPrinter* printer_;
    GanttChartView* chart_;
    QMenu* popup_;
    QAction* startTimes_;
    std::array<QLabel*, 4> values_{};
    QString folder_;
};

} // namespace tovo::editor
