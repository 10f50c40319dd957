/*
 * Unit tests of CellTable and ParseCellNumber. They check that resizing keeps the cells that still
 * fit, that sums and filled rows leave out the header row and text that is not a number, that text
 * export and paste round-trip with cells outside the grid counted, and that numbers accept either
 * decimal separator and nothing else.
 */
#include "platform/grid/cell_table.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(CellTable, ResizeKeepsWhatFits) {
    CellTable table(3, 4);
    table.SetCell(2, 3, "x");
    table.SetCell(1, 1, "a");
    table.SetBackground(1, 1, colours::Red);
    // Dropping to 2 columns removes column 2, and growing to 5 rows keeps row 1, so cell (1,1) and
    // its colour survive.
    table.Resize(2, 5);
    EXPECT_EQ(table.Cell(1, 1), "a");
    EXPECT_EQ(table.Background(1, 1), colours::Red);
    EXPECT_EQ(table.Cell(2, 3), ""); // column 2 is gone
    EXPECT_FALSE(table.SetCell(2, 0, "out"));
    EXPECT_EQ(table.Cell(-1, 99), "");
}

TEST(CellTable, SumsAndFilledRowsOfDataCells) {
    CellTable table(3, 6);
    table.SetCell(2, 0, "Effectifs"); // header: never summed
    table.SetCell(2, 1, "2,5");
    table.SetCell(2, 2, "3.5");
    table.SetCell(2, 3, "abc");
    table.SetCell(2, 5, "4");
    // 2,5 + 3.5 + 4 = 10, and "abc" in row 3 adds nothing.
    EXPECT_DOUBLE_EQ(table.ColumnSum(2), 10);
    EXPECT_EQ(table.FilledRows(2), 3); // stops at the empty row 4
    table.ClearData();
    EXPECT_EQ(table.ColumnSum(2), 0);
    EXPECT_EQ(table.Cell(2, 0), "Effectifs");
}

TEST(CellTable, TextAndPasteRoundTrip) {
    CellTable table(3, 4);
    table.NumberRows();
    EXPECT_EQ(table.Cell(0, 3), "3");
    EXPECT_EQ(table.PasteText(1, 1, "1,5\t2\r\n3\t4\r\n"), 0);
    EXPECT_EQ(table.Text(1, 1, 2, 2), "1,5\t2\n3\t4");
    // Three of these cells fall outside the grid and are counted.
    EXPECT_EQ(table.PasteText(2, 2, "a\tb\nc\td\ne"), 3);
    // In a 3 by 4 table a paste from column 2, row 2 lands a at (2,2) and c at (2,3); b, d and the
    // row-4 e are the three counted outside.
    EXPECT_EQ(table.Cell(2, 2), "a");
    EXPECT_EQ(table.Cell(2, 3), "c");
}

TEST(ParseCellNumber, AcceptsBothSeparatorsAndNothingElse) {
    EXPECT_EQ(ParseCellNumber(" 2,5 "), 2.5);
    EXPECT_EQ(ParseCellNumber("-1.25e2"), -125);
    // Spaces inside the text, two separators, hex, infinities, NaN and an exponent beyond the
    // double range are all refused.
    for (const char* bad : {"", " ", "abc", "1,2,3", "0x10", "inf", "nan", "1e999", "2 5", "--1"})
        EXPECT_FALSE(ParseCellNumber(bad)) << bad;
}

} // namespace
} // namespace platform
