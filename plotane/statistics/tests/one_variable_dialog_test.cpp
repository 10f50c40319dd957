/*
 * Drives the one-variable statistics dialog through its grids as a user would: text is typed into
 * cells of each tab's grid model, and the tests read back the computed cells, the result texts,
 * the footer sums, the messages and the saved record. A fixture creates one QApplication for the
 * whole suite, since Qt widgets need one, and destroys it after the last test. Each test gets a
 * fresh dialog whose message sink collects messages into a list. Rows and columns are given from
 * 1, as on screen, and shifted to the model's 0-based indices.
 */
#include "platform/grid/data_grid.h"
#include "plotane/statistics/drawing/one_variable_chart.h"
#include "plotane/statistics/widgets/one_variable_dialog.h"
#include "plotane/statistics/widgets/one_variable_tabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>

#include <memory>
#include <tuple>

namespace plotane::statistics {
namespace {

class OneVariableDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Static because QApplication keeps a reference to argc and the argv pointer for as long
        // as it lives.
        static int argc = 1;
        static char name[] = "plotane_statistics_one_variable_test";
        static char* argv[] = {name, nullptr};
        // Only one QApplication may exist in a process, so one is made only when none is running
        // yet.
        if (QApplication::instance() == nullptr)
            application = std::make_unique<QApplication>(argc, argv);
    }
    // The application goes before the program exits: Qt's input devices must not outlive it.
    static void TearDownTestSuite() { application.reset(); }
    // Stays empty when an application already existed, so the teardown then destroys nothing.
    static inline std::unique_ptr<QApplication> application;

    void SetUp() override {
        // Messages are collected so tests can count them and compare their text.
        dialog.SetMessageSink([this](const QString& m) { messages << m; });
    }

    static void Type(platform::DataGrid& grid, int column, int row, const char* text) {
        platform::CellTableModel& model = grid.Model();
        // Setting the value through the model with the edit role acts like an edit in the grid, so
        // the tab recomputes its derived cells and results.
        model.setData(model.index(row - 1, column - 1), QString::fromUtf8(text), Qt::EditRole);
    }

    // gtest builds a new fixture object for each test, so every test starts from an empty dialog
    // and no messages.
    TfmStatistiques1var dialog;
    QStringList messages;
};

TEST_F(OneVariableDialog, ModalityPercentagesAndColours) {
    NonNumericTab& tab = dialog.NonNumerique();
    tab.SetColourChooser([](platform::Colour) { return platform::colours::Teal; });
    Type(tab.Grille(), 1, 1, "Vélo");
    Type(tab.Grille(), 2, 1, "1");
    Type(tab.Grille(), 1, 2, "Bus");
    Type(tab.Grille(), 2, 2, "3");
    // Counts 1 and 3 make 4, so the third column shows 25 % and 75 % with two decimals and a
    // decimal comma.
    EXPECT_EQ(tab.Grille().Table().Cell(3, 1), "25,00 %");
    EXPECT_EQ(tab.Grille().Table().Cell(3, 2), "75,00 %");
    bool handled = false;
    // A right click on the name cell of row 2 asks the injected chooser, which always answers
    // teal, and paints that cell.
    emit tab.Grille().cellRightClicked(1, 2, handled);
    EXPECT_EQ(tab.Grille().Table().Background(1, 2), platform::colours::Teal);
    document::Statistiques1Var record;
    dialog.Enregistrer(record);
    ASSERT_EQ(record.NonNumerique.Lignes.size(), 2u);
    // The record keeps text in Windows-1252, so é is stored as the byte E9.
    EXPECT_EQ(record.NonNumerique.Lignes[0].Modalite, "V\xE9lo");
    EXPECT_EQ(record.NonNumerique.Lignes[1].Couleur, platform::colours::Teal);
    // Row 1 was never recoloured, so it keeps the default colour for its row number.
    EXPECT_EQ(record.NonNumerique.Lignes[0].Couleur, document::CouleurModaliteParDefaut(1));
}

TEST_F(OneVariableDialog, DiscreteValuesCountOnceAndGiveTheirParameters) {
    DiscreteTab& tab = dialog.Discrete();
    for (int v = 1; v <= 4; ++v) Type(tab.Grille(), 1, v, std::to_string(v).c_str());
    // An empty count is filled with 1, so each typed value counts once.
    EXPECT_EQ(tab.Grille().Table().Cell(2, 3), "1");
    EXPECT_EQ(tab.Resultats().Text(0), QStringLiteral("4"));
    // Result 0 is the total and result 6 the median, halfway between 2 and 3.
    EXPECT_EQ(tab.Resultats().Text(6), QStringLiteral("2,5")); // median
    const QStringList lines = dialog.Calculs(false);
    EXPECT_EQ(lines[8], QString::fromUtf8("Médiane            :\t2,5"));
}

TEST_F(OneVariableDialog, DiscreteRowsLeftOutAreNamedAndLeftOutOfTheTotal) {
    struct Case {
        const char* value; // row 2, between 1 (count 3) and 4 (count 5)
        const char* count;
        const char* message;
    };
    // Each case spoils row 2 in another way; the tab must skip that row, keep the total at 3 + 5 =
    // 8 and name the row in its message.
    const Case cases[] = {
        {"abc", "2",
         "La valeur abc de la ligne 2 n'est pas un nombre : cette ligne n'est pas comptée."},
        {"2", "x",
         "L'effectif x de la ligne 2 n'est pas un nombre : cette ligne n'est pas comptée."},
        {"", "2", "La ligne 2 n'a pas de valeur : elle n'est pas comptée."},
        {"2", "", "La ligne 2 n'a pas d'effectif : elle n'est pas comptée."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A fresh tab per case, so no message or total carries over from the previous case.
        DiscreteTab tab;
        Type(tab.Grille(), 1, 1, "1");
        Type(tab.Grille(), 2, 1, "3");
        Type(tab.Grille(), 1, 3, "4");
        Type(tab.Grille(), 2, 3, "5");
        Type(tab.Grille(), 1, 2, c.value);
        Type(tab.Grille(), 2, 2, c.count);
        EXPECT_EQ(tab.Resultats().Text(0), QStringLiteral("8"));
        EXPECT_EQ(tab.Grille().FooterSum(2), 8);
        EXPECT_EQ(tab.Message(), QString::fromUtf8(c.message));
        Type(tab.Grille(), 1, 2, "2");
        Type(tab.Grille(), 2, 2, "2");
        // Once row 2 is valid, its count of 2 joins the total, giving 10, and the message clears.
        EXPECT_EQ(tab.Resultats().Text(0), QStringLiteral("10"));
        EXPECT_EQ(tab.Grille().FooterSum(2), 10);
        EXPECT_EQ(tab.Message(), QString());
    }
}

TEST_F(OneVariableDialog, ClassTotalStopsWhereTheClassesStop) {
    ClassesTab& tab = dialog.Classes();
    // Row 2 has no count, so the class total stops at row 1's 5 and row 3's 7 is left out, whereas
    // a bad discrete row is only skipped.
    for (const auto& [row, lower, upper, count] :
         {std::tuple(1, "0", "10", "5"), std::tuple(2, "10", "20", ""),
          std::tuple(3, "20", "30", "7")}) {
        Type(tab.Grille(), 1, row, lower);
        Type(tab.Grille(), 2, row, upper);
        Type(tab.Grille(), 3, row, count);
    }
    EXPECT_EQ(tab.Resultats().Text(0), QStringLiteral("5"));
    EXPECT_EQ(tab.Grille().FooterSum(3), 5);
}

TEST_F(OneVariableDialog, ClassCountsAreRoundedAndBoundsFollowTheRowAbove) {
    ClassesTab& tab = dialog.Classes();
    Type(tab.Grille(), 1, 1, "0");
    Type(tab.Grille(), 2, 1, "10");
    Type(tab.Grille(), 3, 1, "2,6");
    // A typed count of 2,6 is rounded to 3 in the cell itself.
    EXPECT_EQ(tab.Grille().Table().Cell(3, 1), "3");
    tab.FillBound(1, 2);
    // The lower bound of row 2 is taken from the upper bound above, 10.
    EXPECT_EQ(tab.Grille().Table().Cell(1, 2), "10");
    tab.FillBound(2, 2);
    // The upper bound of row 2 lands one class width on from 10, at 20.
    EXPECT_EQ(tab.Grille().Table().Cell(2, 2), "20");
    Type(tab.Grille(), 3, 2, "15");
    // 3 + 15 = 18.
    EXPECT_EQ(tab.Resultats().Text(0), QStringLiteral("18"));
}

TEST_F(OneVariableDialog, OkRefusesAnEmptyClassAndAShortHenryLine) {
    ClassesTab& tab = dialog.Classes();
    Type(tab.Grille(), 1, 1, "5");
    Type(tab.Grille(), 2, 1, "5");
    Type(tab.Grille(), 3, 1, "4");
    // A class from 5 to 5 is empty, so OK is refused with one message naming row 1.
    dialog.Valider();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("ligne 1")));
    Type(tab.Grille(), 2, 1, "10");
    // With the class now 5 to 10, the only fault left is the Henry line style with a single class.
    tab.ChoisirStyle(DroiteDeHenry);
    dialog.Valider();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], QString::fromUtf8("La droite de Henry demande au moins trois classes."));
}

TEST_F(OneVariableDialog, RecordRoundTrip) {
    document::Statistiques1Var record;
    record.Titre = "Notes";
    record.Police = "Courier New";
    // A blank row between filled ones must come back unchanged after a load and a save.
    record.ValeursIsolees.Lignes = {{"12", "3"}, {"", ""}, {"8", "1"}};
    record.ValeursIsolees.StyleGraphique = 2;
    record.Classes.Lignes = {{"0", "5", "2"}, {"5", "10", "6"}};
    record.Classes.StyleGraphique = 3;
    record.Classes.Decroissantes = true;
    record.Classes.Croissantes = false;
    record.Boites.Lignes = {{"1", "", "2", "3", "4", "", "6", "A"}};
    dialog.Charger(record);
    document::Statistiques1Var back;
    dialog.Enregistrer(back);
    EXPECT_EQ(back.Titre, record.Titre);
    EXPECT_EQ(back.Police, record.Police);
    EXPECT_EQ(back.ValeursIsolees, record.ValeursIsolees);
    EXPECT_EQ(back.Classes, record.Classes);
    EXPECT_EQ(back.Boites.Lignes, record.Boites.Lignes);
}

} // namespace
} // namespace plotane::statistics
