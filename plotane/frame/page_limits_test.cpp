#include "plotane/frame/page_limits.h"

#include <gtest/gtest.h>

namespace plotane::frame {
namespace {

// An A4 sheet at 100 dpi-like round figures: 210 x 297 mm, 5 mm and 4 mm
// unprintable borders, 200 x 287 mm printable.
constexpr PageMm kA4{.printableWidth = 200.5,
                     .printableHeight = 287.9,
                     .physicalWidth = 210,
                     .physicalHeight = 297,
                     .borderLeft = 5.6,
                     .borderTop = 4.2};

TEST(PageLimits, SizesAndMarginsStayOnThePrintableArea) {
    struct Case {
        PageLayout layout;
        int largeurMax, hauteurMax, margeGaucheMax, margeHauteMax;
        double largeurMaxCm, hauteurMaxCm;
    };
    const Case cases[] = {
        // Not centred: the size loses the margin, the margin what the size takes.
        {{180, 130, 15, 15, false, false}, 185, 272, 20, 157, 18.6, 27.3},
        // Centred: the whole printable area is open to the size.
        {{180, 130, 15, 15, true, true}, 200, 287, 20, 157, 20.1, 28.8},
        // A drawing wider than the page leaves the margin no room at all.
        {{250, 130, 15, 15, false, false}, 185, 272, -49, 157, 18.6, 27.3},
    };
    for (const Case& c : cases) {
        const PageLimits limits = ComputePageLimits(kA4, c.layout);
        EXPECT_EQ(limits.largeurMaxMm, c.largeurMax);
        EXPECT_EQ(limits.hauteurMaxMm, c.hauteurMax);
        EXPECT_EQ(limits.margeGaucheMaxMm, c.margeGaucheMax);
        EXPECT_EQ(limits.margeHauteMaxMm, c.margeHauteMax);
        EXPECT_DOUBLE_EQ(limits.largeurMaxCm, c.largeurMaxCm);
        EXPECT_DOUBLE_EQ(limits.hauteurMaxCm, c.hauteurMaxCm);
        // The border, truncated, plus a millimetre.
        EXPECT_EQ(limits.margeGaucheMinMm, 6);
        EXPECT_EQ(limits.margeHauteMinMm, 5);
        EXPECT_DOUBLE_EQ(limits.margeGaucheMinCm, 0.6);
    }
}

TEST(PageLimits, ACentredDrawingHasEqualMarginsOnTheSheet) {
    EXPECT_EQ(CentredMarginMm(210, 180), 15);
    EXPECT_EQ(CentredMarginMm(297, 130), 84); // 83.5 rounds up
    EXPECT_EQ(CentredMarginMm(210, 210), 0);
}

TEST(PageLimits, TheFallbackSheetTurnsForALandscapeLayout) {
    DrawingContext context; // no printer: the fallback A4 page
    const PageMm standing = PageInMm(context, true);
    const PageMm lying = PageInMm(context, false);
    EXPECT_NEAR(standing.physicalWidth, 210, 0.1);
    EXPECT_NEAR(standing.physicalHeight, 297, 0.1);
    EXPECT_DOUBLE_EQ(lying.physicalWidth, standing.physicalHeight);
    EXPECT_DOUBLE_EQ(lying.printableWidth, standing.printableHeight);
    EXPECT_DOUBLE_EQ(lying.borderLeft, standing.borderTop);

    // A printer's own answer is taken as it is given.
    context.ImprimanteDisponible = true;
    EXPECT_DOUBLE_EQ(PageInMm(context, false).physicalWidth, standing.physicalWidth);
}

} // namespace
} // namespace plotane::frame
