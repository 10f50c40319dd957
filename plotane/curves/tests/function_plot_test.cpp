/*
 * Checks DrawFunction on a recorded canvas for continuous and dotted curves. It covers branches
 * broken at poles and jumps, the start of a domain, end discs, references to other function slots,
 * tangent and normal lines, envelope and developed lines, and windows where stepping cannot
 * advance. Segments turns each recorded stroke back into world-point pairs for the checks. Tests
 * that compile slots change the engine's global FunctionSlots, and TearDown empties them so the
 * next test starts without them.
 */
#include "plotane/curves/function_plot.h"

#include "painter_fixture.h"
#include "plotane/curves/function_slots.h"
#include "plotane/engine/engine_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace plotane::curves {
namespace {

using platform::CallKind;
using platform::Point;

TCourbes Function(const char* expression, int style = StyleContinu) {
    TCourbes f;
    f.Expression.assign(std::string_view(expression));
    f.Dessinee = true;
    // Curves are ticked by default, so only the unticked case in
    // NothingForEmptyUntickedOrBadFormulas is skipped for that reason.
    f.Format.Style = style;
    return f;
}

class FunctionPlot : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine().FunctionSlots = {}; }

    void Draw(const TCourbes& f) { DrawFunction(drawing.Painter(), f); }

    // Every stroke of the curve, as world points.
    std::vector<std::pair<PointMonde, PointMonde>> Segments() const {
        std::vector<std::pair<PointMonde, PointMonde>> segments;
        for (const auto& stroke : drawing.Strokes()) {
            for (std::size_t i = 1; i < stroke.size(); ++i) {
                segments.push_back(
                    {{drawing.WorldX(stroke[i - 1].x), drawing.WorldY(stroke[i - 1].y)},
                     {drawing.WorldX(stroke[i].x), drawing.WorldY(stroke[i].y)}});
            }
        }
        return segments;
    }

    testing::RecordedDrawing drawing;
};

TEST_F(FunctionPlot, ParabolaVerticesLieOnTheCurveAndReachTheWindowEdges) {
    Draw(Function("x^2-1"));
    const auto segments = Segments();
    ASSERT_GT(segments.size(), 20u);
    const double pixel = 25.4 / 96 / 10; // one pixel in world units
    double left = 100;
    double right = -100;
    for (const auto& [p, q] : segments) {
        for (const PointMonde& v : {p, q}) {
            // The tolerance grows with |x| because the slope 2x turns the pixel error in x into an
            // error in y.
            EXPECT_NEAR(v.y, v.x * v.x - 1, 2 * pixel + 2 * std::abs(v.x) * pixel) << v.x;
            left = std::min(left, v.x);
            right = std::max(right, v.x);
        }
    }
    // Enters and leaves at the top edge: x^2 - 1 = 6.5.
    EXPECT_NEAR(left, -std::sqrt(7.5), 3 * pixel);
    EXPECT_NEAR(right, std::sqrt(7.5), 3 * pixel);
}

TEST_F(FunctionPlot, BranchesAreNeverJoinedAcrossAPoleOrAJump) {
    const struct {
        const char* expression;
        std::vector<double> breaks;
    } cases[] = {
        {"tan(x)",
         {-3 * std::numbers::pi / 2, -std::numbers::pi / 2, std::numbers::pi / 2,
          3 * std::numbers::pi / 2}},
        {"1/x", {0}},
        {"int(x)", {-3, -2, -1, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        drawing.canvas.Clear();
        Draw(Function(c.expression));
        const auto segments = Segments();
        ASSERT_FALSE(segments.empty()) << c.expression;
        for (const auto& [p, q] : segments) {
            for (const double b : c.breaks) {
                // A segment may touch a break within 0.01 but never cross it.
                EXPECT_FALSE(std::min(p.x, q.x) < b - 0.01 && std::max(p.x, q.x) > b + 0.01)
                    << c.expression << " joins across " << b << " from " << p.x << " to " << q.x;
            }
            // Even without an exact break, a jump of one unit or more inside a segment counts as a
            // join.
            EXPECT_LT(std::abs(q.y - p.y), 1.0) << c.expression << " at " << p.x;
        }
    }
}

TEST_F(FunctionPlot, SquareRootStartsAtTheEdgeOfItsDomain) {
    Draw(Function("racine(x)"));
    const auto strokes = drawing.Strokes();
    ASSERT_FALSE(strokes.empty());
    // The first stroke begins within one pixel of x = 0, where racine(x) starts to be defined.
    EXPECT_NEAR(strokes.front().front().x, drawing.Map().WorldToPixelX(0), 1);
}

TEST_F(FunctionPlot, ClosedEndOfTheDomainGetsADisc) {
    Draw(Function("x^2*(x<=2)"));
    const auto discs = drawing.canvas.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_NEAR((discs[0].rect.left + discs[0].rect.right) / 2, drawing.Map().WorldToPixelX(2), 1);
}

TEST_F(FunctionPlot, DotsOfThickness3AreOneAndAHalfMillimetresApart) {
    TCourbes f = Function("x/2", StylePointilles);
    f.Format.Epaisseur = 3;
    Draw(f);
    const auto dots = drawing.canvas.CallsOf(CallKind::FillRect);
    ASSERT_GT(dots.size(), 50u);
    const double mmPerPixel = 25.4 / 96;
    for (std::size_t i = 1; i < dots.size(); ++i) {
        // Pixel offsets between consecutive dots are converted to millimetres at 96 dpi before
        // measuring the distance between them.
        const double dx = (dots[i].rect.left - dots[i - 1].rect.left) * mmPerPixel;
        const double dy = (dots[i].rect.top - dots[i - 1].rect.top) * mmPerPixel;
        EXPECT_NEAR(std::hypot(dx, dy), 1.5, 0.4);
    }
}

TEST_F(FunctionPlot, AReferenceDrawsFromTheSlotEvenWhenThatCurveIsNotDrawn) {
    Courbes courbes;
    courbes.Fonctions[0] = Function("F2(x)");
    courbes.Fonctions[1].Expression = "x+1";
    // Slot 0 refers to F2, which is slot 1. Slot 1 has Dessinee unset, so drawing it alone gives
    // no strokes, yet compiling the slots makes it usable by the reference.
    CompileFunctionSlots(courbes.Fonctions);
    DrawFunction(drawing.Painter(), courbes.Fonctions[1]);
    EXPECT_TRUE(drawing.Strokes().empty());
    DrawFunction(drawing.Painter(), courbes.Fonctions[0]);
    const auto segments = Segments();
    ASSERT_FALSE(segments.empty());
    for (const auto& [p, q] : segments) EXPECT_NEAR(p.y, p.x + 1, 0.05);
}

TEST_F(FunctionPlot, NothingForEmptyUntickedOrBadFormulas) {
    TCourbes unticked = Function("x");
    unticked.Dessinee = false;
    for (const TCourbes& f : {Function(""), unticked, Function("2*(x"), Function("sin(")}) Draw(f);
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

TEST_F(FunctionPlot, NormalAtAHorizontalTangentIsVertical) {
    TCourbes f = Function("x^2");
    // Only the tangent and the normal at x = 0 are asked for, with the dimension lines off.
    f.Points[0].Abscisse = 0;
    f.Points[0].LignesCote = false;
    f.Points[0].Normale = true;
    f.Points[0].Tangente = true;
    Draw(f);
    const int x0 = drawing.Map().WorldToPixelX(0);
    bool vertical = false;
    bool horizontal = false;
    for (const auto& call : drawing.canvas.CallsOf(CallKind::Line)) {
        const Point a = call.points[0];
        const Point b = call.points[1];
        // At the vertex of x², the normal is a long vertical line through x = 0 and the tangent a
        // long horizontal one.
        if (a.x == x0 && b.x == x0 && std::abs(a.y - b.y) > 400) vertical = true;
        if (a.y == b.y && std::abs(a.x - b.x) > 600) horizontal = true;
    }
    EXPECT_TRUE(vertical);
    EXPECT_TRUE(horizontal);
}

TEST_F(FunctionPlot, EnvelopeAndDevelopedLinesStayInsideTheWindow) {
    TCourbes f = Function("x^3/10");
    f.Format.Enveloppe = true;
    f.Format.Developpee = true;
    Draw(f);
    const auto lines = drawing.canvas.CallsOf(CallKind::Line);
    ASSERT_GT(lines.size(), 20u);
    const auto map = drawing.Map();
    for (const auto& call : lines) {
        for (const Point p : call.points) {
            // The window spans x in [-9, 9] and y in [-6.5, 6.5], with one pixel allowed for
            // rounding.
            EXPECT_GE(p.x, map.WorldToPixelX(-9) - 1);
            EXPECT_LE(p.x, map.WorldToPixelX(9) + 1);
            EXPECT_GE(p.y, map.WorldToPixelY(6.5) - 1);
            EXPECT_LE(p.y, map.WorldToPixelY(-6.5) + 1);
        }
    }
}

TEST_F(FunctionPlot, StepsThatCannotAdvanceEndTheCurveInsteadOfHanging) {
    // At 1e20 the window's width is far below one unit in the last place.
    drawing.state.repere.OrigineAxeX = 1e20;
    // Refresh applies the moved origin to the mapping before drawing.
    drawing.Refresh();
    Draw(Function("x"));
    Draw(Function("1e300*x^9"));
    // Both draws must end, and they leave only a few strokes between them.
    EXPECT_TRUE(drawing.Strokes().size() < 10);
}

} // namespace
} // namespace plotane::curves
