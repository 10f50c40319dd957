/*
 * Tests of the frame state: resetting the frame while keeping the point font, the default trace
 * options, the world window that ComputeWindow derives for linear and logarithmic axes (including
 * origins a logarithmic axis cannot use), the font size table per drawing target and zoom, the
 * printer metrics with their A4 fallback, and the side of the on-screen image. The expectations
 * are worked out from the default frame: 180 mm wide with the y axis 90 mm from the left, 130 mm
 * high with the x axis 65 mm from the top, and 10 mm per unit.
 */
#include "plotane/frame/document_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotane::frame {
namespace {

// Frame, trace and text fields are all moved away from what the reset gives, so each expectation
// below proves the reset touched that field, or, for the point font and EpaisseurAxes, that it
// left it alone.
TEST(ResetRepere, RestoresTheDefaultFrameButKeepsThePointFont) {
    DocumentState state;
    state.repere.LargeurMm = 50;
    state.repere.StyleGrille = GrillePapierMillimetre;
    state.repere.EchelleLogX = true;
    state.repere.PolicePoints = {.face = "Courier New", .size = 14};
    state.optionsTrace.DiametrePoints = 3;
    state.optionsTrace.EpaisseurAxes = 3; // not a frame option: kept
    state.optionsTrace.NbValeursT = 10;
    state.PoliceTextes = {.face = "Arial", .size = 30};

    ResetRepere(state);

    EXPECT_EQ(state.repere.LargeurMm, 180);
    EXPECT_EQ(state.repere.StyleGrille, GrillePointillesFins);
    EXPECT_FALSE(state.repere.EchelleLogX);
    EXPECT_EQ(state.repere.CouleurGrille, platform::colours::Purple);
    // The graduation font comes back with the face of the kept point font, not a fixed face.
    EXPECT_EQ(state.repere.PoliceGraduations.face, "Courier New");
    EXPECT_EQ(state.repere.PolicePoints.size, 14);
    // DiametrePoints, NbValeursT and TMinDefaut live in optionsTrace yet are reset with the frame,
    // whereas EpaisseurAxes below keeps its 3.
    EXPECT_EQ(state.optionsTrace.DiametrePoints, 10);
    EXPECT_EQ(state.optionsTrace.NbValeursT, 400);
    EXPECT_DOUBLE_EQ(state.optionsTrace.TMinDefaut, -M_PI);
    EXPECT_EQ(state.optionsTrace.EpaisseurAxes, 3);
    // The text font is replaced whole, italic included, although it sits outside the frame.
    EXPECT_EQ(state.PoliceTextes.face, "Times New Roman");
    EXPECT_EQ(state.PoliceTextes.size, 12);
    EXPECT_TRUE(state.PoliceTextes.italic);
}

// Pins the values new curves start from; colour 0 is what the test name calls black.
TEST(OptionsTrace, DefaultsGiveBlackThinSolidCurvesAndSmallEndDiscs) {
    const OptionsTrace options;
    EXPECT_EQ(options.CouleurFonctions, 0u);
    EXPECT_EQ(options.EpaisseurFonctions, 1);
    EXPECT_EQ(options.StyleFonctions, 0);
    EXPECT_DOUBLE_EQ(options.TaillePointsArretMm, 0.3);
    EXPECT_EQ(options.EpaisseurLignesCote, 2);
    EXPECT_EQ(options.EpaisseurAxes, 1);
}

// 180 mm with the y axis at 90 mm and 10 mm per unit leaves 90 mm, so 9 units, on each side; the x
// axis 65 mm from the top of 130 mm leaves 6.5 units above and below.
TEST(ComputeWindow, DefaultFrameShowsNineBySixAndAHalf) {
    const WorldWindow w = ComputeWindow(Repere{});
    EXPECT_DOUBLE_EQ(w.Xmin, -9);
    EXPECT_DOUBLE_EQ(w.Xmax, 9);
    EXPECT_DOUBLE_EQ(w.Ymin, -6.5);
    EXPECT_DOUBLE_EQ(w.Ymax, 6.5);
}

TEST(ComputeWindow, LinearUnitsAndOrigins) {
    Repere r;
    r.OrigineAxeX = 100;
    r.UniteX = 0.5;
    r.LongueurUniteXMm = 20;
    r.OrigineAxeY = -3;
    r.UniteY = 2;
    r.DistanceAxeOxMm = 130; // x axis along the bottom edge
    // Worked: 0.5 unit per 20 mm is 0.025 per mm, so 90 mm right of the y axis gives 102.25 and
    // Xmin is 97.75. DistanceAxeOxMm counts from the top, so 130 leaves no paper below the x axis:
    // Ymin is the origin and Ymax adds 130 mm at 0.2 per mm.
    const WorldWindow w = ComputeWindow(r);
    EXPECT_DOUBLE_EQ(w.Xmax, 100 + 90.0 / 20 * 0.5);
    EXPECT_DOUBLE_EQ(w.Xmin, 100 - 90.0 / 20 * 0.5);
    EXPECT_DOUBLE_EQ(w.Ymin, -3);
    EXPECT_DOUBLE_EQ(w.Ymax, -3 + 26);
}

TEST(ComputeWindow, LogarithmicAxesSpanDecadesOfTheModuleLength) {
    Repere r;
    r.EchelleLogX = true;
    r.OrigineAxeX = 1;
    r.EchelleLogY = true;
    r.OrigineAxeY = 2;
    r.LongueurModuleYMm = 65;
    // A 50 mm decade makes the 90 mm each side of origin 1 span 1.8 decades; on y the 65 mm decade
    // equals the paper above and below the x axis, so origin 2 reaches exactly one decade each
    // way, 0.2 and 20.
    const WorldWindow w = ComputeWindow(r);
    EXPECT_NEAR(w.Xmin, std::pow(10.0, -90.0 / 50), 1e-12);
    EXPECT_NEAR(w.Xmax, std::pow(10.0, 90.0 / 50), 1e-9);
    EXPECT_NEAR(w.Ymax, 20, 1e-9);
    EXPECT_NEAR(w.Ymin, 0.2, 1e-12);
}

TEST(ComputeWindow, LogarithmicAxisWithoutAPositiveOriginStaysLinearAndFinite) {
    for (double origin : {0.0, -2.0}) {
        Repere r;
        r.EchelleLogX = true;
        r.EchelleLogY = true;
        r.OrigineAxeX = origin;
        r.OrigineAxeY = origin;
        // A unit length of 0 is read as 1 mm, so x stays finite; y falls back to the linear
        // default of 6.5 units above the x axis.
        r.LongueurUniteXMm = 0; // a damaged file: no division by zero either
        const WorldWindow w = ComputeWindow(r);
        for (double bound : {w.Xmin, w.Xmax, w.Ymin, w.Ymax}) EXPECT_TRUE(std::isfinite(bound));
        EXPECT_DOUBLE_EQ(w.Ymax, origin + 6.5);
    }
    for (double origin : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
        // Zero, negatives, NaN and infinity are all refused, while even a tiny positive origin
        // passes.
        EXPECT_FALSE(LogarithmicOriginValid(origin)) << origin;
    }
    EXPECT_TRUE(LogarithmicOriginValid(1e-300));
}

// One row of the font-size table: drawing target, zoom percent, nominal size and expected size.
struct FontSizeCase {
    CibleDessin cible;
    int zoom;
    int nominal;
    int expected;
};

class FontSizes : public ::testing::TestWithParam<FontSizeCase> {};

TEST_P(FontSizes, ZoomOnScreenOnlyWithTiesAwayFromZero) {
    const auto& c = GetParam();
    EXPECT_EQ(TableTaillesPolices(c.cible, c.zoom).Taille(c.nominal), c.expected);
}

// Only Ecran applies the zoom: 10 at 125 % is 12.5, giving 13; 1 at 50 % is the tie 0.5, giving 1;
// 1638 at 75 % is 1228.5, giving 1229; 72 at 150 % still scales to 108. Imprimante and Image keep
// the nominal size whatever the zoom.
INSTANTIATE_TEST_SUITE_P(Table, FontSizes,
                         ::testing::Values(FontSizeCase{CibleDessin::Ecran, 100, 10, 10},
                                           FontSizeCase{CibleDessin::Ecran, 125, 10, 13}, // 12.5
                                           FontSizeCase{CibleDessin::Ecran, 200, 9, 18},
                                           FontSizeCase{CibleDessin::Ecran, 25, 3, 1},
                                           FontSizeCase{CibleDessin::Ecran, 150, 72,
                                                        108}, // past the table
                                           FontSizeCase{CibleDessin::Ecran, 50, 1, 1}, // below it
                                           FontSizeCase{CibleDessin::Ecran, 75, 1638, 1229},
                                           FontSizeCase{CibleDessin::Imprimante, 200, 10, 10},
                                           FontSizeCase{CibleDessin::Image, 25, 96, 96}));

// Real metrics are copied as given; std::nullopt, or a dpi of 0, means no printer and a 360 dpi A4
// page instead. 2880 px at 360 dpi is 8 inches of printable width, and 297 mm at 360 dpi is about
// 4209.4, kept as 4209.
TEST(DrawingContext, PrinterMetricsFallBackToA4At360Dpi) {
    DrawingContext context;
    ApplyPrinterMetrics(context, platform::PrinterPageMetrics{.dpiX = 600,
                                                              .dpiY = 600,
                                                              .printableWidth = 4800,
                                                              .printableHeight = 6800,
                                                              .physicalWidth = 4960,
                                                              .physicalHeight = 7016,
                                                              .offsetX = 80,
                                                              .offsetY = 100});
    EXPECT_TRUE(context.ImprimanteDisponible);
    EXPECT_EQ(context.DpiPageX, 600);
    EXPECT_EQ(context.DecalageY, 100);

    ApplyPrinterMetrics(context, std::nullopt);
    EXPECT_FALSE(context.ImprimanteDisponible);
    EXPECT_EQ(context.DpiPageX, 360);
    EXPECT_EQ(context.LargeurPagePx, 2880);
    EXPECT_EQ(context.HauteurPhysiquePx, 4209);
    EXPECT_EQ(context.DecalageX, 48);
    EXPECT_EQ(context.DecalageY, 42);
    // Right and bottom offsets follow: physical minus printable minus offset.
    EXPECT_EQ(context.LargeurPhysiquePx - context.LargeurPagePx - context.DecalageX, 48);
    EXPECT_EQ(context.HauteurPhysiquePx - context.HauteurPagePx - context.DecalageY, 100);

    ApplyPrinterMetrics(context, platform::PrinterPageMetrics{.dpiX = 0});
    EXPECT_FALSE(context.ImprimanteDisponible); // a printer reporting nonsense is no printer
    EXPECT_EQ(context.DpiPageX, 360);
}

// At 100 % the side is 29.7 cm plus 0.4 cm, 30.1 cm, at 96 dpi, about 1137.6 rounded to 1138; at
// 200 % only the page height doubles, not the 4 mm.
TEST(DrawingContext, ScreenImageIsTheZoomedPageHeightPlusFourMillimetres) {
    DrawingContext context;
    context.DpiEcranX = 96;
    EXPECT_EQ(ScreenImageSidePx(context, 100), std::lround(30.1 / 2.54 * 96));
    EXPECT_EQ(ScreenImageSidePx(context, 200), std::lround((29.7 * 2 + 0.4) / 2.54 * 96));
}

} // namespace
} // namespace plotane::frame
