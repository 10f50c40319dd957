/*
 * Checks the table of values: filling the function and parametric grids from a start and a step,
 * and the fraction or decimal text of a value. It also covers manual rows, the marks drawn for
 * tabulated points, and the table drawn below the drawing. Grids are GrilleTexte values addressed
 * (column, row), with headers in row 0 and x or t in column 0. Drawing tests read back the
 * fixture's recorded Ellipse, Rectangle and text calls.
 */
#include "plotane/analysis/table_of_values.h"

#include "plotane/curves/tests/painter_fixture.h"

#include <gtest/gtest.h>

namespace plotane::analysis {
namespace {

using platform::CallKind;

ExpressionsFonctions Functions(std::initializer_list<std::pair<int, const char*>> defined) {
    ExpressionsFonctions f;
    // Function numbers are 1-based, so fn goes to slot n − 1; unlisted slots keep their default.
    for (const auto& [n, text] : defined) f[static_cast<std::size_t>(n - 1)] = text;
    return f;
}

TEST(FunctionTable, TabulatesEveryCompilingFunctionOnTheProgression) {
    const auto grid = FillFunctionTable(Functions({{1, "x^2"}, {3, "1/x"}, {4, "x)"}}),
                                        {.depart = "-1", .pas = "0,5", .decimales = 2}, false);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Cell(0, 0), "x");
    EXPECT_EQ(grid->Cell(10, 0), "f10");
    EXPECT_EQ(grid->Cell(0, 1), "-1,00");
    // Row r holds x = −1 + 0.5 × (r − 1), so row 11 reaches 4 and row 2 is −0.5, where x² = 0.25.
    EXPECT_EQ(grid->Cell(0, 11), "4,00");
    EXPECT_EQ(grid->Cell(1, 2), "0,25");
    EXPECT_EQ(grid->Cell(3, 3), "") << "1/x is undefined at 0";
    // Row 4 is x = 0.5, where 1/x = 2.
    EXPECT_EQ(grid->Cell(3, 4), "2,00");
    EXPECT_EQ(grid->Cell(4, 4), "") << "a formula that does not compile stays empty";
    // f2 was never given, so its column stays empty too.
    EXPECT_EQ(grid->Cell(2, 4), "");
    // An unreadable start or an empty step gives no grid.
    EXPECT_FALSE(FillFunctionTable(Functions({{1, "x"}}), {.depart = "a", .pas = "1"}, false));
    EXPECT_FALSE(FillFunctionTable(Functions({{1, "x"}}), {.depart = "0", .pas = ""}, false));
}

TEST(FunctionTable, FractionsReplaceTheDecimalsWhenTheValueIsOne) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.5, "1/2"}, {-0.25, "-1/4"}, {3, "3,00"}, {1.0 / 3, "1/3"}, {0.1234567, "0,12"}};
    // With fractions on, halves, quarters and thirds print as fractions; integers and other values
    // keep the decimals.
    for (const auto& c : cases) EXPECT_EQ(TexteValeurTable(c.value, 2, true), c.text);
    EXPECT_EQ(TexteValeurTable(0.5, 2, false), "0,50");
}

TEST(FunctionTable, ManualRowsAreFilledFromTheValueTypedInColumnZero) {
    GrilleTexte grid = EmptyFunctionTable();
    grid.SetCell(0, 3, "pi/2");
    // The typed x is itself an expression: sin(π/2) = 1, with three decimals, lands in column 2
    // for f2.
    FillFunctionRow(grid, 3, Functions({{2, "sin(x)"}}), 3, false);
    EXPECT_EQ(grid.Cell(2, 3), "1,000");
    grid.SetCell(0, 3, "n'importe quoi");
    // Text that is not a value clears the row's result.
    FillFunctionRow(grid, 3, Functions({{2, "sin(x)"}}), 3, false);
    EXPECT_EQ(grid.Cell(2, 3), "");
}

TEST(ParametricTable, FillsBothColumnsOfEachCurveWithBothExpressions) {
    CourbesParametreesTable curves;
    curves[0] = {"cos(t)", "sin(t)"};
    curves[1] = {"t", ""}; // one expression only: not tabulated
    const auto grid = FillParametricTable(curves, {.depart = "0", .pas = "pi/2", .decimales = 1});
    ASSERT_TRUE(grid);
    // Columns 2k − 1 and 2k hold xk(t) and yk(t), up to column 20.
    EXPECT_EQ(grid->Cell(1, 0), "x1(t)");
    EXPECT_EQ(grid->Cell(20, 0), "y10(t)");
    // Row 2 is t = π/2 ≈ 1.5708, printed with one decimal; row 3 is t = π, where cos t = −1.
    EXPECT_EQ(grid->Cell(0, 2), "1,6");
    EXPECT_EQ(grid->Cell(1, 3), "-1,0");
    EXPECT_EQ(grid->Cell(2, 2), "1,0");
    EXPECT_EQ(grid->Cell(3, 2), "");
}

TEST(TablePoints, AutomaticMarksCoverTheWholeProgressionAcrossTheWindow) {
    curves::testing::RecordedDrawing drawing;
    const GrilleTexte unused = EmptyFunctionTable();
    // From 0.5 by 1 across (-9, 9): -8.5 .. 8.5, 18 values; x/2 stays inside.
    DrawFunctionTablePoints(drawing.Painter(), unused, false, {.depart = "0.5", .pas = "1"},
                            Functions({{1, "x/2"}, {2, "x^2"}}), {.style = 1});
    // false selects marks from the progression rather than typed rows; style 1 draws each mark as
    // an ellipse.
    const auto discs = drawing.canvas.CallsOf(CallKind::Ellipse);
    // x^2 is inside for |x| < 2.55: -2.5 .. 2.5, 6 values.
    EXPECT_EQ(discs.size(), 18u + 6u);
    drawing.canvas.Clear();
    // A zero, a negative or a tiny step marks nothing.
    for (const char* step : {"0", "-1", "0.000001"})
        DrawFunctionTablePoints(drawing.Painter(), unused, false, {.depart = "0", .pas = step},
                                Functions({{1, "x"}}), {.style = 1});
    EXPECT_TRUE(drawing.canvas.Calls().empty()) << "steps that cannot be marked";
}

TEST(TablePoints, ManualMarksUseTheTypedRowsOnly) {
    curves::testing::RecordedDrawing drawing;
    GrilleTexte grid = EmptyFunctionTable();
    grid.SetCell(0, 1, "1");
    grid.SetCell(1, 1, "1/2");
    grid.SetCell(2, 1, "30"); // outside the window
    grid.SetCell(1, 2, "4");  // no x
    // true uses the typed rows; only (1, 1/2) has both an x and an in-window value, and style 5
    // marks it with a square.
    DrawFunctionTablePoints(drawing.Painter(), grid, true, {}, {}, {.style = 5, .taille = 3});
    const auto squares = drawing.canvas.CallsOf(CallKind::Rectangle);
    ASSERT_EQ(squares.size(), 1u);
    const platform::Point at = drawing.Painter().ToPixel({1, 0.5});
    // The square's horizontal centre must fall on the point's pixel x.
    EXPECT_EQ((squares[0].rect.left + squares[0].rect.right - 1) / 2, at.x);
}

TEST(TableBelowDrawing, DrawsElevenColumnsAndShrinksItsRowsOnAShortPage) {
    curves::testing::RecordedDrawing drawing;
    // The default progression gives 11 value rows below the header, the last showing 10,00.
    GrilleTexte grid = *FillFunctionTable(Functions({{1, "x"}}), {}, false);
    DrawTableBelowDrawing(drawing.Painter(), grid, false);
    const auto cells = drawing.canvas.CallsOf(CallKind::Rectangle);
    // 11 columns by 12 rows, drawn row by row, so cells[11] starts the second row.
    ASSERT_EQ(cells.size(), 11u * 12u);
    const int rowHeight = cells[11].rect.top - cells[0].rect.top;
    EXPECT_EQ(rowHeight, drawing.Map().MmToPixelsY(7));
    const auto texts = drawing.canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "10,00"), texts.end());

    // A drawing area that reaches the bottom of the page leaves no room.
    drawing.canvas.Clear();
    // Refresh makes the fixture use the taller drawing area, which leaves no room below it; rows
    // then shrink to 10 pixels.
    drawing.state.repere.HauteurMm = 260;
    drawing.Refresh();
    DrawTableBelowDrawing(drawing.Painter(), grid, false);
    const auto shrunk = drawing.canvas.CallsOf(CallKind::Rectangle);
    EXPECT_EQ(shrunk[11].rect.top - shrunk[0].rect.top, 10);
}

TEST(TableBelowDrawing, ParametricColumnsFollowTheFirstVisibleOne) {
    curves::testing::RecordedDrawing drawing;
    // 15 is the first visible column.
    DrawTableBelowDrawing(drawing.Painter(), EmptyParametricTable(), true, 15);
    const auto texts = drawing.canvas.Texts();
    // t, then columns 15 .. 20, never beyond.
    EXPECT_EQ(texts.front(), "t");
    // Column 15 is x8(t) and column 20 is y10(t), the last; y10(t) is expected five times among
    // all the texts.
    EXPECT_EQ(texts[1], "x8(t)");
    EXPECT_EQ(texts[6], "y10(t)");
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "y10(t)"), 5);
}

} // namespace
} // namespace plotane::analysis
