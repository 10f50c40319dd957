/*
 * Stores a fixed-size grid of strings row by row, with cell (column, row) at index row × columns +
 * column. Any access outside the grid, negative indices included, throws std::out_of_range: Index
 * maps such a cell to one past the end, and at() rejects it.
 */
#pragma once

#include <string>
#include <vector>

namespace plotane::analysis {

// A grid of cell texts, addressed (column, row) from 0 like the dialogs'
// grids and the drawing file.
class GrilleTexte {
public:
    // A default grid has no cells, so every access throws.
    GrilleTexte() = default;
    // Every cell starts as an empty string.
    GrilleTexte(int columns, int rows)
        : columns_(columns), rows_(rows),
          cells_(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    [[nodiscard]] int Columns() const { return columns_; }
    [[nodiscard]] int Rows() const { return rows_; }
    [[nodiscard]] const std::string& Cell(int column, int row) const {
        return cells_.at(Index(column, row));
    }
    void SetCell(int column, int row, std::string text) {
        cells_.at(Index(column, row)) = std::move(text);
    }
    // Equal when both sizes and every cell text match.
    friend bool operator==(const GrilleTexte&, const GrilleTexte&) = default;

private:
    [[nodiscard]] std::size_t Index(int column, int row) const {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return cells_.size();
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::string> cells_;
};

} // namespace plotane::analysis
