/*
 * Drives the TfmPreferences dialog and the TfmAutresParametres dialog through their public calls
 * and through child widgets found by object name. Charger and Valeurs check the round trip between
 * the file and the controls without showing anything. Editer runs the modal loop, which a
 * zero-delay timer closes with accept or reject. User messages go to a list instead of a message
 * box, so each refusal can be counted. A fake A4 printer at 254 dpi makes one pixel a tenth of a
 * millimetre, so every limit shown in the page labels can be worked out by hand.
 */
#include "plotane/document/preferences/load_preferences.h"
#include "plotane/document/preferences/other_settings_dialog.h"
#include "plotane/document/preferences/preferences_dialog.h"

#include "platform/testing/local_servers.h"

#include "plotane/frame/length_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <numbers>

namespace plotane::document {
namespace {

// Widgets need a Qt application object to exist before they are built; this keeps the platform's
// shared test application in the program.
[[maybe_unused]] const auto* const kApplication = platform::testing::kApplication<QApplication>;

// Each field moves away from its default, so a control that dropped or mixed up a value would
// break the equality checks.
Preferences Unusual() {
    Preferences p;
    p.Portrait = false;
    p.CentrerHorizontalement = true;
    p.StyleGrille = 5;
    p.LargeurMm = 150;
    p.DistanceAxeOyMm = 20;
    p.LongueurUniteXMm = 15;
    p.UniteY = std::numbers::pi / 2;
    p.FormatUnitesY = 2;
    p.OrigineAxeX = 2.5;
    p.TMinTexte = "-pi/2";
    p.TMinDefaut = -std::numbers::pi / 2;
    p.TMaxTexte = "3pi";
    p.TMaxDefaut = 3 * std::numbers::pi;
    p.CouleurCadre = 255;
    p.PoliceTextes = {.face = "Arial", .size = 14, .bold = true};
    p.TaillePointsArretMm = 0;
    p.EpaisseurNormales = 3;
    p.NomAxeOx = "t";
    p.DiametrePoints = 15;
    p.CouleurDroites = 0xFF0000;
    p.EpaisseurDroites = 2;
    p.StyleCourbesParametrees = 3;
    p.LongueurTirets = 45;
    p.TaillePetitsCarreaux = 10;
    return p;
}

class PreferencesDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Collects every sentence the dialog would show the user, so tests can assert how many
        // there were and what they said.
        dialog_.SetMessageSink([this](const QString& text) { messages_ << text; });
    }
    std::filesystem::path File() const {
        return folder_.filePath("Preferences_pln.txt").toStdString();
    }

    QTemporaryDir folder_;
    TfmPreferences dialog_;
    QStringList messages_;
};

TEST_F(PreferencesDialogTest, TheDialogShowsTheFileAndGivesItBackUnchanged) {
    ASSERT_EQ(SavePreferences(File(), Unusual()), "");
    dialog_.Charger(File());
    EXPECT_EQ(dialog_.Valeurs(), Unusual());
    // T minimum goes back to the field as the typed expression, not as its computed value.
    EXPECT_EQ(dialog_.findChild<QLineEdit*>("edTMin")->text(), QStringLiteral("-pi/2"));
    EXPECT_TRUE(messages_.isEmpty());

    // Reloading from a missing file must reset every control, not keep the previous file's values.
    dialog_.Charger(folder_.filePath("absent.txt").toStdString());
    EXPECT_EQ(dialog_.Valeurs(), Preferences{});
}

TEST_F(PreferencesDialogTest, OkWritesTheFileAndCancelLeavesIt) {
    ASSERT_EQ(SavePreferences(File(), Unusual()), "");
    // A zero-delay timer fires only once Editer has entered the dialog's event loop, so the edit
    // and the accept happen while the dialog is shown.
    QTimer::singleShot(0, &dialog_, [this] {
        dialog_.findChild<QLineEdit*>("edNomAxeOx")->setText(QStringLiteral("temps"));
        dialog_.accept();
    });
    EXPECT_TRUE(dialog_.Editer(File()));
    Preferences expected = Unusual();
    expected.NomAxeOx = "temps";
    EXPECT_EQ(ReadPreferencesIntoDialog(File()).values, expected);

    // Cancel after an edit must leave the file exactly as the OK above wrote it.
    QTimer::singleShot(0, &dialog_, [this] {
        dialog_.findChild<QLineEdit*>("edNomAxeOx")->setText(QStringLiteral("autre"));
        dialog_.reject();
    });
    EXPECT_FALSE(dialog_.Editer(File()));
    EXPECT_EQ(ReadPreferencesIntoDialog(File()).values, expected);
}

TEST_F(PreferencesDialogTest, AWrongConstantIsRefusedAndTheStoredValueComesBack) {
    // This file was never written, so the dialog starts from the built-in values and the origin
    // field shows 0.
    dialog_.Charger(File());
    QLineEdit* origin = dialog_.findChild<QLineEdit*>("edOrigineAxeX");
    origin->setText(QStringLiteral("(2"));
    // The check runs on editingFinished, the same signal a user triggers by leaving the field.
    emit origin->editingFinished();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], QStringLiteral("La constante (2 n'est pas correcte"));
    // The refused text is replaced by the last accepted value, so the field never keeps a constant
    // it cannot evaluate.
    EXPECT_EQ(origin->text(), QStringLiteral("0"));
    origin->setText(QStringLiteral("pi/4"));
    emit origin->editingFinished();
    EXPECT_EQ(dialog_.Valeurs().OrigineAxeX, std::numbers::pi / 4);
    // An accepted constant also refreshes the information labels.
    EXPECT_TRUE(dialog_.findChild<QLabel*>("lbXMinimum")->text().startsWith("X minimum : "));
}

TEST_F(PreferencesDialogTest, DefaultValuesKeepTheLineWidthsAndCurveFormats) {
    ASSERT_EQ(SavePreferences(File(), Unusual()), "");
    dialog_.Charger(File());
    // The defaults button resets the page, the fonts and the stop-point size (0 back to 0.3), but
    // the line widths and curve formats from Unusual stay.
    dialog_.btValeursParDefautClick();
    const Preferences p = dialog_.Valeurs();
    EXPECT_EQ(p.LargeurMm, 180);
    EXPECT_EQ(p.TaillePointsArretMm, 0.3);
    EXPECT_EQ(p.PoliceTextes.face, "Times New Roman");
    EXPECT_EQ(p.PoliceTextes.size, 12);
    EXPECT_EQ(p.EpaisseurNormales, 3);
    EXPECT_EQ(p.CouleurDroites, 0xFF0000U);
    EXPECT_EQ(p.StyleCourbesParametrees, 3);
}

// An A4 sheet at 254 dpi, so that a pixel is a tenth of a millimetre:
// 5 mm and 4 mm unprintable borders, 200 x 287 mm printable.
std::optional<platform::PrinterPageMetrics> A4Printer(bool portrait) {
    platform::PrinterPageMetrics page{.dpiX = 254,
                                      .dpiY = 254,
                                      .printableWidth = 2000,
                                      .printableHeight = 2870,
                                      .physicalWidth = 2100,
                                      .physicalHeight = 2970,
                                      .offsetX = 50,
                                      .offsetY = 40};
    // Landscape swaps every width/height and x/y pair, so the printable area becomes 287 x 200 mm.
    if (!portrait) {
        std::swap(page.printableWidth, page.printableHeight);
        std::swap(page.physicalWidth, page.physicalHeight);
        std::swap(page.offsetX, page.offsetY);
    }
    return page;
}

TEST_F(PreferencesDialogTest, SizesAndMarginsKeepTheDrawingOnThePage) {
    dialog_.SetPrinterQuery(A4Printer);
    // The file is absent, so the page values start from the built-ins and the labels reflect the
    // fake printer.
    dialog_.Charger(File());
    const auto label = [this](const char* name) {
        return dialog_.findChild<QLabel*>(name)->text();
    };
    const auto type = [this](const char* name, const QString& text) {
        // LengthEdit wraps a line edit; text is typed into it in centimetres, and the check runs
        // on editingFinished.
        QLineEdit* field = dialog_.findChild<frame::LengthEdit*>(name)->Field();
        field->setText(text);
        emit field->editingFinished();
    };
    EXPECT_EQ(label("lbLargeurMax"), QStringLiteral("( Largeur maximale : 18,5 cm )"));
    EXPECT_EQ(label("lbHauteurMax"), QStringLiteral("( Hauteur maximale : 27,2 cm )"));
    // A 5 mm unprintable border shows as a 0,6 cm minimum and a 4 mm border as 0,5 cm.
    EXPECT_EQ(label("lbMargeGaucheMin"), QStringLiteral("( Minimum : 0,6 cm )"));
    EXPECT_EQ(label("lbMargeHauteMin"), QStringLiteral("( Minimum : 0,5 cm )"));

    // A margin leaves room for the drawing, a drawing for its margin.
    type("udMargeGauche", QStringLiteral("2.5"));
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 20); // 200 - 180
    type("udLargeur", QStringLiteral("15"));
    type("udMargeGauche", QStringLiteral("2.5"));
    // Width 150 leaves room for a 25 mm margin; the maximum width then becomes 200 - 25 = 175 mm.
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 25);
    EXPECT_EQ(label("lbLargeurMax"), QStringLiteral("( Largeur maximale : 17,5 cm )"));
    type("udLargeur", QStringLiteral("30"));
    // 300 mm typed is cut to 175 mm, the most that fits beside the 25 mm margin.
    EXPECT_EQ(dialog_.Valeurs().LargeurMm, 175); // no further than the printable edge
    type("udMargeGauche", QStringLiteral("0,2"));
    // 2 mm typed is raised to the 6 mm minimum shown in the margin label.
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 6); // clear of the unprintable border

    // Centred, the margin follows the width and cannot be typed.
    dialog_.findChild<QCheckBox*>("cbCentrerH")->setChecked(true);
    EXPECT_FALSE(dialog_.findChild<frame::LengthEdit*>("udMargeGauche")->isEnabled());
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 18); // (210 - 175) / 2, rounded
    EXPECT_EQ(label("lbLargeurMax"), QStringLiteral("( Largeur maximale : 20,0 cm )"));
    type("udLargeur", QStringLiteral("15"));
    // Narrowing to 150 mm recentres the margin to (210 - 150) / 2 = 30 mm.
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 30);

    // A landscape page is asked for when the orientation changes.
    const QList<QRadioButton*> radios = dialog_.findChildren<QRadioButton*>();
    // The radio is found by its caption, because the orientation buttons have no object names.
    const auto paysage = std::find_if(radios.begin(), radios.end(), [](QRadioButton* radio) {
        return radio->text() == QStringLiteral("Paysage");
    });
    ASSERT_NE(paysage, radios.end());
    (*paysage)->setChecked(true);
    EXPECT_EQ(label("lbLargeurMax"), QStringLiteral("( Largeur maximale : 28,7 cm )"));
    EXPECT_EQ(dialog_.Valeurs().MargeGaucheMm, 74); // (297 - 150) / 2, rounded
    type("udLargeur", QStringLiteral("25"));
    // 250 mm fits on the 287 mm landscape printable width, so it is kept.
    EXPECT_EQ(dialog_.Valeurs().LargeurMm, 250);
}

// Cancel must leave the state at its defaults; OK copies the panel's values into both the trace
// options and the frame settings.
TEST(AutresParametres, OkChangesTheRunsOptionsAndCancelDoesNot) {
    frame::DocumentState etat;
    TfmAutresParametres dialog;
    AutresParametres changed = AutresParametresDe(etat);
    changed.TaillePointsArretMm = 0.9;
    changed.EpaisseurTangentes = 3;
    changed.DiametrePoints = 5;
    changed.LongueurTirets = 33;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Panneau().Afficher(changed);
        dialog.reject();
    });
    EXPECT_FALSE(dialog.Editer(etat));
    EXPECT_EQ(AutresParametresDe(etat), AutresParametresDe(frame::DocumentState{}));
    QTimer::singleShot(0, &dialog, [&] {
        dialog.Panneau().Afficher(changed);
        dialog.accept();
    });
    EXPECT_TRUE(dialog.Editer(etat));
    EXPECT_EQ(AutresParametresDe(etat), changed);
    EXPECT_EQ(etat.optionsTrace.TaillePointsArretMm, 0.9);
    EXPECT_EQ(etat.repere.LongueurTirets, 33);
}

} // namespace
} // namespace plotane::document
