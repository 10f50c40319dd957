/*
 * Checks the integral and rectangle-method computations by their results and by what they paint:
 * values, their French comma-decimal texts, failure sentences, and the hatched polygons recorded
 * by a drawing fixture. Value tests build DefinitionIntegrale or DefinitionRectangles from text
 * fields, pass them to the compute functions, and compare the numbers or their formatted texts.
 * Drawing tests give the fixture's painter to the draw functions. They then inspect the recorded
 * Polygon calls, their brushes, and points converted from world coordinates by the same painter.
 */
#include "plotane/analysis/integral.h"
#include "plotane/analysis/rectangle_method.h"

#include "plotane/curves/tests/painter_fixture.h"

#include <gtest/gtest.h>

namespace plotane::analysis {
namespace {

using platform::BrushStyle;
using platform::CallKind;

// Builds an area-under-one-curve definition from the bound and function texts, with g left empty.
DefinitionIntegrale Type1(const char* a, const char* b, const char* f) {
    return {.type = TypeIntegrale::CourbeEtAxe, .a = a, .b = b, .f = f, .g = ""};
}

TEST(IntegralValue, ComputesTypeOneAndTypeTwoAsTheDialogShowsThem) {
    const auto square = ComputeIntegralValue(Type1("0", "1", "x^2"));
    ASSERT_TRUE(square.valeur);
    // One third prints with a decimal comma and six digits after it.
    EXPECT_EQ(TexteValeurIntegrale(*square.valeur), "0,333333");
    const auto reversed = ComputeIntegralValue(Type1("1", "0", "x^2"));
    // Swapping the bounds changes the sign.
    EXPECT_EQ(TexteValeurIntegrale(*reversed.valeur), "-0,333333");
    const auto sine = ComputeIntegralValue(Type1("0", "pi", "sin(x)"));
    // The sine area rounds to exactly 2, and its text keeps no trailing zeros.
    EXPECT_EQ(TexteValeurIntegrale(*sine.valeur), "2");
    DefinitionIntegrale between{
        .type = TypeIntegrale::DeuxCourbes, .a = "0", .b = "1", .f = "x", .g = "x^2"};
    // Between f = x and g = x², the value is the integral of x − x² over [0, 1], that is 1/2 − 1/3
    // = 1/6.
    EXPECT_NEAR(*ComputeIntegralValue(between).valeur, 1.0 / 6, 1e-12);
    between.g = "x";
    // Identical curves must give exactly zero, not a rounding residue.
    EXPECT_EQ(*ComputeIntegralValue(between).valeur, 0.0);
}

TEST(IntegralValue, AFailureGivesNoValueAndOneSentence) {
    const struct {
        DefinitionIntegrale definition;
        const char* message;
    } cases[] = {
        {Type1("0", "1", "2*(x+1"), "Erreur de syntaxe dans la fonction f(x) = 2*(x+1 : "
                                    "problème de parenthèses."},
        {Type1("0", "abc", "x"), "La constante abc n'est pas correcte."},
        {Type1("0", "1", "ln(x)"), "L'intégrale n'a pas pu être calculée : la fonction n'est pas "
                                   "définie en tout point de l'intervalle d'intégration."},
        {{.type = TypeIntegrale::DeuxCourbes, .a = "0", .b = "1", .f = "x", .g = "x)"},
         "Erreur de syntaxe dans la fonction g(x) = x) : problème de parenthèses."},
    };
    // Each failure gives no value and exactly the sentence the dialog shows, naming what is at
    // fault: f or g for syntax, the bound for a constant, or the interval for a function undefined
    // somewhere on it (ln at 0).
    for (const auto& c : cases) {
        const auto result = ComputeIntegralValue(c.definition);
        EXPECT_FALSE(result.valeur);
        EXPECT_EQ(result.message, c.message);
    }
    // Fields still empty: nothing to say yet.
    const auto waiting = ComputeIntegralValue(Type1("0", "", "x"));
    EXPECT_FALSE(waiting.valeur);
    EXPECT_EQ(waiting.message, "");
}

TEST(IntegralRegion, FillsThePolygonUnderTheCurveOverTheVisiblePart) {
    curves::testing::RecordedDrawing drawing;
    DrawIntegralRegion(drawing.Painter(), Type1("-20", "2", "x^2/4"), platform::colours::Blue, 4);
    const auto polygons = drawing.canvas.CallsOf(CallKind::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const auto& points = polygons[0].points;
    // 402 points: 201 samples along the curve from the window's left edge x = −9 to b = 2, then
    // 201 back along the axis.
    ASSERT_EQ(points.size(), 402u);
    EXPECT_EQ(polygons[0].brush.style, BrushStyle::ForwardDiagonal);
    EXPECT_EQ(polygons[0].brush.colour, platform::colours::Blue);
    // Clipped to the window on the left, at b on the right; back along y = 0.
    EXPECT_EQ(points.front(), drawing.Painter().ToPixel({-9, 81.0 / 4}));
    // The curve part ends at f(2) = 1, and the axis part starts straight below it.
    EXPECT_EQ(points[200], drawing.Painter().ToPixel({2, 1}));
    EXPECT_EQ(points[201], drawing.Painter().ToPixel({2, 0}));
    EXPECT_EQ(points.back(), drawing.Painter().ToPixel({-9, 0}));
    // Drawing ends by setting a clear brush again.
    EXPECT_EQ(drawing.canvas.CurrentBrush().style, BrushStyle::Clear);

    drawing.canvas.Clear();
    // [10, 12] lies wholly right of the window, and 1/x has a pole at 0 inside [−1, 1]; neither
    // draws a polygon.
    DrawIntegralRegion(drawing.Painter(), Type1("10", "12", "x"), platform::colours::Blue, 0);
    DrawIntegralRegion(drawing.Painter(), Type1("-1", "1", "1/x"), platform::colours::Blue, 0);
    EXPECT_EQ(drawing.canvas.Count(CallKind::Polygon), 0u) << "outside the window, or a pole";
}

// Rectangle-method definition on [0, b], with b defaulting to 1.
DefinitionRectangles Rectangles(const char* f, int n, int method, const char* b = "1") {
    return {.f = f, .a = "0", .b = b, .nbSegments = n, .methode = method};
}

TEST(RectangleMethod, SumsAndTheirTexts) {
    // For f = x with 10 segments, the lower sum is 4.5/10 = 0.45 and the upper sum is 5.5/10 =
    // 0.55.
    const auto bounds = ComputeRectangleSums(Rectangles("x", 10, MethodeEncadrement));
    ASSERT_TRUE(bounds);
    EXPECT_EQ(TexteResultatRectangles(MethodeEncadrement, *bounds),
              "Encadrement obtenu : [0,45 ; 0,55]");
    // Trapezoids on x²: 0.1 × (3.85 − (0 + 1)/2) = 0.335.
    const auto trapezoids = ComputeRectangleSums(Rectangles("x^2", 10, MethodeTrapezes));
    EXPECT_EQ(TexteResultatRectangles(MethodeTrapezes, *trapezoids),
              "Approximation de l'intégrale : 0,335");
    // Midpoints: 0.1 × Σ((i + 0.5)/10)² for i = 0..9 = 0.1 × 3.325 = 0.3325.
    const auto midpoints = ComputeRectangleSums(Rectangles("x^2", 10, MethodePointMilieu));
    EXPECT_EQ(TexteResultatRectangles(MethodePointMilieu, *midpoints),
              "Approximation de l'intégrale : 0,3325");
    // A pole at 0.5 inside the interval, or zero segments, gives no sums.
    EXPECT_FALSE(ComputeRectangleSums(Rectangles("1/(x-0.5)", 10, MethodeTrapezes)));
    EXPECT_FALSE(ComputeRectangleSums(Rectangles("x", 0, MethodeTrapezes)));
    // The message helper shows the syntax sentence for a bad f and nothing for a good one.
    EXPECT_EQ(RectangleMethodMessage(Rectangles("x)", 10, 0)),
              "Erreur de syntaxe dans la fonction f(x) = x) : problème de parenthèses.");
    EXPECT_EQ(RectangleMethodMessage(Rectangles("x", 10, 0)), "");
}

TEST(RectangleMethod, DrawsHatchedRectanglesOrTrapezoidsOnEachSegment) {
    const struct {
        int method;
        std::size_t polygons;
        BrushStyle last;
    } cases[] = {{MethodeEncadrement, 8, BrushStyle::BackwardDiagonal},
                 {MethodePointMilieu, 4, BrushStyle::ForwardDiagonal},
                 {MethodeTrapezes, 4, BrushStyle::ForwardDiagonal}};
    for (const auto& c : cases) {
        curves::testing::RecordedDrawing drawing;
        // x² on [0, 2] in 4 segments of width 0.5.
        const DefinitionRectangles d = Rectangles("x^2", 4, c.method, "2");
        DrawRectangleMethod(drawing.Painter(), d);
        const auto polygons = drawing.canvas.CallsOf(CallKind::Polygon);
        // Encadrement draws two polygons per segment, the last one with the backward hatch; the
        // other methods draw one polygon per segment.
        ASSERT_EQ(polygons.size(), c.polygons) << c.method;
        EXPECT_EQ(polygons.back().brush.style, c.last);
        EXPECT_EQ(polygons.back().brush.colour, 16744448u);
        // The last segment [1.5, 2], standing on y = 0.
        const auto& q = polygons.back().points;
        const auto at = [&](double x, double y) { return drawing.Painter().ToPixel({x, y}); };
        EXPECT_EQ(q[0], at(1.5, 0));
        EXPECT_EQ(q[3], at(2, 0));
        // The midpoint height is f(1.75) = 3.0625, while the others reach f(2) = 4 on the right;
        // only the trapezoid's left side drops to f(1.5) = 2.25.
        const double top = c.method == MethodePointMilieu ? 1.75 * 1.75 : 4;
        EXPECT_EQ(q[2], at(2, top));
        EXPECT_EQ(q[1], at(1.5, c.method == MethodeTrapezes ? 2.25 : top));
        // The curve of f is drawn too, as an object of its own.
        EXPECT_GT(drawing.canvas.Count(CallKind::Polyline), 0u);
    }
}

} // namespace
} // namespace plotane::analysis
