/*
 * Checks the tangent helpers against the default window [-9, 9] by [-6.5, 6.5]. ClipLineToWindow
 * must return the window's chord of an infinite line, or nothing. DrawInfiniteLine must draw in
 * the continuous, dashed and dotted styles. TangentEquationText must format equations.
 * DrawTangentArrow must produce the right shape.
 */
#include "plotane/curves/tangent_lines.h"

#include "plotane/curves/curve_records.h"

#include "painter_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace plotane::curves {
namespace {

TEST(ClipLineToWindow, GivesTheChordOfTheWindowOrNothing) {
    testing::RecordedDrawing drawing;
    const CurvePainter painter = drawing.Painter();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        PointMonde point;
        Direction direction;
        bool crosses;
        PointMonde from, to;
    } cases[] = {
        {{0, 0}, {1, 0}, true, {-9, 0}, {9, 0}},
        {{100, 2}, {-3, 0}, true, {-9, 2}, {9, 2}},
        {{0, 0}, {1, 1}, true, {-6.5, -6.5}, {6.5, 6.5}},
        {{1, -40}, {0, 1e-3}, true, {1, -6.5}, {1, 6.5}},
        {{0, 20}, {1, 0}, false, {}, {}},
        {{20, 20}, {1, -0.01}, false, {}, {}},
        {{0, 0}, {0, 0}, false, {}, {}},
        {{0, 0}, {1e-300, 1e-300}, false, {}, {}},
        {{0, 0}, {inf, 1}, false, {}, {}},
        {{0, 0}, {std::nan(""), 1}, false, {}, {}},
    };
    for (const auto& c : cases) {
        const auto chord = ClipLineToWindow(painter, c.point, c.direction);
        ASSERT_EQ(chord.has_value(), c.crosses) << c.point.x << "," << c.direction.dx;
        if (!chord) continue;
        EXPECT_NEAR(chord->first.x, c.from.x, 1e-9);
        EXPECT_NEAR(chord->first.y, c.from.y, 1e-9);
        EXPECT_NEAR(chord->second.x, c.to.x, 1e-9);
        EXPECT_NEAR(chord->second.y, c.to.y, 1e-9);
    }
}

TEST(DrawInfiniteLine, StylesOtherThanContinuousAreDrawnInTheirStyle) {
    testing::RecordedDrawing drawing;
    // A continuous line is drawn as a single Line call across the window.
    DrawInfiniteLine(drawing.Painter(), StyleContinu, 2, platform::colours::Red, {1, 0}, {0, 1});
    EXPECT_EQ(drawing.canvas.Count(platform::CallKind::Line), 1u);
    drawing.canvas.Clear();
    DrawInfiniteLine(drawing.Painter(), StyleTirets, 2, platform::colours::Red, {1, 0}, {0, 1});
    // 180 mm of 2 mm dashes and gaps.
    EXPECT_NEAR(static_cast<double>(drawing.canvas.Count(platform::CallKind::Line)), 45, 2);
    drawing.canvas.Clear();
    DrawInfiniteLine(drawing.Painter(), StylePoints, 2, platform::colours::Red, {1, 0}, {0, 1});
    // Points every 2 mm along the 180 mm chord give 90 intervals, so 91 discs.
    EXPECT_NEAR(static_cast<double>(drawing.canvas.Count(platform::CallKind::Ellipse)), 91, 2);
}

TEST(TangentEquationText, RoundsToThreeDecimalsAndDropsEmptyTerms) {
    const struct {
        Direction direction;
        PointMonde point;
        const char* text;
    } cases[] = {
        {{1, 2}, {1, 1}, "y=2x-1"},        {{1, 0.5}, {0, 1}, "y=0,5x+1"},
        {{1, 0}, {3, 4}, "y=4"},           {{1, 1}, {2, 2}, "y=1x"},
        {{0, 1}, {1.23456, 0}, "x=1,235"}, {{2, -1}, {0, -0.0001}, "y=-0,5x"},
        {{3, 1}, {0, 0}, "y=0,333x"},
    };
    // The slope is dy/dx, so {2, -1} gives -0,5. An intercept that rounds to zero is dropped, but
    // a slope of 1 keeps its "1x", and a zero dx gives a vertical "x=".
    for (const auto& c : cases) EXPECT_EQ(TangentEquationText(c.direction, c.point), c.text);
}

TEST(DrawTangentArrow, TwentyMillimetresWithTwoBarbsAtEachEnd) {
    testing::RecordedDrawing drawing;
    DrawTangentArrow(drawing.Painter(), platform::colours::Red, {1, 0}, {0, 0});
    const auto lines = drawing.canvas.CallsOf(platform::CallKind::Line);
    // The calls are the shaft plus two barbs at each end: 1 + 2 + 2 = 5.
    ASSERT_EQ(lines.size(), 5u);
    // 20 mm at 96 dpi is ≈ 75.6 pixels.
    const double lengthPx = 20 * 96 / 25.4;
    EXPECT_NEAR(lines[0].points[1].x - lines[0].points[0].x, lengthPx, 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto d = lines[i].points[1].x - lines[i].points[0].x;
        // Front barbs point back, back barbs point forward.
        EXPECT_EQ(d < 0, lines[i].points[0] == lines[0].points[1]);
    }
}

} // namespace
} // namespace plotane::curves
