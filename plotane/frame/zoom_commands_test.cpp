/*
 * Tests the 5 mm unit steps on linear and logarithmic axes, the zoom items and the zoom on a
 * selection. Ecran builds a 96 dpi screen state from a frame and prepares it; Monde turns a world
 * rectangle into the pixel selection that state's mapping would produce, so selections can be
 * written in world units.
 */
#include "plotane/frame/document_state.h"
#include "plotane/frame/zoom_commands.h"

#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

TEST(AugmenterUnites, GrowsBothUnitsByHalfACentimetre) {
    Repere r;
    AugmenterUnites(r);
    EXPECT_EQ(r.LongueurUniteXMm, 15);
    EXPECT_EQ(r.LongueurUniteYMm, 15);
    EXPECT_EQ(r.UniteX, 1);
}

// Only x lacks room, yet y switches too, since the linear axes grow or switch together.
TEST(AugmenterUnites, AUnitTouchingTheEdgeSwitchesToATenTimesSmallerUnit) {
    Repere r;
    r.LongueurUniteXMm = 85; // 180 - 90 - 5: no room left on the right
    r.UniteX = 2;
    r.UniteY = 1;
    AugmenterUnites(r);
    EXPECT_EQ(r.LongueurUniteXMm, 5);
    EXPECT_EQ(r.LongueurUniteYMm, 5);
    EXPECT_DOUBLE_EQ(r.UniteX, 0.2);
    EXPECT_DOUBLE_EQ(r.UniteY, 0.1);
}

// 10 mm is not under 10, so the first call only shrinks to 5 mm; the second finds 5 under 10 and
// jumps to ten 5 mm squares.
TEST(DiminuerUnites, ShrinksThenSwitchesToATenTimesLargerUnit) {
    Repere r;
    DiminuerUnites(r);
    EXPECT_EQ(r.LongueurUniteXMm, 5);
    EXPECT_EQ(r.UniteX, 1);
    DiminuerUnites(r);
    EXPECT_EQ(r.LongueurUniteXMm, 50); // ten small squares
    EXPECT_EQ(r.LongueurUniteYMm, 50);
    EXPECT_EQ(r.UniteX, 10);
    EXPECT_EQ(r.UniteY, 10);
}

// Ten 20 mm squares would be 200 mm; Unite caps them at 100.
TEST(DiminuerUnites, TenLargeSquaresStayWithinTheLongestUnit) {
    Repere r;
    r.TaillePetitsCarreaux = 20;
    r.LongueurUniteXMm = 5;
    DiminuerUnites(r);
    EXPECT_EQ(r.LongueurUniteXMm, 100);
}

// Trace: 80 mm is under the 85 mm room and grows to 85; the next call finds no room and wraps to
// 25 mm at origin 10; DiminuerUnites finds 25 under 26 and undoes it.
TEST(UnitSteps, ALogarithmicAxisChangesItsDecade) {
    Repere r;
    r.EchelleLogX = true;
    r.OrigineAxeX = 1;
    r.LongueurModuleXMm = 80; // below 180 - 90 - 5
    AugmenterUnites(r);
    EXPECT_EQ(r.LongueurModuleXMm, 85);
    EXPECT_EQ(r.LongueurUniteYMm, 15); // the linear y axis grows as usual
    AugmenterUnites(r);
    EXPECT_EQ(r.LongueurModuleXMm, 25);
    EXPECT_EQ(r.OrigineAxeX, 10);
    DiminuerUnites(r);
    EXPECT_EQ(r.LongueurModuleXMm, 85);
    EXPECT_EQ(r.OrigineAxeX, 1);
}

// 200 and 25 are the last and first items, so stepping past them returns them unchanged.
TEST(ZoomVoisin, StepsThroughTheEightItemsAndStopsAtTheEnds) {
    EXPECT_EQ(ZoomVoisin(100, 1), 125);
    EXPECT_EQ(ZoomVoisin(100, -1), 75);
    EXPECT_EQ(ZoomVoisin(200, 1), 200);
    EXPECT_EQ(ZoomVoisin(25, -1), 25);
}

DocumentState Ecran(const Repere& repere = {}) {
    DocumentState state;
    state.repere = repere;
    state.context.Cible = CibleDessin::Ecran;
    state.context.DpiEcranX = 96;
    state.context.DpiEcranY = 96;
    // PrepareFrame is called here, and again after each zoom, so the window and mapping the tests
    // read follow the current frame.
    PrepareFrame(state);
    return state;
}

platform::Rect Monde(const FrameMapping& map, double x1, double y1, double x2, double y2) {
    return {map.WorldToPixelX(x1), map.WorldToPixelY(y1), map.WorldToPixelX(x2),
            map.WorldToPixelY(y2)};
}

// 30 and 25 mm are whole 5 mm squares, so grid snapping leaves them, and the centred selection
// keeps the axes near mid-paper.
TEST(ZoomerSurSelection, TheSelectionFillsTheAreaAndASecondZoomRestores) {
    DocumentState state = Ecran();
    std::optional<ZoomPrecedent> precedent;
    const Repere avant = state.repere;
    ASSERT_TRUE(ZoomerSurSelection(state.repere, state.Mapping(),
                                   Monde(state.Mapping(), -3, 2.6, 3, -2.6), precedent));
    EXPECT_EQ(state.repere.LongueurUniteXMm, 30); // 18 units over 6
    EXPECT_EQ(state.repere.LongueurUniteYMm, 25); // 13 units over 5.2
    EXPECT_NEAR(state.repere.DistanceAxeOyMm, 90, 1);
    EXPECT_NEAR(state.repere.DistanceAxeOxMm, 65, 1);
    PrepareFrame(state);
    EXPECT_NEAR(state.fenetre.Xmin, -3, 0.02);
    EXPECT_NEAR(state.fenetre.Xmax, 3, 0.02);

    // Right after a zoom there is no selection: the frame of before comes back.
    ASSERT_TRUE(ZoomerSurSelection(state.repere, state.Mapping(), std::nullopt, precedent));
    EXPECT_EQ(state.repere, avant);
    EXPECT_FALSE(ZoomerSurSelection(state.repere, state.Mapping(), std::nullopt, precedent));
}

// Snapping is off so the unit lengths come straight from the rounded ratios and the window lands
// within 0.1 of the selection.
TEST(ZoomerSurSelection, AnOffCentreSelectionMovesTheAxes) {
    Repere repere;
    repere.GraduationsSurGrille = false;
    DocumentState state = Ecran(repere);
    std::optional<ZoomPrecedent> precedent;
    ZoomerSurSelection(state.repere, state.Mapping(), Monde(state.Mapping(), 2, 5, 8, 1.75),
                       precedent);
    PrepareFrame(state);
    EXPECT_NEAR(state.fenetre.Xmin, 2, 0.1);
    EXPECT_NEAR(state.fenetre.Xmax, 8, 0.1);
    EXPECT_NEAR(state.fenetre.Ymin, 1.75, 0.1);
    EXPECT_NEAR(state.fenetre.Ymax, 5, 0.1);
    EXPECT_LT(state.repere.DistanceAxeOyMm, 0); // the y axis is left of the new area
}

// A zero-width selection is treated as empty, and with nothing kept the call returns false and the
// frame stays the default.
TEST(ZoomerSurSelection, AFlatSelectionWithNothingKeptChangesNothing) {
    DocumentState state = Ecran();
    std::optional<ZoomPrecedent> precedent;
    EXPECT_FALSE(ZoomerSurSelection(state.repere, state.Mapping(), platform::Rect{10, 10, 10, 40},
                                    precedent));
    EXPECT_EQ(state.repere, Repere{});
}

} // namespace
} // namespace plotane::frame
