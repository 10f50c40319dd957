/*
 * Checks the page-layout functions against the default DrawingContext, a 360 dpi sheet of 210 ×
 * 297 mm. The cases cover the centred margins, the spin limits with their centimetre labels, and
 * the read-and-apply round trip that Cancel depends on.
 */
#include "plotane/document/printing/page_layout.h"

#include <gtest/gtest.h>

namespace plotane::document {
namespace {

TEST(PageLayout, CentringOnTheFallbackA4Sheet) {
    const frame::DrawingContext page; // 2976 x 4209 pixels at 360 dpi: 210 x 297 mm
    // 2976 px is 209.97 mm, and (209.97 − 180) / 2 = 14.98, which rounds to 15.
    EXPECT_EQ(MargeCentree(page.LargeurPhysiquePx, page.DpiPageX, 180), 15);
    MiseEnPage p{.LargeurMm = 180,
                 .HauteurMm = 97,
                 .CentrerHorizontalement = true,
                 .CentrerVerticalement = true};
    Centrer(p, page);
    EXPECT_EQ(p.MargeGaucheMm, 15);
    // 4209 px is 296.97 mm, and (296.97 − 97) / 2 = 99.98, which rounds to 100.
    EXPECT_EQ(p.MargeHauteMm, 100);
}

TEST(PageLayout, LimitsFollowThePrintableAreaAndTheMargins) {
    const frame::DrawingContext page; // printable 2880 x 4067, borders 48 and 42 pixels
    MiseEnPage p{.LargeurMm = 180, .HauteurMm = 130, .MargeGaucheMm = 15, .MargeHauteMm = 15};
    LimitesPage l = CalculerLimites(page, p);
    // 2880 px is 203.2 mm, and minus the 15 mm margin that leaves 188.2 mm, shown as 18,8 cm. For
    // the height, 4067 px is 286.95 mm, and minus 15 that gives 27,2 cm.
    EXPECT_EQ(l.texteLargeurMax, "( Largeur maximale : 18,8 cm )");
    EXPECT_EQ(l.texteHauteurMax, "( Hauteur maximale : 27,2 cm )");
    // 48 px is 3.39 mm, which truncates to 3 and, plus 1, gives 4. 42 px is 2.96 mm, which gives
    // 3.
    EXPECT_EQ(l.texteMargeGaucheMin, "( Minimum : 0,4 cm )");
    EXPECT_EQ(l.texteMargeHauteMin, "( Minimum : 0,3 cm )");
    EXPECT_EQ(l.largeurMaxMm, 188);
    EXPECT_EQ(l.margeGaucheMinMm, 4);
    EXPECT_EQ(l.margeGaucheMaxMm, 23); // 203.2 mm printable minus 180
    p.CentrerHorizontalement = true;
    l = CalculerLimites(page, p);
    // Once the width is centred, the margin is no longer subtracted, so the whole 203.2 mm is
    // allowed.
    EXPECT_EQ(l.texteLargeurMax, "( Largeur maximale : 20,3 cm )");
    EXPECT_EQ(l.largeurMaxMm, 203);
}

// The changed fields come from the drawing itself, from etat.repere and from etat, so the round
// trip covers all three places. The comparison uses the defaulted operator==.
TEST(PageLayout, ReadAndWrittenBackWholeForCancel) {
    Dessin dessin;
    const MiseEnPage avant = LireMiseEnPage(dessin);
    MiseEnPage change = avant;
    change.Portrait = false;
    change.LargeurMm = 250;
    change.CouleurFond = platform::colours::Yellow;
    change.CentrerVerticalement = true;
    AppliquerMiseEnPage(dessin, change);
    EXPECT_EQ(LireMiseEnPage(dessin), change);
    AppliquerMiseEnPage(dessin, avant);
    EXPECT_EQ(LireMiseEnPage(dessin), avant);
}

} // namespace
} // namespace plotane::document
