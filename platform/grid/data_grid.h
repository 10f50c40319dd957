#pragma once

#include "platform/grid/cell_table.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

class QMenu;
class QPagedPaintDevice;
class QTableView;

namespace platform {

// Shows a CellTable: the fixed row as column headers, the fixed column as row
// headers, the other cells editable unless the column is read-only.
class CellTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CellTableModel(QObject* parent = nullptr);

    [[nodiscard]] const CellTable& Table() const { return table_; }
    void SetTable(CellTable table);
    // Changes through the model so that the views follow.
    void SetCell(int column, int row, const std::string& text);
    void SetBackground(int column, int row, std::optional<Colour> colour);
    void Resize(int columns, int rows);
    void ClearData();
    void SetReadOnlyColumn(int column, bool readOnly);
    void SetEditable(bool editable);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Table coordinates of a model index.
    [[nodiscard]] int TableColumn(const QModelIndex& index) const;
    [[nodiscard]] int TableRow(const QModelIndex& index) const;

signals:
    // A data cell was changed by the user or a paste (table coordinates).
    void cellEdited(int column, int row);

private:
    CellTable table_;
    std::set<int> readOnlyColumns_;
    bool editable_ = true;
};

// The data grid of the dialogs: decimal comma in numeric columns, cell colours
// and alignment, a footer with the sums of chosen columns, cut, copy, paste and
// select all from the keyboard and a pop-up menu to which a dialog adds its own
// items, and copying the whole grid as text. Works on a CellTable of its own,
// or on any table model given to it (read-only then, as for large results).
class DataGrid : public QWidget {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    [[nodiscard]] CellTableModel& Model() { return *model_; }
    [[nodiscard]] const CellTable& Table() const { return model_->Table(); }
    [[nodiscard]] QTableView& View() { return *view_; }
    // Shows another model instead of the grid's own table (nullptr goes back to it).
    void SetExternalModel(QAbstractItemModel* model);

    // Typing "." or "," in these columns writes the decimal comma.
    void SetNumericColumn(int column, bool numeric);
    // The footer shows the sum of these columns ("" hides the footer).
    void SetSummedColumns(std::set<int> columns, const QString& caption = QStringLiteral("Total"));
    // Only the rows for which `counted` holds go into the footer's sums (all rows by default),
    // so that the footer agrees with the calculations that skip unusable rows.
    using RowFilter = std::function<bool(const CellTable& table, int row)>;
    void SetFooterRows(RowFilter counted);
    [[nodiscard]] double FooterSum(int column) const;
    // Column width in characters of the grid's font. Widths chosen here and by
    // FitColumnToContents hold for the later tables with the same fixed columns.
    void SetColumnWidthChars(int column, int characters);
    // Sizes a column to its header and its longest cell, now and whenever the table is replaced.
    void FitColumnToContents(int column);
    // The width that shows every column side by side, without horizontal scrolling.
    [[nodiscard]] int WidthOfAllColumns() const;

    // Where sentences about a paste that does not fit go (a message box otherwise).
    void SetMessageSink(std::function<void(const QString&)> sink);

    // The pop-up menu with "Couper", "Copier", "Coller" and "Sélectionner tout"
    // (Ctrl+X, C, V, A); dialogs add their own items to it.
    [[nodiscard]] QMenu& PopupMenu() { return *menu_; }
    // Adds "Imprimer la grille" (Ctrl+P), which calls `print`.
    void EnablePrintItem(std::function<void()> print);

    void Cut();
    void Copy();
    void Paste();
    void SelectAll();
    // Every cell, headers included, as tab-separated lines: for a spreadsheet.
    [[nodiscard]] QString AllText() const;
    void CopyAll() const;
    // The selected cells (or the current one) as tab-separated lines.
    [[nodiscard]] QString SelectionText() const;
    // Draws the grid's text on pages of a printer or PDF writer.
    void PrintTo(QPagedPaintDevice& device, const QString& title = {}) const;

signals:
    void cellEdited(int column, int row);
    // Right click on a data cell, before the pop-up menu; set `handled` to skip the menu.
    void cellRightClicked(int column, int row, bool& handled);
    void currentCellChanged(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateFooter();
    void RestoreColumnWidths();
    void Inform(const QString& text);
    [[nodiscard]] QAbstractItemModel& Shown() const;

    CellTableModel* model_;
    QAbstractItemModel* external_ = nullptr;
    QTableView* view_;
    QTableView* footer_;
    QAbstractTableModel* footerModel_;
    QMenu* menu_;
    std::set<int> numericColumns_;
    std::set<int> summedColumns_;
    RowFilter footerRows_;
    std::map<int, int> chosenWidths_; // shown column -> pixels
    std::set<int> fittedColumns_;     // shown columns
    QString footerCaption_;
    std::function<void(const QString&)> sink_;
};

} // namespace platform
