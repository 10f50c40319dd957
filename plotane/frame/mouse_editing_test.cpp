/*
 * Drives the frame's mouse editing on a 96-dpi screen at 100 %, with test points placed in
 * millimetres from the area's corner. It checks which handle a press finds, what a release does to
 * the layout and unit lengths, when edge feedback is drawn, and how a selected rectangle becomes
 * the drawing area.
 */
#include "plotane/frame/document_state.h"
#include "plotane/frame/mouse_editing.h"

#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

// The default frame on the screen at 100 %, 96 dpi, fallback page.
DocumentState Ecran(const Repere& repere = {}) {
    DocumentState state;
    state.repere = repere;
    state.context.Cible = CibleDessin::Ecran;
    state.context.DpiEcranX = 96;
    state.context.DpiEcranY = 96;
    // Prepared after the repere, target and dpi are in place, so the frame it builds reflects
    // them.
    PrepareFrame(state);
    return state;
}

// The screen pixel of a point given in millimetres from the area's top-left corner.
platform::Point AuMm(const FrameMapping& map, double xMm, double yMm) {
    // Uses the same AreaMmToPixel path as PoigneesDuRepere, so handles and test points round alike
    // and the pixel offsets in the tables are exact.
    return {map.AreaMmToPixelX(xMm), map.AreaMmToPixelY(yMm)};
}

struct ZoneCase {
    const char* name;
    double xMm;
    double yMm;
    int dx; // pixels added after the millimetres
    int dy;
    std::optional<ModeSouris> zone;
};

class ZoneTable : public ::testing::TestWithParam<ZoneCase> {};

// Default frame: origin 90 mm right and 65 mm down, units of 10 mm, area 180 x 130.
TEST_P(ZoneTable, FindsTheHandleUnderTheMouse) {
    const ZoneCase& c = GetParam();
    const DocumentState state = Ecran();
    const FrameMapping map = state.Mapping();
    // The pixel offsets are added after the millimetres are rounded, so each case probes the reach
    // of kPrise to the exact pixel.
    platform::Point point = AuMm(map, c.xMm, c.yMm);
    point.x += c.dx;
    point.y += c.dy;
    EXPECT_EQ(ZoneDuRepere(PoigneesDuRepere(state.repere, map), point), c.zone) << c.name;
}

// "too far from origin" sums to 3 + 2 = 5 pixels and misses. The right edge hits at +4 and misses
// at +5, since the reach is compared with <=.
INSTANTIATE_TEST_SUITE_P(
    DefaultFrame, ZoneTable,
    ::testing::Values(ZoneCase{"origin", 90, 65, 0, 0, ModeSouris::Axes},
                      ZoneCase{"near origin", 90, 65, 2, -2, ModeSouris::Axes},
                      ZoneCase{"too far from origin", 90, 65, 3, 2, std::nullopt},
                      ZoneCase{"x unit", 100, 65, 1, 0, ModeSouris::UniteX},
                      ZoneCase{"y unit", 90, 55, 0, -4, ModeSouris::UniteY},
                      ZoneCase{"right edge", 180, 30, 4, 0, ModeSouris::BordDroit},
                      ZoneCase{"left edge", 0, 30, -4, 0, ModeSouris::BordGauche},
                      ZoneCase{"top edge", 40, 0, 0, 3, ModeSouris::BordHaut},
                      ZoneCase{"bottom edge", 40, 130, 0, -3, ModeSouris::BordBas},
                      ZoneCase{"inside", 40, 30, 0, 0, std::nullopt},
                      ZoneCase{"beyond the right edge", 180, 30, 5, 0, std::nullopt}));

// Both handles sit at 180 mm on the origin's row. ZoneDuRepere tries the unit graduations before
// the edges, so the unit wins.
TEST(ZoneDuRepere, TheUnitGraduationWinsOverAnEdgeItTouches) {
    Repere repere;
    repere.LongueurUniteXMm = 90; // the first graduation lies on the right edge
    const DocumentState state = Ecran(repere);
    const FrameMapping map = state.Mapping();
    EXPECT_EQ(ZoneDuRepere(PoigneesDuRepere(state.repere, map), AuMm(map, 180, 65)),
              ModeSouris::UniteX);
}

struct DragCase {
    const char* name;
    ModeSouris mode;
    double xMm; // where the mouse is released, from the area's corner
    double yMm;
    Repere attendu; // fields compared: layout and unit lengths
};

// Builds a default Repere changed by one function, so each expected frame states only what the
// drag alters; the comma expressions set several fields in one statement.
Repere Avec(void (*change)(Repere&)) {
    Repere r;
    change(r);
    return r;
}

class DragTable : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTable, EndsTheDragInTheFrame) {
    const DragCase& c = GetParam();
    DocumentState state = Ecran();
    const FrameMapping map = state.Mapping();
    TerminerGlisser(state.repere, map, c.mode, AuMm(map, c.xMm, c.yMm));
    const Repere& r = state.repere;
    const Repere& e = c.attendu;
    // Only the layout and the two linear unit lengths are compared, so other fields of Repere may
    // differ freely.
    EXPECT_EQ(CadrageDe(r), CadrageDe(e)) << c.name;
    EXPECT_EQ(r.LongueurUniteXMm, e.LongueurUniteXMm) << c.name;
    EXPECT_EQ(r.LongueurUniteYMm, e.LongueurUniteYMm) << c.name;
}

// Traces: axes dragged to 250, −20 mm clamp to 180 and 0. A unit released 23 mm right of the
// origin snaps to 25 on the grid. A unit 0.4 mm from the origin rounds to 0 and is raised to 1. A
// right edge dragged to −40 mm stays at 20.
INSTANTIATE_TEST_SUITE_P(
    DefaultFrame, DragTable,
    ::testing::Values(
        DragCase{"axes moved", ModeSouris::Axes, 30, 40,
                 Avec([](Repere& r) { r.DistanceAxeOyMm = 30, r.DistanceAxeOxMm = 40; })},
        DragCase{"axes dragged off the area stay on its border", ModeSouris::Axes, 250, -20,
                 Avec([](Repere& r) { r.DistanceAxeOyMm = 180, r.DistanceAxeOxMm = 0; })},
        DragCase{"x unit on the grid", ModeSouris::UniteX, 90 + 23, 65,
                 Avec([](Repere& r) { r.LongueurUniteXMm = 25; })},
        DragCase{"y unit upwards", ModeSouris::UniteY, 90, 65 - 20,
                 Avec([](Repere& r) { r.LongueurUniteYMm = 20; })},
        DragCase{"x unit to the wrong side keeps its length", ModeSouris::UniteX, 60, 65, Repere{}},
        DragCase{"y unit below the origin keeps its length", ModeSouris::UniteY, 90, 80, Repere{}},
        DragCase{"x unit next to the origin is at least 1 mm", ModeSouris::UniteX, 90.4, 65,
                 Avec([](Repere& r) { r.LongueurUniteXMm = 1; })},
        DragCase{"right edge", ModeSouris::BordDroit, 150, 30,
                 Avec([](Repere& r) { r.LargeurMm = 150; })},
        DragCase{"right edge over the left one keeps 20 mm", ModeSouris::BordDroit, -40, 30,
                 Avec([](Repere& r) { r.LargeurMm = 20; })},
        DragCase{"bottom edge", ModeSouris::BordBas, 30, 100,
                 Avec([](Repere& r) { r.HauteurMm = 100; })},
        DragCase{"left edge: the axes keep their place on the page", ModeSouris::BordGauche, 30, 30,
                 Avec([](Repere& r) {
                     r.MargeGaucheMm = 45, r.LargeurMm = 150, r.DistanceAxeOyMm = 60;
                 })},
        DragCase{"left edge beyond the right keeps 20 mm", ModeSouris::BordGauche, 200, 30,
                 Avec([](Repere& r) {
                     r.MargeGaucheMm = 175, r.LargeurMm = 20, r.DistanceAxeOyMm = 0;
                 })},
        DragCase{"left edge outwards stops at the page margin", ModeSouris::BordGauche, -30, 30,
                 Avec([](Repere& r) {
                     r.MargeGaucheMm = 0, r.LargeurMm = 195, r.DistanceAxeOyMm = 105;
                 })},
        DragCase{"top edge", ModeSouris::BordHaut, 30, 25, Avec([](Repere& r) {
                     r.MargeHauteMm = 40, r.HauteurMm = 105, r.DistanceAxeOxMm = 40;
                 })}));

TEST(TerminerGlisser, WithoutTheGridTheUnitTakesTheMillimetre) {
    Repere repere;
    repere.GraduationsSurGrille = false;
    DocumentState state = Ecran(repere);
    const FrameMapping map = state.Mapping();
    // With the grid off, the 23 mm drag keeps 23 instead of snapping to 25.
    EXPECT_TRUE(TerminerGlisser(state.repere, map, ModeSouris::UniteX, AuMm(map, 90 + 23, 65)));
    EXPECT_EQ(state.repere.LongueurUniteXMm, 23);
}

TEST(TerminerGlisser, ALogarithmicUnitStretchesTheDecadeOffTheGrid) {
    Repere repere;
    repere.EchelleLogX = true;
    repere.OrigineAxeX = 1;
    DocumentState state = Ecran(repere);
    const FrameMapping map = state.Mapping();
    ASSERT_TRUE(map.LogarithmicX());
    const PoigneesRepere poignees = PoigneesDuRepere(state.repere, map);
    EXPECT_EQ(poignees.uniteX, AuMm(map, 90 + 50, 65)); // one decade of 50 mm
    EXPECT_EQ(ZoneDuRepere(poignees, poignees.uniteX), ModeSouris::UniteX);
    // Dragging the decade handle to 33 mm changes only the module length; the linear unit of 10 mm
    // is untouched.
    TerminerGlisser(state.repere, map, ModeSouris::UniteX, AuMm(map, 90 + 33, 65));
    EXPECT_EQ(state.repere.LongueurModuleXMm, 33);
    EXPECT_EQ(state.repere.LongueurUniteXMm, 10);
}

TEST(TerminerGlisser, WorksAtAnyZoom) {
    Repere repere;
    repere.Zoom = 200;
    DocumentState state = Ecran(repere);
    const FrameMapping map = state.Mapping();
    // At 200 % each millimetre covers twice the pixels, and PixelsToMm divides by the zoom, so the
    // same 30 and 40 mm come back.
    TerminerGlisser(state.repere, map, ModeSouris::Axes, AuMm(map, 30, 40));
    EXPECT_EQ(state.repere.DistanceAxeOyMm, 30);
    EXPECT_EQ(state.repere.DistanceAxeOxMm, 40);
}

TEST(BordVisible, OnlyOnThePageAndBeyondTheAxis) {
    const DocumentState state = Ecran();
    const FrameMapping map = state.Mapping();
    const PoigneesRepere p = PoigneesDuRepere(state.repere, map);
    // Page rectangle in screen pixels. The point {−3, 50} lies left of its left edge, so the
    // left-edge feedback is hidden there.
    const platform::Rect page{0, 0, 800, 1100};
    EXPECT_TRUE(BordVisible(p, ModeSouris::BordDroit, AuMm(map, 120, 30), page));
    // 60 mm is left of the origin at 90 mm, so the right edge is hidden there. The same point, 30
    // mm down, is above the origin at 65 mm, so the top edge shows.
    EXPECT_FALSE(BordVisible(p, ModeSouris::BordDroit, AuMm(map, 60, 30), page));
    EXPECT_TRUE(BordVisible(p, ModeSouris::BordHaut, AuMm(map, 60, 30), page));
    EXPECT_FALSE(BordVisible(p, ModeSouris::BordGauche, {-3, 50}, page));
}

TEST(CadrerSurRectangle, TheWholeAreaKeepsTheLayout) {
    DocumentState state = Ecran();
    const FrameMapping map = state.Mapping();
    const PoigneesRepere p = PoigneesDuRepere(state.repere, map);
    // A rectangle exactly on the handles comes back, after the one-pixel insets and rounding, to
    // the default layout.
    CadrerSurRectangle(state.repere, map, {p.gauche, p.haut, p.droite, p.bas});
    EXPECT_EQ(CadrageDe(state.repere), CadrageDe(Repere{}));
}

TEST(CadrerSurRectangle, ASelectionBecomesTheAreaWithTheAxesInPlace) {
    DocumentState state = Ecran();
    const FrameMapping map = state.Mapping();
    const platform::Point a = AuMm(map, 20, 10);
    const platform::Point b = AuMm(map, 80, 50);
    // Corners given in the other order.
    CadrerSurRectangle(state.repere, map, {b.x, b.y, a.x, a.y});
    // Corners at 20, 10 and 80, 50 mm give width 60 and height 40, margins 15 + 20 and 15 + 10,
    // and axes at 65 − 10 = 55 and 90 − 20 = 70 mm.
    EXPECT_EQ(CadrageDe(state.repere), (CadrageRepere{60, 40, 35, 25, 55, 70}));
}

} // namespace
} // namespace plotane::frame
