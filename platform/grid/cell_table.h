#pragma once

#include "platform/canvas/colour.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class CellAlignment { Left, Centre, Right };

// A grid of text cells as the dialogs' data grids hold them: cell (c, r) is
// column c, row r, counted from 0, the first `fixedRows` rows being headers
// and the first `fixedColumns` columns row numbers. Texts are UTF-8; numbers
// are kept as typed. Plain data: the widget shows it, the document stores it.
class CellTable {
public:
    CellTable(int columns = 2, int rows = 2, int fixedColumns = 1, int fixedRows = 1);

    [[nodiscard]] int ColumnCount() const { return columns_; }
    [[nodiscard]] int RowCount() const { return rows_; }
    [[nodiscard]] int FixedColumns() const { return fixedColumns_; }
    [[nodiscard]] int FixedRows() const { return fixedRows_; }
    // Keeps the cells that still fit.
    void Resize(int columns, int rows);

    [[nodiscard]] const std::string& Cell(int column, int row) const;
    // Outside the grid: ignored, and false.
    bool SetCell(int column, int row, std::string text);
    [[nodiscard]] bool Empty(int column, int row) const { return Cell(column, row).empty(); }

    // The background of a cell; none gives the grid's own colour.
    [[nodiscard]] std::optional<Colour> Background(int column, int row) const;
    void SetBackground(int column, int row, std::optional<Colour> colour);

    [[nodiscard]] CellAlignment Alignment(int column) const;
    void SetAlignment(int column, CellAlignment alignment);

    // Empties every data cell (headers and row numbers stay), colours included.
    void ClearData();
    // Writes 1, 2, 3 ... in the row-number column.
    void NumberRows();

    // The sum of the numbers of a data column; texts that are not numbers count 0.
    [[nodiscard]] double ColumnSum(int column) const;
    // The number of data rows from the first one down to the first empty cell of a column.
    [[nodiscard]] int FilledRows(int column) const;

    // Cells as tab-separated lines, rows joined by "\n".
    [[nodiscard]] std::string Text(int left, int top, int right, int bottom) const;
    [[nodiscard]] std::string DataText() const;
    // Writes tab- and line-separated text from (column, row) on; returns the
    // number of cells that fell outside the grid and were not written.
    int PasteText(int column, int row, std::string_view text);

private:
    [[nodiscard]] std::size_t Index(int column, int row) const;
    [[nodiscard]] bool Inside(int column, int row) const;

    int columns_;
    int rows_;
    int fixedColumns_;
    int fixedRows_;
    std::vector<std::string> cells_;
    std::vector<std::optional<Colour>> backgrounds_;
    std::vector<CellAlignment> alignments_;
};

// Reads a cell typed with "," or "." as decimal separator, spaces around it
// allowed; nothing when it is not a finite number.
std::optional<double> ParseCellNumber(std::string_view text);

} // namespace platform
