/*
 * Widget tests of DataGrid on a 3 by 5 table whose row 0 holds the headers and whose column 0
 * holds row numbers. They cover column widths kept across a new table, filtered footer sums, the
 * decimal comma typed in an editor, paste with overflow, copy, cut, read-only columns and the
 * pop-up menu. One QApplication serves the whole suite. Each test gets a fresh grid whose messages
 * are collected in a list instead of a message box.
 */
#include "platform/grid/data_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <memory>

namespace platform {
namespace {

class DataGridTest : public ::testing::Test {
protected:
    // argc and argv are static because QApplication keeps references to them for as long as it
    // lives. An application that already exists is reused.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "data_grid_test";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    // NumberRows writes 1 to 4 in column 0, so view cell (r, c) is table cell (column c+1, row
    // r+1). Columns 1 ("x") and 2 ("Effectifs") are numeric, and only column 2 is summed.
    void SetUp() override {
        CellTable table(3, 5);
        table.SetCell(1, 0, "x");
        table.SetCell(2, 0, "Effectifs");
        table.NumberRows();
        grid.Model().SetTable(table);
        grid.SetNumericColumn(1, true);
        grid.SetNumericColumn(2, true);
        grid.SetSummedColumns({2});
        grid.SetMessageSink([this](const QString& text) { messages << text; });
    }

    static inline std::unique_ptr<QApplication> application;
    DataGrid grid;
    QStringList messages;
};

// View column 0 is table column 1, set to 3 characters; view column 1 is the fitted table column
// 2. After SetTable puts a 30-digit cell in column 2, the narrow width stays and the fitted column
// grows past that text.
TEST_F(DataGridTest, ChosenColumnWidthsOutliveANewTableAndTheTotalCaptionFits) {
    grid.SetColumnWidthChars(1, 3);
    grid.FitColumnToContents(2);
    QTableView& view = grid.View();
    const int narrow = view.columnWidth(0);
    CellTable table = grid.Table();
    table.SetCell(2, 1, "123456789012345678901234567890");
    grid.Model().SetTable(table);
    EXPECT_EQ(view.columnWidth(0), narrow);
    EXPECT_GT(view.columnWidth(1), view.fontMetrics().horizontalAdvance(
                                       QStringLiteral("123456789012345678901234567890")));
    // The rows are numbered 1 to 4, a narrow column; the footer's caption shares it.
    EXPECT_GT(view.verticalHeader()->minimumWidth(),
              view.fontMetrics().horizontalAdvance(QStringLiteral("Total")));
    EXPECT_GE(grid.WidthOfAllColumns(),
              view.verticalHeader()->minimumWidth() + view.columnWidth(0) + view.columnWidth(1));
}

TEST_F(DataGridTest, FooterSumsOnlyTheRowsTheFilterKeeps) {
    grid.Model().SetCell(1, 1, "1");
    grid.Model().SetCell(2, 1, "2");
    grid.Model().SetCell(1, 2, "abc");
    grid.Model().SetCell(2, 2, "5");
    // With no filter every data row counts: 2 + 5 = 7. The filter then drops row 2, whose column 1
    // holds "abc", leaving 2.
    EXPECT_EQ(grid.FooterSum(2), 7);
    grid.SetFooterRows(
        [](const CellTable& t, int r) { return ParseCellNumber(t.Cell(1, r)).has_value(); });
    EXPECT_EQ(grid.FooterSum(2), 2);
}

TEST_F(DataGridTest, TypingADecimalPointWritesAComma) {
    grid.show();
    QTableView& view = grid.View();
    // View cell (0,0) is table cell (1,1), in numeric column 1.
    view.setCurrentIndex(view.model()->index(0, 0));
    view.edit(view.currentIndex());
    auto* editor = view.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    for (const QString& key : {QStringLiteral("2"), QStringLiteral("."), QStringLiteral("5")}) {
        QKeyEvent press(QEvent::KeyPress, key == QStringLiteral(".") ? Qt::Key_Period : Qt::Key_2,
                        Qt::NoModifier, key);
        QApplication::sendEvent(editor, &press);
    }
    EXPECT_EQ(editor->text(), QStringLiteral("2,5"));
    // commitData is a protected slot of the view, so it is called through the meta-object to write
    // the editor's text into the model.
    QMetaObject::invokeMethod(&view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    EXPECT_EQ(grid.Table().Cell(1, 1), "2,5");
}

TEST_F(DataGridTest, PasteFillsCellsReportsOverflowAndUpdatesTheFooter) {
    int edits = 0;
    QObject::connect(&grid, &DataGrid::cellEdited, [&](int, int) { ++edits; });
    // Pasting at view (2,0) starts at table column 1, row 3. The three clipboard lines need rows 3
    // to 5, but the table ends at row 4, so the last line's two cells overflow and give the one
    // message.
    grid.View().setCurrentIndex(grid.View().model()->index(2, 0));
    QApplication::clipboard()->setText("1.5\t3\n2\t4\n7\t1\n");
    grid.Paste();
    // "1.5" is stored as "1,5" because column 1 is numeric.
    EXPECT_EQ(grid.Table().Cell(1, 3), "1,5");
    EXPECT_EQ(grid.Table().Cell(2, 4), "4");
    // The footer's column 2 gets the pasted 3 + 4 = 7.
    EXPECT_DOUBLE_EQ(grid.FooterSum(2), 7);
    EXPECT_GT(edits, 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("2 cellule")));
}

TEST_F(DataGridTest, CopyCutAndAllText) {
    grid.Model().SetCell(1, 1, "a");
    grid.Model().SetCell(2, 1, "3");
    grid.View().selectAll();
    grid.Copy();
    // selectAll covers both data columns of every data row, so the copy begins with row 1, "a\t3".
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("a\t3")));
    // AllText keeps the headers: an empty corner cell, "x" and "Effectifs", then row number 1
    // before the data.
    EXPECT_EQ(grid.AllText().section(QLatin1Char('\n'), 0, 1),
              QStringLiteral("\tx\tEffectifs\n1\ta\t3"));
    // Cut acts on the cells that selectAll left selected.
    grid.Cut();
    EXPECT_EQ(grid.Table().Cell(1, 1), "");
    EXPECT_EQ(grid.Table().Cell(2, 1), "");
}

TEST_F(DataGridTest, ReadOnlyColumnsAreNotPastedInto) {
    grid.Model().SetReadOnlyColumn(2, true);
    grid.View().setCurrentIndex(grid.View().model()->index(0, 0));
    QApplication::clipboard()->setText("1\t2");
    // "1" fills table cell (1,1). Column 2 is read-only, so "2" is not written there, and one
    // message is sent.
    grid.Paste();
    EXPECT_EQ(grid.Table().Cell(1, 1), "1");
    EXPECT_EQ(grid.Table().Cell(2, 1), "");
    EXPECT_EQ(messages.size(), 1);
}

TEST_F(DataGridTest, PopupMenuHoldsTheEditingItemsAndThePrintItem) {
    grid.EnablePrintItem([] {});
    QStringList texts;
    for (QAction* action : grid.PopupMenu().actions()) texts << action->text();
    // The print item sits before "Sélectionner tout" in the menu.
    EXPECT_EQ(texts,
              (QStringList{"Couper", "Copier", "Coller", QString::fromUtf8("Imprimer la grille"),
                           QString::fromUtf8("Sélectionner tout")}));
}

} // namespace
} // namespace platform
