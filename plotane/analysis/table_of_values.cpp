/*
 * Builds, fills and draws the value tables for the curve arrays: one grid for functions of X and
 * one for parametric curves of T, with row 0 holding headers and column 0 holding the variable.
 * Each fill or draw call compiles the expressions once into optional formulas. The row writers
 * then evaluate them through Cell, which leaves a cell blank when there is no formula or no value.
 * Automatic tables run the variable from a start by a step down kLignesTable rows, while manual
 * rows read the variable typed in column 0. Marks follow the same split: typed cells in manual
 * mode, or every progression value across the visible range through CrossInterval.
 */
#include "plotane/analysis/table_of_values.h"

#include "plotane/analysis/formulas.h"
#include "plotane/curves/formula.h"
#include "plotane/curves/point_mark.h"
#include "plotane/frame/number_text.h"

#include <algorithm>
#include <cmath>

namespace plotane::analysis {

namespace {

// Precision handed to FormatFixed for both variable and result cells, next to the clamped decimal
// count.
constexpr int kPrecisionTable = 10;

using Formulas = std::array<std::optional<curves::Formula>, curves::kNombreCourbes>;

// Slot j holds the formula of expression j compiled with the given variable letter; the function
// tables pass 'X', and slot j feeds grid column j + 1.
Formulas CompileAll(const ExpressionsFonctions& functions, char letter) {
    Formulas formulas;
    for (std::size_t j = 0; j < functions.size(); ++j)
        formulas[j] = curves::Formula::Compile(functions[j], letter);
    return formulas;
}

// The x and y formulas of one curve, evaluated separately for the grid cells but both required for
// a mark.
struct ParametricFormulas {
    std::optional<curves::Formula> x;
    std::optional<curves::Formula> y;
};

std::array<ParametricFormulas, curves::kNombreCourbes>
CompileCurves(const CourbesParametreesTable& curves) {
    std::array<ParametricFormulas, curves::kNombreCourbes> formulas;
    for (std::size_t j = 0; j < curves.size(); ++j) {
        // A curve missing either expression keeps both optionals empty, so its two columns stay
        // blank even when the other expression is filled in.
        if (curves[j].x.empty() || curves[j].y.empty()) continue;
        formulas[j] = {curves::Formula::Compile(curves[j].x, 'T'),
                       curves::Formula::Compile(curves[j].y, 'T')};
    }
    return formulas;
}

// Blank when the slot has no formula or the formula gives no value at x, so undefined points show
// as empty cells rather than text.
std::string Cell(const std::optional<curves::Formula>& f, double x, int decimals, bool fractions) {
    if (!f) return {};
    const std::optional<double> y = (*f)(x);
    return y ? TexteValeurTable(*y, decimals, fractions) : std::string();
}

// Column 0 is left alone; formula j - 1 writes column j, so f1 lands in column 1 and f10 in column
// 10.
void WriteFunctionRow(GrilleTexte& grid, int row, double x, const Formulas& formulas, int decimals,
                      bool fractions) {
    for (int j = 1; j <= curves::kNombreCourbes; ++j)
        grid.SetCell(j, row,
                     Cell(formulas[static_cast<std::size_t>(j - 1)], x, decimals, fractions));
}

// Curve j owns columns 2j - 1 and 2j, for example curve 1 in 1 and 2 and curve 10 in 19 and 20,
// which fills the 21 columns. Fractions are never used here.
void WriteParametricRow(GrilleTexte& grid, int row, double t,
                        const std::array<ParametricFormulas, curves::kNombreCourbes>& formulas,
                        int decimals) {
    for (int j = 1; j <= curves::kNombreCourbes; ++j) {
        const ParametricFormulas& f = formulas[static_cast<std::size_t>(j - 1)];
        grid.SetCell(2 * j - 1, row, Cell(f.x, t, decimals, false));
        grid.SetCell(2 * j, row, Cell(f.y, t, decimals, false));
    }
}

struct Progression {
    double start;
    double step;
};

// Start and step must both read as finite constants. Any sign of step is accepted here; only
// CrossInterval turns away a step that is not positive.
std::optional<Progression> ReadProgression(const ProgressionTable& p) {
    const auto start = ReadFiniteConstant(p.depart);
    const auto step = ReadFiniteConstant(p.pas);
    if (!start || !step) return std::nullopt;
    return Progression{*start, *step};
}

// The values start + k step that cross (low, high): from the last one not
// above `low` (excluded) while below `high`. Nothing when the step cannot cross
// the interval or would put more marks than the drawing can show.
template <typename Visit>
void CrossInterval(const Progression& p, double low, double high, Visit visit) {
    // The negated comparison also rejects a NaN step, not just zero and negative ones.
    if (!(p.step > 0)) return;
    // Example with start 0.25, step 0.5 and low -9: first = floor(-9.25 / 0.5) = -19, so k = 1
    // gives 0.25 + (-18)(0.5) = -8.75, the first value above -9.
    const double first = std::floor((low - p.start) / p.step);
    // Upper bound on the values inside the interval; with width 18 and step 0.5 it is 36 + 1 = 37.
    const double count = std::ceil((high - low) / p.step) + 1;
    // A huge or non-finite ratio gives nothing. So does a step too fine for kMarquesTableMax: step
    // 0.0001 across a width of 18 needs about 180001 marks and is refused.
    if (!std::isfinite(first) || !std::isfinite(count) || count > kMarquesTableMax) return;
    // One extra iteration absorbs rounding in first and count. The continue skips a value that
    // rounds onto low, and the break stops at the first value reaching high, so both ends stay
    // excluded.
    for (long k = 1; k <= static_cast<long>(count) + 1; ++k) {
        const double value = p.start + (first + static_cast<double>(k)) * p.step;
        if (value <= low) continue;
        if (value >= high) break;
        visit(value);
    }
}

// taille is clamped to 1..3 and shifted to the 0..2 size index given to DrawPointMark; 0 or 7
// become 0 and 2.
int MarkSize(const MarquesTable& m) {
    return std::clamp(m.taille, 1, 3) - 1;
}

} // namespace

// Copies only the expression text of each function record, in the same slot order.
ExpressionsFonctions ExpressionsOf(const std::array<curves::TCourbes, curves::kNombreCourbes>& f) {
    ExpressionsFonctions expressions;
    for (std::size_t j = 0; j < f.size(); ++j) expressions[j] = f[j].Expression;
    return expressions;
}

// Pairs each parametric record's x and y expression text, keeping the slot order.
CourbesParametreesTable
ExpressionsOf(const std::array<curves::TCourbesParametrees, curves::kNombreCourbes>& curves) {
    CourbesParametreesTable expressions;
    for (std::size_t j = 0; j < curves.size(); ++j)
        expressions[j] = {curves[j].ExpressionX, curves[j].ExpressionY};
    return expressions;
}

// kLignesTable + 1 rows, because row 0 holds the headers x and f1 .. f10 and the data rows run
// 1..kLignesTable.
GrilleTexte EmptyFunctionTable() {
    GrilleTexte grid(kColonnesFonctions, kLignesTable + 1);
    grid.SetCell(0, 0, "x");
    for (int j = 1; j <= curves::kNombreCourbes; ++j)
        grid.SetCell(j, 0, std::string(1, 'f').append(std::to_string(j)));
    return grid;
}

// Headers are t, then x1(t), y1(t) through x10(t), y10(t), in the 2j - 1 / 2j column pairing used
// by WriteParametricRow.
GrilleTexte EmptyParametricTable() {
    GrilleTexte grid(kColonnesParametrees, kLignesTable + 1);
    grid.SetCell(0, 0, "t");
    for (int j = 1; j <= curves::kNombreCourbes; ++j) {
        grid.SetCell(2 * j - 1, 0, std::string(1, 'x').append(std::to_string(j)).append("(t)"));
        grid.SetCell(2 * j, 0, std::string(1, 'y').append(std::to_string(j)).append("(t)"));
    }
    return grid;
}

// Decimals are clamped again here because callers can pass any int.
std::string TexteValeurTable(double value, int decimals, bool fractions) {
    decimals = std::clamp(decimals, 0, kDecimalesTableMax);
    if (fractions) {
        const frame::RationalApproximation r = frame::RationalPi(value);
        // When the approximation succeeds, the minus sign comes from value itself and is followed
        // by p and q.
        if (r.ok) {
            std::string text(value < 0 ? 1 : 0, '-');
            return text.append(std::to_string(r.p)).append(1, '/').append(std::to_string(r.q));
        }
    }
    // Fallback for fractions off or no approximation found: fixed notation with the clamped
    // decimals.
    return frame::FormatFixed(value, kPrecisionTable, decimals);
}

// Returns before building anything when start or step fails to read, so the caller's grid stays as
// it was.
std::optional<GrilleTexte> FillFunctionTable(const ExpressionsFonctions& functions,
                                             const ProgressionTable& progression, bool fractions) {
    const auto p = ReadProgression(progression);
    if (!p) return std::nullopt;
    const int decimals = std::clamp(progression.decimales, 0, kDecimalesTableMax);
    // Compiled once, outside the row loop, and reused for all kLignesTable rows.
    const Formulas formulas = CompileAll(functions, 'X');
    GrilleTexte grid = EmptyFunctionTable();
    for (int i = 1; i <= kLignesTable; ++i) {
        // Row i holds start + (i - 1) step, for example start -2 and step 0.25 give -2 in row 1
        // and 0.5 in row 11. A negative step gives a descending column.
        const double x = p->start + (i - 1) * p->step;
        // The variable cell uses the same decimals as the results and never uses fractions.
        grid.SetCell(0, i, frame::FormatFixed(x, kPrecisionTable, decimals));
        WriteFunctionRow(grid, i, x, formulas, decimals, fractions);
    }
    return grid;
}

// Same flow as FillFunctionTable with T as the variable; decimals apply to every x and y cell.
std::optional<GrilleTexte> FillParametricTable(const CourbesParametreesTable& curves,
                                               const ProgressionTable& progression) {
    const auto p = ReadProgression(progression);
    if (!p) return std::nullopt;
    const int decimals = std::clamp(progression.decimales, 0, kDecimalesTableMax);
    const auto formulas = CompileCurves(curves);
    GrilleTexte grid = EmptyParametricTable();
    for (int i = 1; i <= kLignesTable; ++i) {
        const double t = p->start + (i - 1) * p->step;
        grid.SetCell(0, i, frame::FormatFixed(t, kPrecisionTable, decimals));
        WriteParametricRow(grid, i, t, formulas, decimals);
    }
    return grid;
}

// Works on one row in place. Column 0 must read as a finite constant; otherwise every other column
// of the row is blanked, whatever the grid's width.
void FillFunctionRow(GrilleTexte& grid, int row, const ExpressionsFonctions& functions,
                     int decimals, bool fractions) {
    const auto x = ReadFiniteConstant(grid.Cell(0, row));
    if (!x) {
        for (int j = 1; j < grid.Columns(); ++j) grid.SetCell(j, row, {});
        return;
    }
    // Recompiles all expressions on each call, so filling several rows repeats the compilation.
    WriteFunctionRow(grid, row, *x, CompileAll(functions, 'X'),
                     std::clamp(decimals, 0, kDecimalesTableMax), fractions);
}

// Parametric counterpart of FillFunctionRow: an unreadable t blanks the row, and a readable one
// fills each curve's column pair.
void FillParametricRow(GrilleTexte& grid, int row, const CourbesParametreesTable& curves,
                       int decimals) {
    const auto t = ReadFiniteConstant(grid.Cell(0, row));
    if (!t) {
        for (int j = 1; j < grid.Columns(); ++j) grid.SetCell(j, row, {});
        return;
    }
    WriteParametricRow(grid, row, *t, CompileCurves(curves),
                       std::clamp(decimals, 0, kDecimalesTableMax));
}

// Nothing is drawn when the painter is not ready or the mark style is none. Points outside the
// window are dropped inside mark.
void DrawFunctionTablePoints(const curves::CurvePainter& painter, const GrilleTexte& grid,
                             bool manual, const ProgressionTable& progression,
                             const ExpressionsFonctions& functions, const MarquesTable& marques) {
    if (!painter.Ready() || marques.style == curves::MarqueAucune) return;
    const frame::FrameMapping& map = painter.Map();
    const auto mark = [&](double x, double y) {
        if (map.InsideWindow(x, y))
            curves::DrawPointMark(painter, marques.couleur, marques.style, MarkSize(marques), false,
                                  {x, y});
    };
    if (manual) {
        // Walks data rows only, bounded by both kLignesTable and the grid's real row count. Each
        // readable non-empty result cell marks (x, value), using the text as written, not a
        // recomputed formula.
        for (int i = 1; i <= kLignesTable && i < grid.Rows(); ++i) {
            if (grid.Cell(0, i).empty()) continue;
            const auto x = ReadFiniteConstant(grid.Cell(0, i));
            if (!x) continue;
            for (int j = 1; j < grid.Columns(); ++j) {
                if (grid.Cell(j, i).empty()) continue;
                if (const auto y = ReadFiniteConstant(grid.Cell(j, i))) mark(*x, *y);
            }
        }
        return;
    }
    // Automatic mode ignores the grid and marks every progression value strictly inside the
    // window's x range, for each compiled function, not just the kLignesTable rows.
    const auto p = ReadProgression(progression);
    if (!p) return;
    const Formulas formulas = CompileAll(functions, 'X');
    const frame::WorldWindow& w = painter.Window();
    CrossInterval(*p, w.Xmin, w.Xmax, [&](double x) {
        for (const auto& f : formulas) {
            if (!f) continue;
            if (const auto y = (*f)(x)) mark(x, *y);
        }
    });
}

// Same two modes as DrawFunctionTablePoints. A mark needs both coordinates of a curve; a missing
// one drops the point.
void DrawParametricTablePoints(const curves::CurvePainter& painter, const GrilleTexte& grid,
                               bool manual, const ProgressionTable& progression,
                               const CourbesParametreesTable& curves, const MarquesTable& marques) {
    if (!painter.Ready() || marques.style == curves::MarqueAucune) return;
    const frame::FrameMapping& map = painter.Map();
    const auto mark = [&](double x, double y) {
        if (map.InsideWindow(x, y))
            curves::DrawPointMark(painter, marques.couleur, marques.style, MarkSize(marques), false,
                                  {x, y});
    };
    if (manual) {
        for (int i = 1; i <= kLignesTable && i < grid.Rows(); ++i) {
            // j stops once 2j reaches the column count; with 21 columns the pairs run (1, 2)
            // through (19, 20).
            for (int j = 1; 2 * j < grid.Columns(); ++j) {
                const std::string& xs = grid.Cell(2 * j - 1, i);
                const std::string& ys = grid.Cell(2 * j, i);
                if (xs.empty() || ys.empty()) continue;
                // Manual cells are read with ParseDecimalText here, unlike the ReadFiniteConstant
                // used for the function table.
                const auto x = ParseDecimalText(xs);
                const auto y = ParseDecimalText(ys);
                if (x && y) mark(*x, *y);
            }
        }
        return;
    }
    const auto p = ReadProgression(progression);
    if (!p) return;
    const auto formulas = CompileCurves(curves);
    const frame::OptionsTrace& options = painter.Options();
    // The parameter range comes from the painter's default t bounds, not from the window, and each
    // value of t is mapped through both formulas of each curve.
    CrossInterval(*p, options.TMinDefaut, options.TMaxDefaut, [&](double t) {
        for (const auto& f : formulas) {
            if (!f.x || !f.y) continue;
            const auto x = (*f.x)(t);
            const auto y = (*f.y)(t);
            if (x && y) mark(*x, *y);
        }
    });
}

// Draws a box of 11 columns by kLignesTable + 1 rows under the window's lowest y, 5 mm down. Cells
// are 17 mm by 7 mm, and rows shrink to fit the page.
void DrawTableBelowDrawing(const curves::CurvePainter& painter, const GrilleTexte& grid,
                           bool parametric, int firstColumn) {
    if (!painter.Ready() || grid.Rows() < 1) return;
    constexpr int kColonnes = 11;
    constexpr int kRangees = kLignesTable + 1;
    constexpr int kHauteurMinimale = 10;
    constexpr platform::Colour kFaceBouton = platform::MakeColour(240, 240, 240);
    const frame::FrameMapping& map = painter.Map();
    const frame::Repere& repere = painter.Repere();
    const frame::DrawingContext& context = painter.State().context;

    // Cell width stays fixed; only the height is reduced.
    const int width = map.MmToPixelsX(17);
    int height = map.MmToPixelsY(7);
    const int left = map.AreaMmToPixelX(7.0 - repere.MargeGaucheMm);
    const int top = map.WorldToPixelY(painter.Window().Ymin) + map.MmToPixelsY(5);
    // Page pixels per mm at the page dpi, used to turn the page height plus its offset into
    // millimetres before removing the top margin.
    const double pagePxPerMm = context.DpiPageY / 25.4;
    const int pageBottom = map.AreaMmToPixelY(
        (context.HauteurPagePx + context.DecalageY) / pagePxPerMm - repere.MargeHauteMm);
    while (height > kHauteurMinimale && top + kRangees * height > pageBottom) --height;

    platform::Canvas& canvas = painter.Canvas();
    platform::Font font{.face = "Arial", .size = 10};
    // Font sizes step down from 10 until three text heights fit in two row heights, for example at
    // most 17 px of text for 26 px rows, or until size 1. The size given to the canvas passes
    // through TaillesPolices first, while font.size stays the nominal one.
    for (;;) {
        platform::Font shown = font;
        shown.size = context.TaillesPolices.Taille(font.size);
        canvas.SetFont(shown);
        if (font.size <= 1 || 3 * canvas.TextHeight("123") <= 2 * height) break;
        --font.size;
    }
    canvas.SetPen({.colour = platform::colours::Black, .width = 1});
    // Maps a drawn column to a grid column. Functions and the t column map to themselves.
    // Parametric columns start at firstColumn and are capped at 20, so firstColumn 5 shows columns
    // 5..14, while firstColumn 15 shows 15..20 and then column 20 again.
    const auto sourceColumn = [&](int column) {
        if (!parametric || column == 0) return column;
        return std::min(firstColumn - 1 + column, kColonnesParametrees - 1);
    };
    for (int r = 0; r < kRangees; ++r) {
        for (int c = 0; c < kColonnes; ++c) {
            // Each cell reaches one pixel past the next cell's origin, so neighbouring outlines
            // overlap.
            const platform::Rect cell{left + c * width, top + r * height,
                                      left + (c + 1) * width + 1, top + (r + 1) * height + 1};
            // Header row and column get the grey fill; other cells use a clear brush, so only
            // their outline is drawn.
            const bool header = r == 0 || c == 0;
            canvas.SetBrush(header ? platform::Brush{.colour = kFaceBouton}
                                   : platform::Brush{.style = platform::BrushStyle::Clear});
            canvas.Rectangle(cell);
            const int column = sourceColumn(c);
            // The empty box is drawn even when the grid has no such column or row.
            if (column >= grid.Columns() || r >= grid.Rows()) continue;
            const std::string& text = grid.Cell(column, r);
            if (text.empty()) continue;
            const platform::TextSize size = canvas.MeasureText(text);
            // Text is centred in the cell using its measured size.
            canvas.TextOut(
                {cell.left + (width - size.width) / 2, cell.top + (height - size.height) / 2},
                text);
        }
    }
    // Resets the brush to clear so the grey fill does not carry into later drawing.
    canvas.SetBrush({.style = platform::BrushStyle::Clear});
}

} // namespace plotane::analysis
