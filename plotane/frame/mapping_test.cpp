/*
 * Tests FrameMapping built from the default document on each target. The window spans −9 to 9 by
 * −6.5 to 6.5 over a 180 × 130 mm area. The tests check hand-worked pixels, round trips back to
 * the world, millimetre lengths under zoom, strict window bounds, clamping of far and undefined
 * values, logarithmic decades, and area millimetres.
 */
#include "plotane/frame/document_state.h"
#include "plotane/frame/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace plotane::frame {
namespace {

// The default frame on the fallback page (no printer) and a 96-dpi screen.
DocumentState DefaultState(CibleDessin cible, int zoom = 100) {
    DocumentState state;
    state.context.Cible = cible;
    state.context.DpiEcranX = 96;
    state.context.DpiEcranY = 96;
    state.repere.Zoom = zoom;
    // Called after the target, screen dpi and zoom are set, so that the prepared frame sees them;
    // the logarithmic test calls it again after changing the frame.
    PrepareFrame(state);
    return state;
}

struct MappingCase {
    CibleDessin cible;
    int zoom;
    double x;
    double y;
    int pixelX;
    int pixelY;
};

class MappingTable : public ::testing::TestWithParam<MappingCase> {};

// Expected pixels worked out by hand: k = 360 / 25.4 printer pixels a millimetre,
// x = 0 is 90 mm into the area, 15 mm margin, 48 px offset; y = 0 is 65 mm down.
TEST_P(MappingTable, WorldToPixelOnEachTarget) {
    const auto& c = GetParam();
    const FrameMapping map = DefaultState(c.cible, c.zoom).Mapping();
    EXPECT_EQ(map.WorldToPixelX(c.x), c.pixelX);
    EXPECT_EQ(map.WorldToPixelY(c.y), c.pixelY);
    // Back to the world within one pixel.
    EXPECT_NEAR(map.PixelToWorldX(c.pixelX), c.x, 18.0 / map.MmToPixelsX(180));
    EXPECT_NEAR(map.PixelToWorldY(c.pixelY), c.y, 13.0 / map.MmToPixelsY(130));
}

// Screen at 100 %: 1440.19 printer dots × 96 / 360 = 384.05, plus 5 mm at 96 dpi (18.9) gives 403.
// At 200 % only the first term doubles: 768.1 + 18.9 = 787.
INSTANTIATE_TEST_SUITE_P(DefaultFrame, MappingTable,
                         ::testing::Values(
                             // printer: (105 mm * k) - 48 = 1440.19; (80 mm * k) - 42 = 1091.86
                             MappingCase{CibleDessin::Imprimante, 100, 0, 0, 1440, 1092},
                             MappingCase{CibleDessin::Imprimante, 100, -9, 6.5, 165, 171},
                             MappingCase{CibleDessin::Imprimante, 100, 9, -6.5, 2716, 2013},
                             // picture: the area's corner is pixel 0
                             MappingCase{CibleDessin::Image, 100, 0, 0, 1276, 921},
                             MappingCase{CibleDessin::Image, 100, -9, 6.5, 0, 0},
                             MappingCase{CibleDessin::Image, 100, 9, -6.5, 2551, 1843},
                             // screen: printer pixels scaled to 96 dpi, plus 5 mm
                             MappingCase{CibleDessin::Ecran, 100, 0, 0, 403, 310},
                             MappingCase{CibleDessin::Ecran, 100, -9, 6.5, 63, 64},
                             MappingCase{CibleDessin::Ecran, 200, 0, 0, 787, 601},
                             MappingCase{CibleDessin::Ecran, 25, 9, -6.5, 200, 153}));

TEST(Mapping, MillimetresFollowTheTargetAndZoom) {
    // 10 mm at 360 dpi is 141.7 dots (142), and 0.25 mm is 3.5 (4). On screen, 10 mm is 37.8 (38),
    // or 75.6 (76) at 200 %. Going back, 96 pixels at 50 % are two inches, 50.8 mm, and 360
    // printer dots are one inch.
    EXPECT_EQ(DefaultState(CibleDessin::Imprimante).Mapping().MmToPixelsX(10), 142);
    EXPECT_EQ(DefaultState(CibleDessin::Image).Mapping().MmToPixelsY(0.25), 4);
    EXPECT_EQ(DefaultState(CibleDessin::Ecran).Mapping().MmToPixelsX(10), 38);
    EXPECT_EQ(DefaultState(CibleDessin::Ecran, 200).Mapping().MmToPixelsY(10), 76);
    EXPECT_DOUBLE_EQ(DefaultState(CibleDessin::Ecran, 50).Mapping().PixelsToMmX(96), 50.8);
    EXPECT_DOUBLE_EQ(DefaultState(CibleDessin::Imprimante).Mapping().PixelsToMmY(360), 25.4);
}

TEST(Mapping, InsideWindowIsStrict) {
    const FrameMapping map = DefaultState(CibleDessin::Ecran).Mapping();
    EXPECT_TRUE(map.InsideWindow(0, 0));
    EXPECT_TRUE(map.InsideWindow(8.99, -6.49));
    EXPECT_FALSE(map.InsideWindow(9, 0));
    EXPECT_FALSE(map.InsideWindow(0, -6.5));
    EXPECT_FALSE(map.InsideWindow(std::nan(""), 0));
}

TEST(Mapping, FarAwayAndUndefinedPointsGiveClampedPixels) {
    const FrameMapping map = DefaultState(CibleDessin::Imprimante).Mapping();
    const int limit = static_cast<int>(kPixelLimit);
    // 1e300 is beyond any int, so the clamp gives kPixelLimit. World y grows upwards, so a huge y
    // gives the negative limit, and NaN ends at the positive one.
    EXPECT_EQ(map.WorldToPixelX(1e300), limit);
    EXPECT_EQ(map.WorldToPixelX(-1e300), -limit);
    EXPECT_EQ(map.WorldToPixelY(1e300), -limit); // rows grow downwards
    EXPECT_EQ(map.WorldToPixelX(std::numeric_limits<double>::infinity()), limit);
    EXPECT_EQ(map.WorldToPixelY(std::nan("")), limit);
    EXPECT_EQ(map.MmToPixelsX(1e200), limit);
}

TEST(Mapping, LogarithmicAxisPutsDecadesAtEqualDistances) {
    DocumentState state = DefaultState(CibleDessin::Image);
    state.repere.EchelleLogX = true;
    state.repere.OrigineAxeX = 1;
    PrepareFrame(state);
    const FrameMapping map = state.Mapping();
    ASSERT_TRUE(map.LogarithmicX());
    // On a picture the area starts at pixel 0, so with origin 1 the pixel of 1 equals the length
    // of 90 mm. Each decade then spans 50 mm on both sides.
    const int one = map.WorldToPixelX(1);
    EXPECT_EQ(one, map.MmToPixelsX(90));
    EXPECT_NEAR(map.WorldToPixelX(10) - one, map.MmToPixelsX(50), 1);
    EXPECT_NEAR(one - map.WorldToPixelX(0.1), map.MmToPixelsX(50), 1);
    EXPECT_NEAR(map.PixelToWorldX(map.WorldToPixelX(30)), 30, 0.05);
    // Zero and below cannot be placed logarithmically: the linear formula, no NaN.
    EXPECT_LT(map.WorldToPixelX(-1), map.WorldToPixelX(state.fenetre.Xmin) + 1);
    EXPECT_LT(std::abs(map.WorldToPixelX(0)), 2 * map.MmToPixelsX(180));
}

TEST(Mapping, AreaMillimetresMatchTheWorld) {
    const FrameMapping map = DefaultState(CibleDessin::Imprimante).Mapping();
    // The y axis lies 90 mm from the left edge, where x = 0 is, and the area's top edge carries
    // the window's top, y = 6.5.
    EXPECT_EQ(map.AreaMmToPixelX(90), map.WorldToPixelX(0));
    EXPECT_EQ(map.AreaMmToPixelY(0), map.WorldToPixelY(6.5));
}

} // namespace
} // namespace plotane::frame
