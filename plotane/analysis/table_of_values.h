#pragma once

#include "plotane/analysis/text_grid.h"
#include "plotane/curves/curve_painter.h"
#include "plotane/curves/curve_records.h"

#include <array>
#include <optional>
#include <string>

namespace plotane::analysis {

inline constexpr int kLignesTable = 11;
inline constexpr int kColonnesFonctions = 11;   // x, f1 .. f10
inline constexpr int kColonnesParametrees = 21; // t, x1(t), y1(t) .. y10(t)
inline constexpr int kDecimalesTableMax = 8;
// Marks of a table's progression drawn across the window, at most.
inline constexpr long kMarquesTableMax = 20000;

// How the variable of a table runs, as typed.
struct ProgressionTable {
    std::string depart = "0";
    std::string pas = "1";
    int decimales = 2; // 0..8
    friend bool operator==(const ProgressionTable&, const ProgressionTable&) = default;
};

// The expressions a table tabulates (Windows-1252).
using ExpressionsFonctions = std::array<std::string, curves::kNombreCourbes>;
struct ExpressionsParametrees {
    std::string x;
    std::string y;
};
using CourbesParametreesTable = std::array<ExpressionsParametrees, curves::kNombreCourbes>;

ExpressionsFonctions ExpressionsOf(const std::array<curves::TCourbes, curves::kNombreCourbes>& f);
CourbesParametreesTable
ExpressionsOf(const std::array<curves::TCourbesParametrees, curves::kNombreCourbes>& curves);

// Empty grids with their headers.
GrilleTexte EmptyFunctionTable();
GrilleTexte EmptyParametricTable();

// The value of a cell: fixed notation with the decimals, or p/q when asked
// and the value is such a fraction.
std::string TexteValeurTable(double value, int decimals, bool fractions);

// The automatic tables: 11 rows from the start by the step. Nothing when the
// start or the step is not a number (the grid is then left as it is).
std::optional<GrilleTexte> FillFunctionTable(const ExpressionsFonctions& functions,
                                             const ProgressionTable& progression, bool fractions);
std::optional<GrilleTexte> FillParametricTable(const CourbesParametreesTable& curves,
                                               const ProgressionTable& progression);

// One row of a manual table, from the value typed in its column 0; a value
// that is not a number empties the row's results.
void FillFunctionRow(GrilleTexte& grid, int row, const ExpressionsFonctions& functions,
                     int decimals, bool fractions);
void FillParametricRow(GrilleTexte& grid, int row, const CourbesParametreesTable& curves,
                       int decimals);

// The look of a table's marks on the drawing.
struct MarquesTable {
    int style = 0; // 0 none .. 6
    platform::Colour couleur = platform::colours::Black;
    int taille = 1; // 1..3
    friend bool operator==(const MarquesTable&, const MarquesTable&) = default;
};

// Marks of a functions table: the typed rows in manual mode, the whole
// progression across the window in automatic mode.
void DrawFunctionTablePoints(const curves::CurvePainter& painter, const GrilleTexte& grid,
                             bool manual, const ProgressionTable& progression,
                             const ExpressionsFonctions& functions, const MarquesTable& marques);
void DrawParametricTablePoints(const curves::CurvePainter& painter, const GrilleTexte& grid,
                               bool manual, const ProgressionTable& progression,
                               const CourbesParametreesTable& curves, const MarquesTable& marques);

// The table written under the drawing: 11 columns by 12 rows of cells, the
// rows shrunk (down to 10 pixels) until they fit on the page. For the
// parametric table, columns from `firstColumn` (1..20) follow the t column.
void DrawTableBelowDrawing(const curves::CurvePainter& painter, const GrilleTexte& grid,
                           bool parametric, int firstColumn = 1);

} // namespace plotane::analysis
