/*
 * Checks DrawPointMark, where every mark style must draw its shape with the expected call count
 * and pen colour, centred on the point and sized in millimetres on paper. With MarqueAucune
 * nothing is drawn unless dimension lines are asked for. The dashed lines then reach both axes and
 * stop on them even when the axes are moved away from zero. Extent gathers the pixel bounds of the
 * recorded calls for these size checks.
 */
#include "plotane/curves/point_mark.h"

#include "painter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::curves {
namespace {

using platform::CallKind;
using platform::Point;

// Extent of everything a mark drew around its centre, in device pixels.
struct Extent {
    // The starting values sit beyond any pixel coordinate, so the first Add sets all four bounds.
    int left = 1 << 20, right = -(1 << 20), top = 1 << 20, bottom = -(1 << 20);
    void Add(Point p) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
};

TEST(PointMark, EachStyleDrawsItsShapeCentredOnThePointAndSizedOnPaper) {
    // Half sizes grow with the size index: a point disc is 0.3 mm at size 0 and 0.7 mm at size 2,
    // 0.2 mm per step.
    const struct {
        int style;
        int size;
        CallKind kind;
        std::size_t count;
        double halfWidthMm;
        double halfHeightMm;
    } cases[] = {
        {MarquePoint, 0, CallKind::Ellipse, 1, 0.3, 0.3},
        {MarquePoint, 2, CallKind::Ellipse, 1, 0.7, 0.7},
        {MarquePlus, 1, CallKind::Line, 2, 1, 1},
        {MarqueCroix, 0, CallKind::Line, 2, 0.8, 0.8},
        {MarqueEtoile, 0, CallKind::Line, 3, 0.8, 1},
        {MarqueCarre, 1, CallKind::Rectangle, 1, 0.5, 0.5},
        {MarqueLosange, 2, CallKind::Polygon, 1, 1.2, 1.5},
    };
    for (const auto& c : cases) {
        testing::RecordedDrawing drawing;
        const PointMonde at{2, 1};
        DrawPointMark(drawing.Painter(), platform::colours::Red, c.style, c.size, false, at);
        const auto calls = drawing.canvas.CallsOf(c.kind);
        ASSERT_EQ(calls.size(), c.count) << c.style;
        Extent extent;
        for (const auto& call : calls) {
            for (const Point p : call.points) extent.Add(p);
            if (c.kind == CallKind::Ellipse || c.kind == CallKind::Rectangle) {
                extent.Add({call.rect.left, call.rect.top});
                // The rectangle's right and bottom edges are exclusive, so the last pixel actually
                // covered is one less.
                extent.Add({call.rect.right - 1, call.rect.bottom - 1});
            }
            EXPECT_EQ(call.pen.colour, platform::colours::Red);
        }
        // The centre comes from the painter's own mapping, so the extents are measured in the same
        // rounded pixels.
        const Point centre = drawing.Painter().ToPixel(at);
        const double pxPerMm = 96 / 25.4;
        // Each half size is compared with millimetres times 96/25.4 pixels per mm, within 1 pixel.
        EXPECT_NEAR(centre.x - extent.left, c.halfWidthMm * pxPerMm, 1) << c.style;
        EXPECT_NEAR(extent.right - centre.x, c.halfWidthMm * pxPerMm, 1) << c.style;
        EXPECT_NEAR(centre.y - extent.top, c.halfHeightMm * pxPerMm, 1) << c.style;
        EXPECT_NEAR(extent.bottom - centre.y, c.halfHeightMm * pxPerMm, 1) << c.style;
        // The pen is (size + 1) quarter millimetres wide.
        EXPECT_EQ(drawing.canvas.CallsOf(CallKind::SetPen).front().pen.width,
                  drawing.Map().MmToPixelsX((c.size + 1) / 4.0));
    }
}

TEST(PointMark, NoMarkDrawsNothingButItsDimensionLinesReachBothAxes) {
    testing::RecordedDrawing drawing;
    DrawPointMark(drawing.Painter(), platform::colours::Blue, MarqueAucune, 0, false, {2, 3});
    // With the dimension-line flag off, MarqueAucune records no lines at all.
    EXPECT_EQ(drawing.canvas.Count(CallKind::Line), 0u);
    DrawPointMark(drawing.Painter(), platform::colours::Blue, MarqueAucune, 0, true, {2, 3});
    const auto lines = drawing.canvas.CallsOf(CallKind::Line);
    // The dimension lines are dashed, so there are more than the two lines that solid ones would
    // need.
    ASSERT_GT(lines.size(), 2u); // dashes
    const Point axisFoot = drawing.Painter().ToPixel({2, 0});
    const Point heightOnAxis = drawing.Painter().ToPixel({0, 3});
    bool reachesX = false, reachesY = false;
    for (const auto& line : lines) {
        for (const Point p : line.points) {
            // The dash must match the foot within 1 pixel across the line but within 4 pixels
            // along it, since a dash pattern need not end exactly on the axis.
            reachesX =
                reachesX || (std::abs(p.x - axisFoot.x) <= 1 && std::abs(p.y - axisFoot.y) <= 4);
            reachesY = reachesY ||
                       (std::abs(p.y - heightOnAxis.y) <= 1 && std::abs(p.x - heightOnAxis.x) <= 4);
        }
        EXPECT_EQ(line.pen.colour, platform::colours::Blue);
    }
    EXPECT_TRUE(reachesX);
    EXPECT_TRUE(reachesY);
}

TEST(PointMark, DimensionLinesEndWhereTheAxesAreNotAtZero) {
    testing::RecordedDrawing drawing;
    drawing.state.repere.OrigineAxeX = -2;
    drawing.state.repere.OrigineAxeY = 1;
    // Refresh recomputes the frame, so the mapping sees the moved axes.
    drawing.Refresh();
    DrawPointMark(drawing.Painter(), platform::colours::Blue, MarqueAucune, 0, true, {3, 4});
    const auto map = drawing.Map();
    Extent extent;
    for (const auto& dash : drawing.canvas.CallsOf(CallKind::Line)) {
        for (const Point p : dash.points) extent.Add(p);
    }
    // Pixel y grows downwards, so the lowest dash point is the bottom extent, where the x axis
    // lies at y = 1 below the point at y = 4.
    EXPECT_EQ(extent.bottom, map.WorldToPixelY(1)) << "down to the x axis at y = 1";
    EXPECT_EQ(extent.left, map.WorldToPixelX(-2)) << "across to the y axis at x = -2";
}

} // namespace
} // namespace plotane::curves
