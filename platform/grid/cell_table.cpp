/*
 * Implements a row-major grid of text cells with optional backgrounds per cell and an alignment
 * per column. Out-of-range coordinates are tolerated everywhere: reads return empty values and
 * writes are ignored. Data operations skip the first fixedRows rows and fixedColumns columns,
 * while the text export covers the whole grid. Numbers are parsed from cell text only when needed,
 * accepting a comma or a dot as the decimal separator.
 */
#include "platform/grid/cell_table.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace platform {

namespace {
// Lets Cell return a reference for out-of-range coordinates.
const std::string kNoText;
}

// The sizes start at 0 so that Resize copies nothing from the still-empty vectors. Negative fixed
// counts are clamped to 0.
CellTable::CellTable(int columns, int rows, int fixedColumns, int fixedRows)
    : columns_(0), rows_(0), fixedColumns_(std::max(0, fixedColumns)),
      fixedRows_(std::max(0, fixedRows)) {
    Resize(columns, rows);
}

// Builds new vectors and moves over the overlap of the old and new sizes. For example, going from
// 3×2 to 2×3 keeps columns 0–1 of rows 0–1 and leaves the new row empty. New columns get Right
// alignment, and existing alignments keep their column index.
void CellTable::Resize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    std::vector<std::string> cells(static_cast<std::size_t>(columns) * rows);
    std::vector<std::optional<Colour>> backgrounds(cells.size());
    for (int r = 0; r < std::min(rows, rows_); ++r) {
        for (int c = 0; c < std::min(columns, columns_); ++c) {
            const auto to = static_cast<std::size_t>(r) * columns + c;
            cells[to] = std::move(cells_[Index(c, r)]);
            backgrounds[to] = backgrounds_[Index(c, r)];
        }
    }
    cells_ = std::move(cells);
    backgrounds_ = std::move(backgrounds);
    columns_ = columns;
    rows_ = rows;
    alignments_.resize(static_cast<std::size_t>(columns), CellAlignment::Right);
}

// Row-major: with 4 columns, cell (2, 3) is at 3 × 4 + 2 = 14. Callers check Inside first.
std::size_t CellTable::Index(int column, int row) const {
    return static_cast<std::size_t>(row) * columns_ + column;
}

bool CellTable::Inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns_ && row < rows_;
}

const std::string& CellTable::Cell(int column, int row) const {
    return Inside(column, row) ? cells_[Index(column, row)] : kNoText;
}

bool CellTable::SetCell(int column, int row, std::string text) {
    if (!Inside(column, row)) return false;
    cells_[Index(column, row)] = std::move(text);
    return true;
}

std::optional<Colour> CellTable::Background(int column, int row) const {
    return Inside(column, row) ? backgrounds_[Index(column, row)] : std::nullopt;
}

void CellTable::SetBackground(int column, int row, std::optional<Colour> colour) {
    if (Inside(column, row)) backgrounds_[Index(column, row)] = colour;
}

// Outside the grid the answer is Left, although new columns default to Right.
CellAlignment CellTable::Alignment(int column) const {
    return column >= 0 && column < columns_ ? alignments_[static_cast<std::size_t>(column)]
                                            : CellAlignment::Left;
}

void CellTable::SetAlignment(int column, CellAlignment alignment) {
    if (column >= 0 && column < columns_) alignments_[static_cast<std::size_t>(column)] = alignment;
}

void CellTable::ClearData() {
    for (int r = fixedRows_; r < rows_; ++r) {
        for (int c = fixedColumns_; c < columns_; ++c) {
            cells_[Index(c, r)].clear();
            backgrounds_[Index(c, r)].reset();
        }
    }
}

// Does nothing without a row-number column. With one header row, table row 1 gets "1", so numbers
// count data rows from 1.
void CellTable::NumberRows() {
    if (fixedColumns_ == 0) return;
    for (int r = fixedRows_; r < rows_; ++r)
        cells_[Index(0, r)] = std::to_string(r - fixedRows_ + 1);
}

// Cells that are not numbers add nothing, and a column outside the grid sums to 0 because every
// cell read there is empty.
double CellTable::ColumnSum(int column) const {
    double sum = 0;
    for (int r = fixedRows_; r < rows_; ++r) {
        if (const auto value = ParseCellNumber(Cell(column, r))) sum += *value;
    }
    return sum;
}

// Stops at the first empty cell, so data below a gap is not counted; a column outside the grid
// gives 0.
int CellTable::FilledRows(int column) const {
    int count = 0;
    for (int r = fixedRows_; r < rows_ && !Empty(column, r); ++r) ++count;
    return count;
}

// Bounds are inclusive and cells outside the grid come out empty. If top is greater than bottom,
// the result is an empty string.
std::string CellTable::Text(int left, int top, int right, int bottom) const {
    std::string text;
    for (int r = top; r <= bottom; ++r) {
        if (r > top) text += '\n';
        for (int c = left; c <= right; ++c) {
            if (c > left) text += '\t';
            text += Cell(c, r);
        }
    }
    return text;
}

// Covers the headers and row numbers too, since it starts at (0, 0).
std::string CellTable::DataText() const {
    return Text(0, 0, columns_ - 1, rows_ - 1);
}

// One trailing line break ("\n", "\r\n" or "\r") is dropped first, so copied text ending in a
// newline adds no empty row. For example, "a\tb\nc" pasted at (1, 1) sets (1, 1) = a, (2, 1) = b
// and (1, 2) = c. Empty text still writes one empty cell at the start.
int CellTable::PasteText(int column, int row, std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    int dropped = 0;
    int r = row;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Removes a CR from each line, so Windows line endings paste cleanly.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        int c = column;
        std::size_t from = 0;
        while (from <= line.size()) {
            auto tab = line.find('\t', from);
            if (tab == std::string_view::npos) tab = line.size();
            if (!SetCell(c, r, std::string(line.substr(from, tab - from)))) ++dropped;
            ++c;
            from = tab + 1;
        }
        ++r;
        start = end + 1;
    }
    return dropped;
}

// Whitespace is trimmed and only digits, signs, dots, commas and exponent letters are allowed.
// Commas become dots before strtod, and the whole text must be consumed. For example, " 1,5 "
// gives 1.5, while "1,2.5" fails because parsing stops at the second dot.
std::optional<double> ParseCellNumber(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string copy;
    for (char c : text) {
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '-' ||
              c == '+' || c == 'e' || c == 'E'))
            return std::nullopt; // no hexadecimal, "inf" or "nan"
        copy += c == ',' ? '.' : c;
    }
    char* end = nullptr;
    // strtod only sets errno on error, so it is cleared first; ERANGE rejects values such as
    // 1e999.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace platform
