/*
 * Checks derivative and primitive curves against their closed forms on a recorded canvas. Each
 * test calls DrawDerivative or DrawPrimitive with the fixture's painter, then reads back the
 * polylines the canvas recorded as strokes of device points. ExpectOnCurve converts each vertex's
 * x back to world units and checks its y against a band around the expected function. It also
 * returns how far left and right the strokes reach, so tests can check where a curve leaves the
 * window. Canvas calls are cleared between cases, because each draw adds to the same recording.
 */
#include "plotane/curves/derived_plot.h"

#include "painter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace plotane::curves {
namespace {

using platform::Point;

class DerivedPlot : public ::testing::Test {
protected:
    // Every vertex of every stroke lies within `tolerancePx` of y = expected(x)
    // on the device, x being known to half a pixel; gives the leftmost and
    // rightmost abscissas reached.
    std::pair<double, double> ExpectOnCurve(const std::function<double(double)>& expected,
                                            int tolerancePx = 2) const {
        // The band is built from the expected value half a pixel left and right of x, since x is
        // only known to within half a pixel. On a steep curve the band is therefore several pixels
        // tall and not one row. The tolerance is then added on both sides.
        const auto strokes = drawing.Strokes();
        EXPECT_FALSE(strokes.empty());
        // The sentinels are far outside any window, so the first vertex replaces both.
        double left = 1e9;
        double right = -1e9;
        const frame::FrameMapping map = drawing.Map();
        for (const auto& stroke : strokes) {
            for (const Point& v : stroke) {
                const double x = drawing.WorldX(v.x);
                const int a = map.WorldToPixelY(expected(x - pixel / 2));
                const int b = map.WorldToPixelY(expected(x + pixel / 2));
                EXPECT_GE(v.y, std::min(a, b) - tolerancePx) << "x = " << x;
                EXPECT_LE(v.y, std::max(a, b) + tolerancePx) << "x = " << x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        return {left, right};
    }

    testing::RecordedDrawing drawing;
    // At 96 dpi a pixel is 25.4/96 ≈ 0.2646 mm, so pixel ≈ 0.02646 world units.
    const double pixel = 25.4 / 96 / 10; // one screen pixel in world units
};

TEST_F(DerivedPlot, DerivativeOfACubicFollowsThreeXSquaredUpToTheWindowsTop) {
    DrawDerivative(drawing.Painter(), {.Expression = "x^3", .Couleur = platform::colours::Red});
    const auto [left, right] = ExpectOnCurve([](double x) { return 3 * x * x; });
    // The window's top edge is y = 6.5, and 3x² = 6.5 gives x = ±√(6.5/3) ≈ ±1.472.
    EXPECT_NEAR(left, -std::sqrt(6.5 / 3), 2 * pixel);
    EXPECT_NEAR(right, std::sqrt(6.5 / 3), 2 * pixel);
    for (const auto& call : drawing.canvas.CallsOf(platform::CallKind::Polyline))
        EXPECT_EQ(call.pen.colour, platform::colours::Red);
}

TEST_F(DerivedPlot, DerivativeOfAbsoluteValueIsJoinedAcrossItsJump) {
    DrawDerivative(drawing.Painter(), {.Expression = "abs(x)"});
    const frame::FrameMapping map = drawing.Map();
    const auto strokes = drawing.Strokes();
    // The derivative of abs jumps from -1 to 1 at 0, yet it is drawn as a single stroke that
    // reaches both rows.
    ASSERT_EQ(strokes.size(), 1u);
    const auto at = [&](int row) {
        return std::count_if(strokes[0].begin(), strokes[0].end(),
                             [row](const Point& v) { return v.y == row; });
    };
    EXPECT_GT(at(map.WorldToPixelY(-1)), 0);
    EXPECT_GT(at(map.WorldToPixelY(1)), 0);
}

TEST_F(DerivedPlot, PrimitiveOfTwoXFollowsXSquaredPlusOneFromItsPointWhereverItIs) {
    const struct {
        const char* x0;
        const char* y0;
    } cases[] = {
        {"0", "1"},
        {"1,5", "3.25"},
        {"12", "145"},         // just outside: stepped as inside
        {"1e4", "100000001"},  // far to the right
        {"-1e4", "100000001"}, // far to the left
    };
    for (const auto& c : cases) {
        drawing.canvas.Clear();
        DrawPrimitive(drawing.Painter(), {.Expression = "2x", .X = c.x0, .Y = c.y0});
        const auto [left, right] = ExpectOnCurve([](double x) { return x * x + 1; });
        // x² + 1 = 6.5 at x = ±√5.5 ≈ ±2.345. Whatever point the primitive starts from, it must
        // cover the same span of the window.
        EXPECT_NEAR(left, -std::sqrt(5.5), 3 * pixel) << c.x0;
        EXPECT_NEAR(right, std::sqrt(5.5), 3 * pixel) << c.x0;
    }
}

TEST_F(DerivedPlot, PrimitivesFollowTheirClosedFormsToThePixel) {
    const struct {
        const char* f;
        const char* x0;
        const char* y0;
        double (*primitive)(double);
    } cases[] = {
        {"cos(x)", "0", "0", [](double x) { return std::sin(x); }},
        {"exp(x)", "0", "1", [](double x) { return std::exp(x); }},
        {"x/abs(x)", "-5", "5", [](double x) { return std::abs(x); }},
        // Jumps of f at every integer.
        {"int(x)", "0", "0",
         [](double x) {
             const double k = std::floor(x);
             // Integrating int(x) from 0 adds 0 + 1 + … + (k-1) = k(k-1)/2 over the whole steps,
             // then k per unit past k. At x = 2.5 (k = 2) this gives 1 + 1 = 2.
             return k * (k - 1) / 2 + k * (x - k);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f);
        drawing.canvas.Clear();
        DrawPrimitive(drawing.Painter(), {.Expression = c.f, .X = c.x0, .Y = c.y0});
        // Tolerance 1 here, against 2 by default.
        ExpectOnCurve(c.primitive, 1);
    }
}

TEST_F(DerivedPlot, SteepPrimitiveReachesTheWindowsLowerAndUpperEdges) {
    DrawPrimitive(drawing.Painter(), {.Expression = "1/cos(x)^2", .X = "0", .Y = "0"});
    ExpectOnCurve([](double x) { return std::tan(x); }, 1);
    int top = 1 << 20;
    int bottom = -1;
    for (const auto& stroke : drawing.Strokes()) {
        for (const Point& v : stroke) {
            top = std::min(top, v.y);
            bottom = std::max(bottom, v.y);
        }
    }
    const frame::FrameMapping map = drawing.Map();
    // The primitive is tan(x), so it climbs and falls steeply. It must still reach within one
    // pixel of the window's edges at y = ±6.5.
    EXPECT_LE(top, map.WorldToPixelY(6.5) + 1);
    EXPECT_GE(bottom, map.WorldToPixelY(-6.5) - 1);
}

TEST_F(DerivedPlot, PrimitiveFromAnUnusablePointOrFormulaDrawsNothing) {
    // The cases are: an x that is not a number, an empty y, an x beyond the double range, a
    // formula that does not compile, and a start so far out that the integral overflows.
    const Primitive cases[] = {
        {.Expression = "2x", .X = "a", .Y = "1"},     {.Expression = "2x", .X = "0", .Y = ""},
        {.Expression = "2x", .X = "1e400", .Y = "0"}, {.Expression = "2x)", .X = "0", .Y = "1"},
        {.Expression = "2x", .X = "1e300", .Y = "0"}, // integrates to no finite value
    };
    for (const Primitive& p : cases) {
        drawing.canvas.Clear();
        DrawPrimitive(drawing.Painter(), p);
        EXPECT_TRUE(drawing.Strokes().empty()) << p.X << " " << p.Expression;
    }
}

TEST_F(DerivedPlot, PrimitiveLeavesOutWhereTheFunctionIsUndefined) {
    // f is undefined on [-1, 1]: the primitive stays constant there and is not drawn.
    DrawPrimitive(drawing.Painter(), {.Expression = "racine(x^2-1)*0+1", .X = "-5", .Y = "0"});
    for (const auto& stroke : drawing.Strokes()) {
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const double a = drawing.WorldX(stroke[i - 1].x);
            const double b = drawing.WorldX(stroke[i].x);
            // No segment may span the whole gap from near -1 to near 1.
            EXPECT_FALSE(a < -1 + 2 * pixel && b > 1 - 2 * pixel) << a << " " << b;
        }
    }
    // Right of 1 it goes on from the value it had at -1: 4 + (x - 1).
    ExpectOnCurve([](double x) { return x < 0 ? x + 5 : x + 3; });
}

} // namespace
} // namespace plotane::curves
