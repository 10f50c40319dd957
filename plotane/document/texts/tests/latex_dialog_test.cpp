/*
 * Tests the LaTeX dialog against the real mimetex program, and skips when mimetex is not
 * installed. It covers the preview of a chosen row or the reason it cannot be drawn, rows read
 * back from the grid without the empty tail, and the example table rendered on first show. The
 * fixture members are built in declaration order, renderer, then cache, then dialog, because each
 * takes a reference to the one before it.
 */
#include "plotane/document/texts/latex_dialog.h"

#include "platform/grid/data_grid.h"
#include "platform/testing/test_application.h"
#include "plotane/document/texts/latex_cache.h"
#include "plotane/document/texts/mimetex_renderer.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QStandardPaths>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace plotane::document {
namespace {

class LatexDialog : public ::testing::Test {
protected:
    // Widgets need an application object, which is ensured once for the whole suite.
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("mimetex")).isEmpty())
            GTEST_SKIP() << "mimetex is not installed";
    }
    // SetCell takes the column first. Type takes (row, column), so the tests read like the grid.
    void Type(int row, int column, const char* text) {
        dialog.Grille().Model().SetCell(column, row, text);
    }

    RenduMimetex mimetex;
    CacheLatex cache{mimetex};
    TfmLatex dialog{cache};
};

TEST_F(LatexDialog, ThePreviewShowsTheChosenRowOrWhyItCannotBeDrawn) {
    // The three rows are one that renders, one with an unclosed brace, and a \left without its
    // \right.
    dialog.Charger(
        {{"\\frac{1}{2}", "1", "2"}, {"\\frac{1}{2", "0", "0"}, {"\\left( x+1", "", ""}});
    // Preview rows count from 1: Apercu(1) shows the first expression.
    dialog.Apercu(1);
    const QPixmap picture = dialog.ImageApercu().pixmap();
    ASSERT_FALSE(picture.isNull());
    // Checking only the shape, taller than half its width, keeps the test independent of exact
    // pixel sizes.
    EXPECT_GT(picture.height(), picture.width() / 2); // a fraction stands taller than a line
    EXPECT_TRUE(dialog.MessageApercu().text().isEmpty());

    dialog.Apercu(2);
    EXPECT_TRUE(dialog.ImageApercu().pixmap().isNull());
    EXPECT_EQ(dialog.MessageApercu().text(),
              QStringLiteral("Les accolades { } de l'expression LaTeX ne sont pas équilibrées."));

    dialog.Apercu(3);
    EXPECT_TRUE(dialog.ImageApercu().pixmap().isNull());
    EXPECT_EQ(dialog.MessageApercu().text(),
              QStringLiteral("Chaque \\left de l'expression LaTeX doit avoir son \\right."));

    dialog.Apercu(1); // a good row again: the message goes
    EXPECT_FALSE(dialog.ImageApercu().pixmap().isNull());
    EXPECT_TRUE(dialog.MessageApercu().text().isEmpty());
}

TEST_F(LatexDialog, RowsComeBackAsTypedWithoutTheEmptyTail) {
    dialog.Charger({{"x^2", "1", "2"}});
    // Grid row 3 holds the third expression (rows[2]), and columns 1 to 3 hold the expression, x
    // and y.
    Type(3, 1, "\\sqrt{2}");
    // The decimal comma comes back exactly as typed.
    Type(3, 2, "-1,5");
    Type(3, 3, "4");
    const ExpressionsLatex rows = dialog.Lignes();
    // The untouched row 2 stays as an empty row between the filled ones. Only empty rows after the
    // last filled one are dropped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ExpressionLatex{"x^2", "1", "2"}));
    EXPECT_TRUE(rows[1].Vide());
    EXPECT_EQ(rows[2], (ExpressionLatex{"\\sqrt{2}", "-1,5", "4"}));
}

TEST_F(LatexDialog, EveryExampleIsRenderedBesideItsText) {
    QTableWidget& examples = dialog.Exemples();
    EXPECT_EQ(examples.rowCount(), 0); // rendered when first shown, not at start-up
    // Showing the dialog is what fills the example table.
    dialog.show();
    ASSERT_GE(examples.rowCount(), 10);
    EXPECT_EQ(examples.verticalHeaderItem(0)->text(), QStringLiteral("\\green4 \\times 7"));
    EXPECT_EQ(examples.verticalHeaderItem(4)->text(),
              QStringLiteral("\\approx \\equiv \\le \\ge \\neq \\perp"));
    EXPECT_EQ(examples.verticalHeaderItem(9)->text(), QStringLiteral("\\subset \\in \\notin"));
    for (int row = 0; row < examples.rowCount(); ++row) {
        const auto* picture = qobject_cast<QLabel*>(examples.cellWidget(row, 0));
        ASSERT_NE(picture, nullptr) << row;
        EXPECT_FALSE(picture->pixmap().isNull()) << row;
    }
}

} // namespace
} // namespace plotane::document
