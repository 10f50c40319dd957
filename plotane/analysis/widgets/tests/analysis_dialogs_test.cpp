/*
 * Drives the analysis dialogs through their named child widgets, with one shared test application
 * set up once for the whole suite. Each test types into line edits, clicks buttons or sets spin
 * boxes, then checks the dialog's grid, its shown value or the settings it returns. In each grid,
 * column 0 holds the variable, later columns the values, and row 0 holds the headers. The tests
 * use the decimal comma the dialogs display.
 */
#include "plotane/analysis/widgets/equation_dialog.h"
#include "plotane/analysis/widgets/inequalities_dialog.h"
#include "plotane/analysis/widgets/integral_dialog.h"
#include "plotane/analysis/widgets/sequence_dialog.h"
#include "plotane/analysis/widgets/table_dialog.h"
#include "plotane/analysis/widgets/table_tab.h"

#include "platform/grid/data_grid.h"
#include "platform/testing/test_application.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace plotane::analysis {
namespace {

class AnalysisDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    // Records a failure that names the widget when no child has that object name.
    template <typename T> static T* Find(const QWidget& dialog, const char* name) {
        T* child = dialog.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // setText alone does not emit textEdited, so both signals are sent by hand to reach the same
    // slots a keyboard edit would.
    static void Type(QLineEdit* edit, const QString& text) {
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }
};

// The text "0.5x+1" is typed with a point, but cells read back with a comma such as "1,5".
TEST_F(AnalysisDialogs, SequenceGridFollowsTheFormulaTheFormAndTheFirstIndex) {
    TfmSuites dialog;
    Type(Find<QLineEdit>(dialog, "edF"), QStringLiteral("0.5x+1"));
    const platform::CellTable& grid = dialog.Grille().Table();
    EXPECT_EQ(grid.Cell(1, 0), "u");
    EXPECT_EQ(grid.Cell(0, 1), "0");
    EXPECT_EQ(grid.Cell(1, 2), "1,5");
    Find<QRadioButton>(dialog, "rbFun")->setChecked(true);
    Type(Find<QLineEdit>(dialog, "edPremierTerme"), QStringLiteral("0"));
    EXPECT_EQ(grid.Cell(1, 3), "1,5");
    Find<QSpinBox>(dialog, "udIndiceDepart")->setValue(100);
    // Row 1 holds the first index, so row r holds start + r − 1: with start 100, row 199 holds 100
    // + 198 = 298.
    EXPECT_EQ(grid.Cell(0, 199), "298");
    // A formula that does not compile leaves the grid as it was.
    Type(Find<QLineEdit>(dialog, "edF"), QStringLiteral("2*(x"));
    EXPECT_EQ(grid.Cell(1, 3), "1,5");
    EXPECT_EQ(Find<QCheckBox>(dialog, "cbAfficherPointsSur2Axes")->text(),
              QStringLiteral("Afficher les points sur les 2 axes"));
    // Clearing empties the grid, puts the first index back to 0 and empties the stored expression.
    dialog.EffacerTout();
    EXPECT_EQ(grid.Cell(1, 3), "");
    EXPECT_EQ(Find<QSpinBox>(dialog, "udIndiceDepart")->value(), 0);
    EXPECT_TRUE(dialog.Reglages().definition.expression.empty());
}

TEST_F(AnalysisDialogs, IntegralValueIsShownAndClearedWhenItFails) {
    TfmIntegrale dialog;
    Find<QRadioButton>(dialog, "rbIntegrale1")->setChecked(true);
    Type(Find<QLineEdit>(dialog, "edA"), QStringLiteral("0"));
    Type(Find<QLineEdit>(dialog, "edB"), QStringLiteral("1"));
    Type(Find<QLineEdit>(dialog, "edF"), QStringLiteral("x²"));
    // The integral of x² over [0, 1] is 1/3, shown with six decimals.
    EXPECT_EQ(dialog.ValeurAffichee(), QStringLiteral("0,333333"));
    Type(Find<QLineEdit>(dialog, "edF"), QStringLiteral("ln(x)"));
    // ln(x) is not defined at the lower bound 0, so the value must vanish rather than keep the
    // earlier 0,333333.
    EXPECT_EQ(dialog.ValeurAffichee(), QString()) << "no stale value";
    EXPECT_FALSE(Find<QLineEdit>(dialog, "edG")->isEnabled());
    // "&Annuler" leaves no integral.
    Find<QPushButton>(dialog, "btAnnuler")->click();
    EXPECT_EQ(dialog.Reglages().definition.type, TypeIntegrale::Aucune);
}

TEST_F(AnalysisDialogs, EquationSearchListsSolutionsAndFollowsTheDecimals) {
    TfmEquation dialog;
    std::vector<QString> messages;
    dialog.SetMessageSink([&messages](const QString& m) { messages.push_back(m); });
    dialog.SetFenetre(frame::WorldWindow{}, 1);
    Find<QLineEdit>(dialog, "edMembreGauche")->setText(QStringLiteral("x^2"));
    Find<QLineEdit>(dialog, "edMembreDroite")->setText(QStringLiteral("2"));
    // x^2 = 2 has two roots, √2 ≈ 1,41421 and its opposite.
    dialog.SolveEquation();
    auto* list = Find<QListWidget>(dialog, "lbSolutions");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("1,41421"));
    // Changing the decimals rewrites the listed solutions without solving again.
    Find<QSpinBox>(dialog, "udPrecision")->setValue(2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("1,41"));
    // A lower bound above the upper one empties the list and sends exactly one message to the
    // sink.
    Find<QLineEdit>(dialog, "edInf")->setText(QStringLiteral("3"));
    Find<QLineEdit>(dialog, "edSup")->setText(QStringLiteral("1"));
    dialog.SolveEquation();
    EXPECT_EQ(list->count(), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(dialog.Reglages().marques.style, 2) << "\"Plus\" by default";
}

TEST_F(AnalysisDialogs, TableOfValuesFillsArrowsFractionsAndManualRows) {
    TfmTableValeurs dialog;
    curves::Courbes courbes;
    courbes.Fonctions[0].Expression = "x/2";
    TablesValeurs tables;
    // Start 0, step 1, two decimals: row 1 holds x = 0, row 2 holds x = 1, so f1 = x/2 gives 0,50
    // there.
    tables.fonctions.progression = {"0", "1", 2};
    dialog.SetCourbes(courbes);
    dialog.Charger(tables);
    TableTab& tab = dialog.Onglet(false);
    const platform::CellTable& grid = tab.Grille().Table();
    EXPECT_EQ(grid.Cell(0, 2), "1,00");
    EXPECT_EQ(grid.Cell(1, 2), "0,50");
    // With fractions on, 0.5 is shown as 1/2 while the whole value at x = 2 keeps its decimals.
    Find<QCheckBox>(dialog, "cbFractions")->setChecked(true);
    EXPECT_EQ(grid.Cell(1, 2), "1/2");
    EXPECT_EQ(grid.Cell(1, 3), "1,00");
    // The arrow moves the start by one step, from 0 to 1, so row 1 now holds x = 1,00.
    Find<QToolButton>(dialog, "UpDown1")->click();
    EXPECT_EQ(Find<QLineEdit>(dialog, "edDepart")->text(), QStringLiteral("1,00"));
    EXPECT_EQ(grid.Cell(0, 1), "1,00");
    tab.SetManual(true);
    EXPECT_EQ(grid.Cell(0, 1), "");
    // Model row 0 is grid row 1, under the header; typing x = 3 fills f1 with 3/2.
    tab.Grille().Model().setData(tab.Grille().Model().index(0, 0), QStringLiteral("3"),
                                 Qt::EditRole);
    EXPECT_EQ(grid.Cell(1, 1), "3/2");
    dialog.btCopierClick();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("x\tf1\tf2")));
    EXPECT_TRUE(copied.contains(QStringLiteral("3\t3/2")));
    const TablesValeurs result = dialog.Reglages();
    EXPECT_TRUE(result.fonctions.manuel);
    EXPECT_EQ(result.fonctions.grille.Cell(1, 1), "3/2");
}

// Leaving a tab stores that system's cells, colours, hatching and distance; Store() then holds
// them and Inequations() gathers one entry per filled row.
TEST_F(AnalysisDialogs, InequalitySystemsAreKeptWhenTheirTabIsLeft) {
    TfmInequations dialog;
    dialog.Charger(ReglagesInequations{});
    auto& model = dialog.Grille().Model();
    model.setData(model.index(0, 0), QStringLiteral("1"), Qt::EditRole);
    model.setData(model.index(0, 2), QStringLiteral("-2"), Qt::EditRole);
    dialog.SetSign(1, 3);
    dialog.SetColour(1, platform::colours::Red);
    dialog.SetHatching(1, 2);
    dialog.SetDistance(1, 5);
    dialog.findChild<QTabBar*>()->setCurrentIndex(1);
    EXPECT_EQ(dialog.Grille().Table().Cell(1, 1), "") << "system 2 is empty";
    const ReglagesInequations& store = dialog.Store();
    EXPECT_EQ(store.cellules.Cell(0, 0), "1");
    EXPECT_EQ(store.cellules.Cell(3, 0), "\xB3") << "stored as the drawing keeps it";
    EXPECT_EQ(store.couleurs[0][0], platform::colours::Red);
    const auto all = store.Inequations();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].signe, Signe::SuperieurOuEgal);
    EXPECT_EQ(all[0].code, HachuresCroisees);
    EXPECT_EQ(all[0].distanceMm, 5);
    // Coming back to the first tab reloads its stored cells into the grid, with the sign shown as
    // a symbol.
    dialog.findChild<QTabBar*>()->setCurrentIndex(0);
    EXPECT_EQ(dialog.Grille().Table().Cell(4, 1), "≥");
}

TEST_F(AnalysisDialogs, CancelKeepsWhatWasTypedUntilTheDrawingChanges) {
    TfmEquation dialog;
    ReglagesEquation document;
    document.definition.membreGauche = "x";
    // The zero-delay shot runs once Editer's modal loop has started, so every Editer call below
    // returns as cancelled.
    const auto cancelSoon = [&dialog] { QTimer::singleShot(0, &dialog, &QDialog::reject); };
    cancelSoon();
    EXPECT_FALSE(dialog.Editer(document));
    auto* left = Find<QLineEdit>(dialog, "edMembreGauche");
    left->setText(QStringLiteral("x^3"));
    cancelSoon();
    dialog.Editer(document);
    EXPECT_EQ(left->text(), QStringLiteral("x^3")) << "typed before Cancel";
    EXPECT_EQ(document.definition.membreGauche, "x");
    // Editing a fresh default settings object empties the fields, unlike a second call with the
    // same document.
    ReglagesEquation fresh; // a new drawing
    cancelSoon();
    dialog.Editer(fresh);
    EXPECT_EQ(left->text(), QString());
}

TEST_F(AnalysisDialogs, InequalityGridShowsEveryHeaderWhole) {
    TfmInequations dialog;
    dialog.Charger(ReglagesInequations{});
    auto* grid = dialog.findChild<platform::DataGrid*>("asgInequations");
    ASSERT_NE(grid, nullptr);
    const QHeaderView& header = *grid->View().horizontalHeader();
    // Every column must be at least as wide as its caption in the header's font.
    for (int c = 0; c < header.count(); ++c) {
        const QString caption = grid->View().model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(header.sectionSize(c), header.fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
    }
    // Nothing needs scrolling sideways to be read.
    EXPECT_GE(dialog.width(), grid->WidthOfAllColumns());
}

} // namespace
} // namespace plotane::analysis
