#include "platform/grid/data_grid.h"
#include "plotane/statistics/widgets/two_variables_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include <memory>
#include <utility>

namespace plotane::statistics {
namespace {

class TwoVariablesDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "plotane_statistics_widgets_test";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    static inline std::unique_ptr<QApplication> application;

    // Types a cell as the user does: through the grid's model.
    void Type(int column, int row, const char* text) {
        platform::CellTableModel& model = dialog.Donnees().Model();
        model.setData(model.index(row - 1, column - 1), QString::fromUtf8(text), Qt::EditRole);
    }

    TfmStatistiques2Var dialog;
};

TEST_F(TwoVariablesDialog, TypingYBesideXCountsTheRowOnce) {
    Type(1, 1, "1");
    Type(2, 1, "2");
    EXPECT_EQ(dialog.Donnees().Table().Cell(3, 1), "1");
    Type(1, 2, "2");
    Type(2, 2, "4");
    Type(1, 3, "3");
    Type(2, 3, "6");
    EXPECT_EQ(dialog.Equation(), QStringLiteral("y = 2 x + 0"));
    EXPECT_TRUE(
        dialog.Calculs().contains(QStringLiteral("Coefficient de corrélation linéaire :\t1")));
}

TEST_F(TwoVariablesDialog, TotalsAddUpTheRowsInUse) {
    Type(1, 1, "1");
    Type(2, 1, "2");
    Type(1, 2, "abc");
    Type(2, 2, "4");
    Type(3, 2, "3");
    Type(1, 3, "3");
    Type(2, 3, "6");
    for (const auto& [column, total] : {std::pair(1, 4.0), std::pair(2, 8.0), std::pair(3, 2.0)})
        EXPECT_EQ(dialog.Donnees().FooterSum(column), total) << column;
}

// A teacher's screen is 1280 x 800; the window's frame and the desktop's panel take some of it.
// A dialog never shows smaller than its minimum size, so that is what must fit and stay put.
TEST_F(TwoVariablesDialog, FitsASmallScreenAndDoesNotGrowWithData) {
    dialog.show();
    const QSize empty = dialog.minimumSizeHint();
    EXPECT_LE(empty.width(), 1240);
    EXPECT_LE(empty.height(), 740);
    // Long numbers everywhere: 6-digit parameters, a degree-4 equation, the Mayer texts.
    const char* xs[] = {"-0,000123456", "12345,678", "3,33333", "-98765,4", "0,5", "7777,77"};
    const char* ys[] = {"1,23456789", "-0,00098765", "45678,9", "2,5", "-3,25", "123456"};
    for (int r = 0; r < 6; ++r) {
        Type(1, r + 1, xs[r]);
        Type(2, r + 1, ys[r]);
        Type(3, r + 1, "17");
    }
    for (const Regression model :
         {Regression::Lineaire, Regression::Polynome4, Regression::Mayer}) {
        SCOPED_TRACE(static_cast<int>(model));
        dialog.ChoisirModele(model);
        QApplication::processEvents();
        ASSERT_FALSE(dialog.Equation().isEmpty());
        EXPECT_LE(dialog.minimumSizeHint().width(), empty.width());
        EXPECT_LE(dialog.minimumSizeHint().height(), empty.height());
        // Each equation line has the height its wrapped text needs.
        for (const char* name : {"lblEquation1", "lblEquation2"}) {
            const auto* line = dialog.findChild<QLabel*>(name);
            ASSERT_NE(line, nullptr);
            EXPECT_GE(line->height(), line->heightForWidth(line->width())) << name;
        }
    }
}

TEST_F(TwoVariablesDialog, ConstantVariableClearsEarlierResultsAndSaysWhy) {
    for (int r = 1; r <= 3; ++r) {
        Type(1, r, std::to_string(r).c_str());
        Type(2, r, std::to_string(2 * r).c_str());
    }
    ASSERT_FALSE(dialog.Equation().isEmpty());
    Type(1, 1, "2");
    Type(1, 3, "2"); // every x is 2 now
    EXPECT_TRUE(dialog.Equation().isEmpty());
    EXPECT_TRUE(dialog.Message().contains(QStringLiteral("variance nulle")));
    EXPECT_TRUE(dialog.Calculs().contains(QStringLiteral("Covariance         :\t")));
}

TEST_F(TwoVariablesDialog, LogarithmicModelGoesAsSoonAsAnXIsNotPositive) {
    for (int r = 1; r <= 3; ++r) {
        Type(1, r, std::to_string(r).c_str());
        Type(2, r, std::to_string(r * r).c_str());
    }
    dialog.ChoisirModele(Regression::Logarithmique);
    EXPECT_TRUE(dialog.Equation().contains(QStringLiteral("ln(x)")));
    Type(1, 2, "-1");
    EXPECT_FALSE(dialog.ModelEnabled(Regression::Logarithmique));
    EXPECT_FALSE(dialog.Equation().contains(QStringLiteral("ln")));
    EXPECT_TRUE(dialog.Message().contains(QStringLiteral("strictement positives")));
    // Explaining x by y, the logarithm is of y, all positive.
    dialog.ChoisirRole(Role::XEnFonctionDeY);
    EXPECT_TRUE(dialog.ModelEnabled(Regression::Logarithmique));
}

TEST_F(TwoVariablesDialog, RecordRoundTrip) {
    document::Statistiques2Var serie;
    serie.Titre = "Nuage \xE9t\xE9";
    serie.Regression = document::RegressionMayer;
    serie.TaillePoints = 32;
    serie.Lignes = {
        {"1", "1", "1"}, {"2", "3", "1"}, {"3", "2", "1"}, {"4", "5", "1"}, {"5", "4", "1"}};
    dialog.Charger(serie);
    EXPECT_EQ(dialog.MayerSplit(), 2);
    document::Statistiques2Var back;
    dialog.Enregistrer(back);
    EXPECT_EQ(back.Titre, serie.Titre);
    EXPECT_EQ(back.Lignes, serie.Lignes);
    EXPECT_EQ(back.Regression, document::RegressionMayer);
    EXPECT_EQ(back.TaillePoints, 2); // the size choice; the spin part is not the dialog's
}

} // namespace
} // namespace plotane::statistics
