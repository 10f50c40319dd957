/*
 * Checks DrawPointCurve on curves given by points with slopes, where a Hermite arc joins each pair
 * of neighbouring points. It also checks smoothed curves, drawn as one PolyBezier, along with
 * SortPointsByX and NombrePoints. The builders fill every field as text, the way a file supplies
 * it, and accept decimal commas. The fixture collects error messages through the callback. It
 * picks out the curve's own strokes by their pen colour 255, which separates them from the marks
 * and tangents drawn in colour 16711680. Hermite and Cross provide reference geometry for checking
 * the recorded vertices.
 */
#include "plotane/curves/point_curve_plot.h"

#include "painter_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace plotane::curves {
namespace {

using platform::CallKind;
using platform::Point;

struct Typed {
    const char* x;
    const char* y;
    const char* pente = "";
};

// Epaisseur packs two digits: the tens digit selects the tangent type and the units digit the
// thickness index. So "21" gives tangent type 2 at thickness 1, and "0" gives no tangents at
// thickness 0.
CourbeAvecPentes SlopeCurve(std::initializer_list<Typed> points, const char* epaisseur = "0") {
    CourbeAvecPentes c;
    c.Couleur = "255";
    c.CouleurPoints = "16711680";
    c.StylePoints = "1";
    c.Epaisseur = epaisseur;
    c.TaillePoints = "0";
    c.LignesCote = "0";
    std::size_t i = 0;
    // Rows after the given points keep their default empty x, and an empty x ends the curve.
    for (const Typed& p : points) c.Points[i++] = {p.x, p.y, p.pente};
    return c;
}

CourbeLissee SmoothCurve(std::initializer_list<Typed> points, const char* lissage = "50") {
    CourbeLissee c;
    c.Couleur = "255";
    c.CouleurPoints = "0";
    // Style "5" marks points with squares (Rectangle calls), where style "1" gives discs (Ellipse
    // calls).
    c.StylePoints = "5";
    c.Epaisseur = "1";
    c.TaillePoints = "1";
    c.LignesCote = "0";
    c.Lissage = lissage;
    std::size_t i = 0;
    for (const Typed& p : points) c.Points[i++] = {p.x, p.y};
    return c;
}

// The cubic Hermite interpolant in its basis form.
double Hermite(double x, double x0, double y0, double s0, double x1, double y1, double s1) {
    const double d = x1 - x0;
    // t runs from 0 at x0 to 1 at x1; multiplying the slopes by d converts them from per unit of x
    // to per unit of t.
    const double t = (x - x0) / d;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // At t = 0 this gives y0, and at t = 1 it gives y1.
    return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * d * s0 + (-2 * t3 + 3 * t2) * y1 +
           (t3 - t2) * d * s1;
}

// Twice the area of the triangle abc: 0 when they are on one line.
long long Cross(Point a, Point b, Point c) {
    // The casts to long long keep the products of pixel differences from overflowing int for
    // far-off points.
    return static_cast<long long>(b.x - a.x) * (c.y - a.y) -
           static_cast<long long>(b.y - a.y) * (c.x - a.x);
}

class PointCurvePlot : public ::testing::Test {
protected:
    void Draw(const CourbeAvecPentes& c) {
        DrawPointCurve(drawing.Painter(), c,
                       [this](const std::string& m) { messages.push_back(m); });
    }
    void Draw(const CourbeLissee& c) {
        DrawPointCurve(drawing.Painter(), c,
                       [this](const std::string& m) { messages.push_back(m); });
    }
    [[nodiscard]] Point Pixel(double x, double y) const {
        return {drawing.Map().WorldToPixelX(x), drawing.Map().WorldToPixelY(y)};
    }
    [[nodiscard]] std::vector<platform::RecordedCall> CurveStrokes() const {
        std::vector<platform::RecordedCall> strokes;
        // Colour 255 is the Couleur set by both builders, so the mark and tangent calls drawn in
        // the points' colour are excluded.
        for (const auto& call : drawing.canvas.CallsOf(CallKind::Polyline))
            if (call.pen.colour == 255) strokes.push_back(call);
        return strokes;
    }

    testing::RecordedDrawing drawing;
    std::vector<std::string> messages;
};

TEST_F(PointCurvePlot, SlopeCurvePassesThroughItsPointsWithTheirSlopes) {
    // "1,5" uses a decimal comma and is read as 1.5, as the arcs table below shows.
    Draw(SlopeCurve({{"-4", "1", "0"}, {"0", "-2", "1,5"}, {"3", "2", "-1"}}));
    EXPECT_TRUE(messages.empty());
    const auto strokes = CurveStrokes();
    // Three points give two arcs, with one polyline each.
    ASSERT_EQ(strokes.size(), 2u);
    const struct {
        double x0, y0, s0, x1, y1, s1;
    } arcs[] = {{-4, 1, 0, 0, -2, 1.5}, {0, -2, 1.5, 3, 2, -1}};
    // The width of one pixel in world units: 25.4/96 mm per pixel divided by 10 mm per unit ≈
    // 0.026.
    const double pixel = 25.4 / 96 / 10;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& a = arcs[i];
        const auto& points = strokes[i].points;
        EXPECT_EQ(points.front(), Pixel(a.x0, a.y0));
        EXPECT_EQ(points.back(), Pixel(a.x1, a.y1));
        for (const Point& v : points) {
            const double x = drawing.WorldX(v.x);
            const auto y = [&](double at) {
                return drawing.Map().WorldToPixelY(Hermite(at, a.x0, a.y0, a.s0, a.x1, a.y1, a.s1));
            };
            // The vertex's x is rounded to a pixel, so the expected y is bracketed by the curve
            // half a pixel to either side, widened by 1 pixel for the rounding of y.
            EXPECT_GE(v.y, std::min(y(x - pixel / 2), y(x + pixel / 2)) - 1) << x;
            EXPECT_LE(v.y, std::max(y(x - pixel / 2), y(x + pixel / 2)) + 1) << x;
        }
        // (thickness index + 1) / 4 mm
        EXPECT_EQ(strokes[i].pen.width, drawing.Map().MmToPixelsX(0.25));
    }
    // A mark at each point, in the points' colour.
    const auto marks = drawing.canvas.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[1].brush.colour, 16711680u);
}

TEST_F(PointCurvePlot, TangentsAtEveryPointFollowTheirSlopes) {
    // Thickness index 1, tangent type 2 (a line): "21".
    Draw(SlopeCurve({{"-2", "0", "1"}, {"2", "0", "-0,5"}}, "21"));
    // Tangent type 2 draws one straight line at each of the two points.
    const auto lines = drawing.canvas.CallsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const double slopes[] = {1, -0.5};
    for (std::size_t i = 0; i < 2; ++i) {
        const Point a = lines[i].points[0];
        const Point b = lines[i].points[1];
        const double slope = (drawing.WorldY(b.y) - drawing.WorldY(a.y)) /
                             (drawing.WorldX(b.x) - drawing.WorldX(a.x));
        // The slope is measured back in world units after pixel rounding, hence the 0.02
        // tolerance.
        EXPECT_NEAR(slope, slopes[i], 0.02);
        EXPECT_EQ(lines[i].pen.colour, 16711680u);
    }
    ASSERT_EQ(CurveStrokes().size(), 1u);
    // Thickness index 1 gives (1+1)/4 = 0.5 mm.
    EXPECT_EQ(CurveStrokes()[0].pen.width, drawing.Map().MmToPixelsX(0.5));
}

TEST_F(PointCurvePlot, ArcsThatCannotBeComputedAreReportedAndTheOthersDrawn) {
    // Points 2 and 3 share x = -2, point 4's y is not a number, and point 6 has no slope. Only the
    // arc from point 1 to point 2 can be computed.
    Draw(SlopeCurve({{"-4", "0", "0"},
                     {"-2", "1", "0"},
                     {"-2", "3", "0"},
                     {"1", "deux", "0"},
                     {"3", "0", "0"},
                     {"5", "1", ""}}));
    // Every pair that touches a bad point is reported separately, numbered from 1, and drawing
    // continues past it.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Erreur sur la courbe définie point par point : \n"
                            "Impossible de dessiner l'arc entre le point 2 et le point 3",
                            "Erreur sur la courbe définie point par point : \n"
                            "Impossible de dessiner l'arc entre le point 3 et le point 4",
                            "Erreur sur la courbe définie point par point : \n"
                            "Impossible de dessiner l'arc entre le point 4 et le point 5",
                            "Erreur sur la courbe définie point par point : \n"
                            "Impossible de dessiner l'arc entre le point 5 et le point 6",
                        }));
    const auto strokes = CurveStrokes();
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].points.front(), Pixel(-4, 0));
    EXPECT_EQ(strokes[0].points.back(), Pixel(-2, 1));
    // Points 1, 2, 3 and 5 are numbers and keep their marks.
    EXPECT_EQ(drawing.canvas.Count(CallKind::Ellipse), 4u);
}

TEST_F(PointCurvePlot, PointsFarOutsideTheWindowCostNoMoreThanTheDrawingArea) {
    // The first two cases have a neighbour very far along x or y; the third has both ends far
    // outside the window in opposite directions.
    const CourbeAvecPentes cases[] = {
        SlopeCurve({{"0", "0", "1"}, {"1e12", "0", "0"}}),
        SlopeCurve({{"0", "0", "0"}, {"1", "1e12", "0"}}),
        SlopeCurve({{"-1e15", "-1e15", "1"}, {"1e15", "1e15", "1"}}),
    };
    for (const CourbeAvecPentes& c : cases) {
        drawing.canvas.Clear();
        Draw(c);
        std::size_t vertices = 0;
        for (const auto& stroke : CurveStrokes()) vertices += stroke.points.size();
        EXPECT_GT(vertices, 1u);
        // However far the points are, the vertex count stays within the drawing area's limit, and
        // the curve is not treated as an error.
        EXPECT_LE(vertices, 10'001u);
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PointCurvePlot, PointsTypedInAnyOrderAreSortedByXRowByRow) {
    CourbeAvecPentes c = SlopeCurve({{"3", "1", "0"},
                                     {"x", "2", "0"},
                                     {"-1,5", "3", "1"},
                                     {"0.5", "4", "2"},
                                     {"-7", "5", "3"}});
    c.Points[6] = {"-10", "9", "9"}; // after the first empty x: not a point
    // Rows before the first empty x are sorted by numeric x, whether the decimal mark is a dot or
    // a comma. The non-numeric "x" row follows them, and the empty row and everything after it
    // stay in place.
    SortPointsByX(c);
    const std::vector<std::string> xs{"-7", "-1,5", "0.5", "3", "x", "", "-10"};
    const std::vector<std::string> ys{"5", "3", "4", "1", "2", "", "9"};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(c.Points[i].X, xs[i]) << i;
        EXPECT_EQ(c.Points[i].Y, ys[i]) << i;
    }
    // Each row moves whole: the slope "3" travels with x = -7.
    EXPECT_EQ(c.Points[0].Pente, "3");
}

TEST_F(PointCurvePlot, ACurveEndsAtItsFirstEmptyX) {
    CourbeLissee all;
    // Filling every row gives 20, so the array holds 20 points.
    for (std::size_t i = 0; i < all.Points.size(); ++i) all.Points[i] = {std::to_string(i), "0"};
    EXPECT_EQ(NombrePoints(all), 20);
    CourbeLissee gap = SmoothCurve({{"0", "0"}, {"1", "1"}, {"", "2"}, {"3", "3"}});
    // The empty x in row 3 ends the count at 2, even though row 4 is filled.
    EXPECT_EQ(NombrePoints(gap), 2);
    EXPECT_EQ(NombrePoints(CourbeLissee{}), 0);
}

TEST_F(PointCurvePlot, SmoothingZeroGivesStraightSegments) {
    Draw(SmoothCurve({{"-6", "-2"}, {"-2", "3"}, {"1", "-1"}, {"5", "4"}}, "0"));
    const auto curves = drawing.canvas.CallsOf(CallKind::PolyBezier);
    ASSERT_EQ(curves.size(), 1u);
    const auto& p = curves[0].points;
    // Four points give three cubic segments, which share their ends: 1 + 3*3 = 10 points.
    ASSERT_EQ(p.size(), 10u);
    for (std::size_t s = 0; s + 3 < p.size(); s += 3) {
        // Both controls lie on the chord, within the pixels' rounding.
        const double chord = std::hypot(p[s + 3].x - p[s].x, p[s + 3].y - p[s].y);
        // Cross divided by the chord length is the control point's distance in pixels from the
        // chord's line.
        EXPECT_LE(std::abs(Cross(p[s], p[s + 3], p[s + 1])) / chord, 1.5) << s;
        EXPECT_LE(std::abs(Cross(p[s], p[s + 3], p[s + 2])) / chord, 1.5) << s;
    }
    EXPECT_EQ(p.back(), Pixel(5, 4));
    EXPECT_EQ(drawing.canvas.Count(CallKind::Rectangle), 4u); // the square marks
}

TEST_F(PointCurvePlot, LastPointTypedAsTheFirstClosesTheCurveSmoothly) {
    Draw(SmoothCurve({{"0", "4"}, {"4", "0"}, {"0", "-4"}, {"-4", "0"}, {"0", "4"}}, "50"));
    const auto curves = drawing.canvas.CallsOf(CallKind::PolyBezier);
    ASSERT_EQ(curves.size(), 1u);
    const auto& p = curves[0].points;
    // The five typed points close the curve with four segments: 1 + 4*3 = 13 points.
    ASSERT_EQ(p.size(), 13u);
    const Point start = Pixel(0, 4);
    EXPECT_EQ(p.front(), start);
    EXPECT_EQ(p.back(), start);
    // The controls on both sides of the first point are on one line through it.
    const Point before = p[p.size() - 2];
    const Point after = p[1];
    EXPECT_LE(std::abs(Cross(before, after, start)) /
                  std::hypot(after.x - before.x, after.y - before.y),
              1.5);
    // A negative dot product puts the two controls on opposite sides of the start point, so the
    // joint has no cusp.
    EXPECT_LT(
        (after.x - start.x) * (before.x - start.x) + (after.y - start.y) * (before.y - start.y), 0);
    // The first point is marked once.
    EXPECT_EQ(drawing.canvas.Count(CallKind::Rectangle), 4u);
}

TEST_F(PointCurvePlot, TwoSmoothedPointsGiveTheirSegment) {
    // With only two points, the controls coincide with the ends whatever the smoothing, which
    // yields the plain segment.
    Draw(SmoothCurve({{"-1", "-1"}, {"2", "3"}}, "150"));
    const auto curves = drawing.canvas.CallsOf(CallKind::PolyBezier);
    ASSERT_EQ(curves.size(), 1u);
    const Point a = Pixel(-1, -1);
    const Point b = Pixel(2, 3);
    EXPECT_EQ(curves[0].points, (std::vector<Point>{a, a, b, b}));
}

TEST_F(PointCurvePlot, SmoothedPointThatIsNotANumberIsReported) {
    Draw(SmoothCurve({{"-1", "-1"}, {"2", "trois"}, {"4", "0"}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("point 2"), std::string::npos);
    // One bad point stops the whole smoothed curve, marks included, instead of drawing the other
    // segments.
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

// Points, arcs, tangent arrows and lines to an axis that lie beyond the window
// leave nothing outside the drawing area; what is inside is still drawn.
TEST_F(PointCurvePlot, NothingIsDrawnOutsideTheDrawingArea) {
    // Only the axes move, so the window stays [-9, 9] by [-6.5, 6.5].
    drawing.state.repere.OrigineAxeY = -20; // the x axis below the area, same window
    drawing.state.repere.DistanceAxeOxMm = 265;
    drawing.Refresh();
    // Thickness index 0, tangents "Double flèche" (10); lines to the axes.
    CourbeAvecPentes slopes =
        SlopeCurve({{"-12", "0", "0"}, {"-3", "1", "1"}, {"3", "2", "2"}, {"12", "20", "0"}}, "10");
    slopes.LignesCote = "1";
    Draw(slopes);
    // The x values -12 and 20 lie beyond [-9, 9], and y = -8 lies below -6.5.
    CourbeLissee smooth = SmoothCurve({{"-12", "-3"}, {"0", "-5"}, {"12", "-2"}, {"20", "-8"}});
    smooth.LignesCote = "1";
    Draw(smooth);
    EXPECT_TRUE(messages.empty());

    const auto map = drawing.Map();
    const auto& w = drawing.state.fenetre;
    // The top edge comes from Ymax because pixel y grows downwards.
    const platform::Rect area{map.WorldToPixelX(w.Xmin), map.WorldToPixelY(w.Ymax),
                              map.WorldToPixelX(w.Xmax), map.WorldToPixelY(w.Ymin)};
    const auto inside = [&](Point p) {
        return p.x >= area.left && p.x <= area.right && p.y >= area.top && p.y <= area.bottom;
    };
    for (const auto& call : drawing.canvas.Calls()) {
        for (const Point& p : call.points) EXPECT_TRUE(inside(p)) << p.x << ", " << p.y;
        if (call.kind == CallKind::Ellipse || call.kind == CallKind::Rectangle) {
            // For discs and squares, the bounding rectangle's corners must be inside as well as
            // any points.
            EXPECT_TRUE(inside({call.rect.left, call.rect.top}));
            EXPECT_TRUE(inside({call.rect.right, call.rect.bottom}));
        }
    }
    // The two slope points inside keep their marks (discs); the
    // squares mark the one smoothed point inside.
    EXPECT_EQ(drawing.canvas.Count(CallKind::Ellipse), 2u);
    EXPECT_EQ(drawing.canvas.Count(CallKind::Rectangle), 1u);
    // The arcs and the smoothed curve still cross the area, cut at its edges.
    const auto strokes = drawing.canvas.CallsOf(CallKind::Polyline);
    EXPECT_FALSE(strokes.empty());
    // A vertex exactly on the left edge shows that an arc running off the window was cut at the
    // edge rather than dropped.
    const bool reachesLeft = std::any_of(strokes.begin(), strokes.end(), [&](const auto& s) {
        return std::any_of(s.points.begin(), s.points.end(),
                           [&](Point p) { return p.x == area.left; });
    });
    EXPECT_TRUE(reachesLeft);
}

} // namespace
} // namespace plotane::curves
