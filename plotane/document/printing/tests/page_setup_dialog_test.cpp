/*
 * Drives TfmMiseEnPage on a default drawing without running exec. SetUp calls Charger, and each
 * test types into the length fields, ticks boxes or calls Restaurer, then checks what the drawing
 * holds. The page callback counts how often the page is re-read and turns the fallback sheet to
 * match the drawing's orientation.
 */
#include "plotane/document/printing/page_setup_dialog.h"

#include "platform/testing/test_application.h"
#include "plotane/frame/length_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace plotane::document {
namespace {

class PageSetupDialog : public ::testing::Test {
protected:
    // Widgets need an application object before any of them is created.
    static void SetUpTestSuite() { platform::testing::EnsureTestApplication(); }
    void SetUp() override {
        // The callback swaps the printable and physical width and height of the default portrait
        // context when the drawing is in landscape. The offsets and dpi are left unchanged.
        dialog.Charger(dessin, [this] {
            ++relectures;
            // A landscape sheet: the fallback page turned.
            frame::DrawingContext& c = dessin.etat.context;
            const frame::DrawingContext portrait;
            const bool paysage = !dessin.Portrait;
            c.LargeurPagePx = paysage ? portrait.HauteurPagePx : portrait.LargeurPagePx;
            c.HauteurPagePx = paysage ? portrait.LargeurPagePx : portrait.HauteurPagePx;
            c.LargeurPhysiquePx = paysage ? portrait.HauteurPhysiquePx : portrait.LargeurPhysiquePx;
            c.HauteurPhysiquePx = paysage ? portrait.LargeurPhysiquePx : portrait.HauteurPhysiquePx;
        });
    }

    // Sets the text and then emits editingFinished, as when the user leaves the field, so the edit
    // takes the new text.
    static void Taper(frame::LengthEdit& edit, const QString& texte) {
        edit.Field()->setText(texte);
        emit edit.Field()->editingFinished();
    }

    Dessin dessin;
    TfmMiseEnPage dialog;
    int relectures = 0;
};

TEST_F(PageSetupDialog, LengthsAreTypedInCentimetres) {
    Taper(dialog.Largeur(), QStringLiteral("12,5 cm"));
    EXPECT_EQ(dessin.etat.repere.LargeurMm, 125);
    EXPECT_EQ(dialog.Largeur().Field()->text(), QStringLiteral("12,5 cm"));
    // A dot is accepted as well as the decimal comma, and a value without a unit is read as
    // centimetres.
    Taper(dialog.MargeHaute(), QStringLiteral("3.2"));
    EXPECT_EQ(dessin.etat.repere.MargeHauteMm, 32);
    // Too wide for the page: held at what the page allows.
    Taper(dialog.Largeur(), QStringLiteral("25"));
    // The portrait page allows at most 203.2 − 15 = 188.2 mm, so a width of 25 cm is held at 188.
    EXPECT_EQ(dessin.etat.repere.LargeurMm, 188);
}

TEST_F(PageSetupDialog, CentringComputesTheMarginAndLocksIt) {
    Taper(dialog.Largeur(), QStringLiteral("18"));
    dialog.CentrerHorizontalement().setChecked(true);
    // (209.97 − 180) / 2 rounds to 15, and the margin spin is then locked.
    EXPECT_EQ(dessin.etat.repere.MargeGaucheMm, 15);
    EXPECT_FALSE(dialog.MargeGauche().isEnabled());
    EXPECT_EQ(dialog.LargeurMaximale().text(), QStringLiteral("( Largeur maximale : 20,3 cm )"));
    Taper(dialog.Largeur(), QStringLiteral("10"));
    // Narrowing the width re-centres the margin: (209.97 − 100) / 2 = 54.98, which rounds to 55.
    EXPECT_EQ(dessin.etat.repere.MargeGaucheMm, 55);
    dialog.CentrerHorizontalement().setChecked(false);
    EXPECT_TRUE(dialog.MargeGauche().isEnabled());
}

TEST_F(PageSetupDialog, CancelAfterTurningThePagePutsEverythingBack) {
    const MiseEnPage avant = LireMiseEnPage(dessin);
    // Ticking landscape goes through OrientationChange, so the page is re-read once.
    dialog.Paysage().setChecked(true);
    EXPECT_FALSE(dessin.Portrait);
    EXPECT_EQ(relectures, 1);
    Taper(dialog.Largeur(), QStringLiteral("26"));
    // On the turned sheet, 4067 px is 286.95 mm of printable width. Minus the 15 mm margin, that
    // allows 271 mm.
    EXPECT_EQ(dessin.etat.repere.LargeurMm, 260); // the landscape page is wide enough
    dialog.CentrerVerticalement().setChecked(true);
    dialog.Restaurer();
    EXPECT_EQ(LireMiseEnPage(dessin), avant);
    // Restaurer finds the orientation changed, so it re-reads the page a second time.
    EXPECT_EQ(relectures, 2); // the portrait page is read again
}

TEST_F(PageSetupDialog, TheBackgroundComesFromAColourDialogWithItsTitle) {
    QString titre;
    // Replaces the system colour dialog, so the click returns a colour without any user action.
    dialog.SetChoixCouleur([&titre](platform::Colour, const QString& t) {
        titre = t;
        return std::optional<platform::Colour>(platform::colours::Aqua);
    });
    dialog.findChild<QPushButton*>(QStringLiteral("pnCouleurFond"))->click();
    EXPECT_EQ(titre, QStringLiteral("Sélection d'une couleur pour l'arrière-plan du dessin"));
    EXPECT_EQ(dessin.etat.repere.CouleurFond, platform::colours::Aqua);
}

} // namespace
} // namespace plotane::document
