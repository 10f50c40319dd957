/*
 * Draws parametric and polar curves into the recording fixture and checks the geometry of the
 * recorded strokes. The tests cover closed circles, an outward spiral, empty output for degenerate
 * intervals or bad formulas, and clamped sample counts. They also cover the spacing of point marks
 * and the clipping of a curve at the window. Curve and Polar build drawn records with 200 samples,
 * and Vertices joins every recorded stroke into one list.
 */
#include "plotane/curves/parametric_plot.h"

#include "painter_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::curves {
namespace {

using platform::CallKind;

TCourbesParametrees Curve(const char* x, const char* y, int style = StyleContinu) {
    TCourbesParametrees c;
    c.ExpressionX.assign(std::string_view(x));
    c.ExpressionY.assign(std::string_view(y));
    c.Dessinee = true;
    c.NbPoints = 200;
    c.Format.Style = style;
    return c;
}

TCourbesPolaires Polar(const char* r) {
    TCourbesPolaires c;
    c.Expression.assign(std::string_view(r));
    c.Dessinee = true;
    c.NbPoints = 200;
    return c;
}

class ParametricPlot : public ::testing::Test {
protected:
    std::vector<platform::Point> Vertices() const {
        std::vector<platform::Point> all;
        for (const auto& stroke : drawing.Strokes())
            all.insert(all.end(), stroke.begin(), stroke.end());
        return all;
    }
    testing::RecordedDrawing drawing;
};

TEST_F(ParametricPlot, UnitCircleIsClosedWhetherParametricOrPolar) {
    // One unit is 10 mm, and at 96 dpi that is 10*96/25.4 ≈ 37.8 pixels.
    const double radiusPx = 10 * 96 / 25.4;
    const int cx = drawing.Map().WorldToPixelX(0);
    const int cy = drawing.Map().WorldToPixelY(0);
    for (int kind = 0; kind < 2; ++kind) {
        drawing.canvas.Clear();
        if (kind == 0) {
            DrawParametric(drawing.Painter(), Curve("cos(t)", "sin(t)"));
        } else {
            DrawPolar(drawing.Painter(), Polar("1"));
        }
        const auto strokes = drawing.Strokes();
        ASSERT_EQ(strokes.size(), 1u) << kind;
        ASSERT_GE(strokes[0].size(), 150u);
        // The 1.5-pixel tolerance absorbs the rounding of each vertex to whole pixels.
        for (const auto p : strokes[0]) EXPECT_NEAR(std::hypot(p.x - cx, p.y - cy), radiusPx, 1.5);
        const auto first = strokes[0].front();
        const auto last = strokes[0].back();
        EXPECT_LE(std::hypot(first.x - last.x, first.y - last.y), 1.5) << kind;
    }
}

TEST_F(ParametricPlot, SpiralMovesOutwards) {
    TCourbesPolaires spiral = Polar("t");
    // The bounds are formulas in text, so "2pi" is evaluated rather than read as a plain number.
    spiral.TMin = "0";
    spiral.TMax = "2pi";
    DrawPolar(drawing.Painter(), spiral);
    const auto v = Vertices();
    ASSERT_GT(v.size(), 100u);
    const int cx = drawing.Map().WorldToPixelX(0);
    const int cy = drawing.Map().WorldToPixelY(0);
    EXPECT_LT(std::hypot(v.front().x - cx, v.front().y - cy), 3);
    // At t = 2π the radius is 2π units ≈ 237 pixels; the bound uses 37 pixels per unit, slightly
    // under 37.8, to leave room for rounding.
    EXPECT_GT(std::hypot(v.back().x - cx, v.back().y - cy), 2 * std::numbers::pi * 37);
}

TEST_F(ParametricPlot, EmptyOrBackwardIntervalsAndBadFormulasDrawNothing) {
    const struct {
        const char* tMin;
        const char* tMax;
        const char* x;
    } cases[] = {{"1", "1", "t"},   {"pi", "-pi", "t"}, {"x+1", "2", "t"},
                 {"0", "1/0", "t"}, {"0", "1", "cos("}, {"0", "1", ""}};
    // In order, the cases are: equal bounds, reversed bounds, a bound using x, an infinite bound,
    // an unbalanced formula and an empty formula.
    for (const auto& c : cases) {
        TCourbesParametrees curve = Curve(c.x, "t");
        curve.TMin.assign(std::string_view(c.tMin));
        curve.TMax.assign(std::string_view(c.tMax));
        DrawParametric(drawing.Painter(), curve);
    }
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

TEST_F(ParametricPlot, OutOfRangeSampleCountsFromAFileAreClamped) {
    // Zero, negative and huge counts must each still give at least one vertex and never more than
    // 10001.
    for (const int count : {0, -5, 1'000'000'000}) {
        TCourbesParametrees curve = Curve("t", "0");
        curve.NbPoints = count;
        drawing.canvas.Clear();
        DrawParametric(drawing.Painter(), curve);
        const auto v = Vertices();
        ASSERT_FALSE(v.empty()) << count;
        EXPECT_LE(v.size(), 10001u) << count;
    }
}

TEST_F(ParametricPlot, PointsStyleKeepsAboutThreeMillimetresWhateverTheSpeed) {
    // Speed on paper grows from 30 to 120 mm per unit of t.
    TCourbesParametrees curve = Curve("t^3", "0", StylePoints);
    curve.TMin = "1";
    curve.TMax = "2";
    DrawParametric(drawing.Painter(), curve);
    const auto discs = drawing.canvas.CallsOf(CallKind::Ellipse);
    ASSERT_GT(discs.size(), 10u);
    const double mmPerPixel = 25.4 / 96;
    // The first and last gaps are left out of the check.
    for (std::size_t i = 2; i + 1 < discs.size(); ++i) {
        // All discs lie on y = 0, so the gap between neighbouring discs is the change in their
        // left edges, converted from pixels to mm.
        const double gap = (discs[i].rect.left - discs[i - 1].rect.left) * mmPerPixel;
        EXPECT_NEAR(gap, 3.0, 0.6) << i;
    }
}

// y = x over [-10, 10] leaves the window at y = ±6.5.
TEST_F(ParametricPlot, CurveLeavingTheWindowIsCutAtItsLastSampleInside) {
    TCourbesParametrees line = Curve("t", "t");
    line.TMin = "-10";
    line.TMax = "10";
    DrawParametric(drawing.Painter(), line);
    const auto map = drawing.Map();
    for (const auto p : Vertices()) {
        // Pixel y grows downwards, so y = 6.5 gives the smaller pixel bound and y = -6.5 the
        // larger one.
        EXPECT_GE(p.y, map.WorldToPixelY(6.5));
        EXPECT_LE(p.y, map.WorldToPixelY(-6.5));
    }
}

} // namespace
} // namespace plotane::curves
