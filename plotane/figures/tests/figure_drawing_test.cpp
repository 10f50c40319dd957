/*
 * Tests DessinerFigures, which reads figure records as strings and paints them, by inspecting the
 * calls a recording painter keeps. The fixture clears the canvas before each Draw, so each check
 * sees only the calls of the latest drawing. Px and Mm convert world coordinates and millimetres
 * with the same map the painter uses. Circles, ellipses, squares and polygons are checked in the
 * Surfaces layer, and points, segments, lines and angles in Traits. A false draw flag draws
 * nothing, and objects that name an undefined point are not drawn.
 */
#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/figures/figure_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace plotane::figures {
namespace {

using platform::CallKind;
using platform::Point;

class FigureDrawingTest : public ::testing::Test {
protected:
    // Clearing first keeps the calls of earlier draws out of later checks; messages gathers
    // whatever DessinerFigures reports.
    void Draw(const std::vector<std::string>& lines, Couche couche = Couche::Traits) {
        drawing.canvas.Clear();
        DessinerFigures(drawing.Painter(), lines, true, couche, &messages);
    }
    [[nodiscard]] Point Px(double x, double y) const {
        const auto map = drawing.Map();
        return {map.WorldToPixelX(x), map.WorldToPixelY(y)};
    }
    [[nodiscard]] std::vector<platform::RecordedCall> Calls(CallKind kind) const {
        return drawing.canvas.CallsOf(kind);
    }
    // Millimetres are converted with the horizontal scale.
    [[nodiscard]] int Mm(double mm) const { return drawing.Map().MmToPixelsX(mm); }

    curves::testing::RecordedDrawing drawing;
    std::vector<std::string> messages;
};

TEST_F(FigureDrawingTest, PointsDrawTheirMarkNameAndLinesToTheAxes) {
    Draw({"Point A1,0,2;1;1,0,2,1,9"}); // "Plus", name right, big, lines to the axes, red
    const auto strokes = Calls(CallKind::Line);
    const Point at = Px(2, 1);
    // The two strokes of the plus, 1 mm each way, with a pen of 0.9 mm.
    ASSERT_GE(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].points, (std::vector<Point>{{at.x - Mm(1), at.y}, {at.x + Mm(1), at.y}}));
    EXPECT_EQ(strokes[1].points, (std::vector<Point>{{at.x, at.y + Mm(1)}, {at.x, at.y - Mm(1)}}));
    EXPECT_EQ(strokes[0].pen.width, Mm(0.9));
    EXPECT_EQ(strokes[0].pen.colour, platform::colours::Red);
    // "A1": A, then 1 as an index, two points smaller and lower, right after it.
    const auto texts = Calls(CallKind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[1].text, "1");
    // The index is drawn two font points smaller, and further down on screen, which means a larger
    // pixel y.
    EXPECT_EQ(texts[1].font.size, texts[0].font.size - 2);
    EXPECT_GT(texts[1].points[0].y, texts[0].points[0].y);
    EXPECT_GT(texts[0].points[0].x, at.x) << "written to the right of the point";
    EXPECT_EQ(texts[0].brush.style, platform::BrushStyle::Clear);
    // Dashed lines down to the x axis and across to the y axis.
    const bool reachesXAxis = std::any_of(strokes.begin(), strokes.end(), [&](const auto& c) {
        return c.points[1].y == Px(2, 0).y || c.points[0].y == Px(2, 0).y;
    });
    EXPECT_TRUE(reachesXAxis);
    // Besides the two strokes of the plus, the dashes add more than two strokes.
    EXPECT_GT(strokes.size(), 4u);
}

TEST_F(FigureDrawingTest, NoNameNoMarkAndPrimedNamesDrawWhatTheyShould) {
    // A draws neither a mark nor a name, B draws a disc and its name, and B' draws only its name.
    Draw({"Point A,0,1;1;6,8,0,0,0", "Point B,0,2;2;0,1,0,0,0", "Point B',0,3;3;6,0,0,0,0"});
    EXPECT_EQ(Calls(CallKind::Line).size(), 0u);
    const auto discs = Calls(CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 1u); // the "Point" marker of B
    EXPECT_EQ(discs[0].brush.style, platform::BrushStyle::Solid);
    const auto texts = Calls(CallKind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "B");
    EXPECT_EQ(texts[1].text, "B'") << "a name ending in ' is written whole";
}

TEST_F(FigureDrawingTest, ArrowheadsOfClosedEndsPointOutAndOfOpenEndsIn) {
    // A horizontal segment from (0, 0) to (4, 0) with simple arrows of size 4 (2 mm).
    const auto qEnd = [this](const char* nature) {
        // The nature digit is appended to the final "4", giving a last field of "40" or "41".
        Draw({std::string("Segment,1,[,],0;0;4;0;,,,,0,0,0,1,4") + nature});
        const auto arrows = Calls(CallKind::Polyline);
        EXPECT_EQ(arrows.size(), 2u);
        return arrows.back().points;
    };
    const Point q = Px(4, 0);
    const auto closed = qEnd("0");
    ASSERT_EQ(closed.size(), 3u);
    EXPECT_EQ(closed[1], q);
    EXPECT_LT(closed[0].x, q.x);
    EXPECT_LT(closed[2].x, q.x);
    // The barbs are 2 mm long at 18° (0.1π) from the shaft, so each lies 2·cos 18° ≈ 1.9 mm behind
    // the tip along x.
    EXPECT_NEAR(q.x - closed[0].x, Mm(2 * std::cos(0.1 * M_PI)), 1);
    const auto open = qEnd("1");
    EXPECT_EQ(open[1], q);
    EXPECT_GT(open[0].x, q.x) << "an open end's arrow points into the segment";
    // Semi-open: closed at P, open at Q.
    Draw({"Segment,1,[,],0;0;4;0;,,,,0,0,0,1,42"});
    const auto arrows = Calls(CallKind::Polyline);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_GT(arrows[0].points[0].x, Px(0, 0).x) << "a closed end's barbs lie on the segment";
    // The barbs at P stay within the 2 mm arrow length, which is inside 3 mm of P.
    EXPECT_LT(arrows[0].points[0].x, Px(0, 0).x + Mm(3));
    EXPECT_GT(arrows[1].points[0].x, q.x);
}

TEST_F(FigureDrawingTest, SegmentEndFormatsDrawTheirShapes) {
    // The four segments use end formats 2 to 5 in turn, with colour 255 for the ends.
    Draw({"Segment,1,[,],0;0;4;0;,,,,1,0,255,2,30", "Segment,1,[,],0;1;4;1;,,,,1,0,255,3,30",
          "Segment,1,[,],0;2;4;2;,,,,1,0,255,4,30", "Segment,1,[,],0;3;4;3;,,,,1,0,255,5,30"});
    const auto polygons = Calls(CallKind::Polygon);
    ASSERT_EQ(polygons.size(), 4u);
    // Formats 2 and 4 give filled tips, the second one four-pointed; brackets come out as
    // polylines and half circles as arcs.
    EXPECT_EQ(polygons[0].points.size(), 3u);
    EXPECT_EQ(polygons[2].points.size(), 4u);
    EXPECT_EQ(polygons[2].points[0], Px(0, 1)) << "the lanceolate tip on the end";
    EXPECT_EQ(polygons[0].brush.colour, 255u);
    EXPECT_EQ(Calls(CallKind::Polyline).size(), 2u); // brackets
    const auto arcs = Calls(CallKind::Arc);
    ASSERT_EQ(arcs.size(), 2u);
    // A closed end's half circle: centred 1.5 mm inside the segment, bulging out.
    const Point q = Px(4, 3);
    const auto& box = arcs[1].rect;
    // The box centre in x is computed from left and right, whose right side is exclusive, and lies
    // 1.5 mm inside the segment from Q.
    EXPECT_EQ((box.left + box.right - 1) / 2, q.x - Mm(1.5));
    EXPECT_EQ(arcs[1].pen.width, Mm(0.5));
}

TEST_F(FigureDrawingTest, VectorsDrawShaftHeadAndNameOnlyWhenDrawnAsArrows) {
    // Only u has the arrow drawing flag set, so v produces no calls at all.
    Draw({"Vecteur,u,9,0,3;0;,,1,40,2,12,1;1", "Vecteur,v,0,0,3;0;,,0,40,2,12,1;1"});
    const auto heads = Calls(CallKind::Polygon);
    ASSERT_EQ(heads.size(), 1u) << "a vector not drawn as an arrow is not drawn at all";
    const Point e = Px(4, 1);
    EXPECT_EQ(heads[0].points[1], e);
    // The arrow size 4 gives a 2 mm head, so the barb lies 2·cos 18° mm behind the tip along x.
    EXPECT_EQ(e.x - heads[0].points[0].x, Mm(2 * std::cos(0.1 * M_PI))) << "size 4: 2 mm";
    EXPECT_EQ(heads[0].brush.colour, platform::colours::Blue);
    const auto texts = Calls(CallKind::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "u");
    EXPECT_TRUE(texts[0].font.italic);
    EXPECT_EQ(texts[1].text, "\u2192");
    // The arrow character is set directly above the name, at the same x and a smaller pixel y.
    EXPECT_EQ(texts[1].points[0].x, texts[0].points[0].x);
    EXPECT_LT(texts[1].points[0].y, texts[0].points[0].y);
}

TEST_F(FigureDrawingTest, LinesCrossTheWindowAndDisappearWithTheirPoint) {
    const std::vector<std::string> lines{"Point A,0,0;1;6,8,0,0,0", "Point B,0,1;1;6,8,0,0,0",
                                         "Droite,d,0,A,B,;;;;,,,,,,,,1,0,12,9;9;9;9"};
    Draw(lines);
    const auto strokes = Calls(CallKind::Line);
    ASSERT_EQ(strokes.size(), 1u);
    // A(0,1) and B(1,1) give the horizontal line y = 1, which spans the window from x = -9 to x =
    // 9.
    EXPECT_EQ(strokes[0].points[0], Px(-9, 1));
    EXPECT_EQ(strokes[0].points[1], Px(9, 1));
    EXPECT_EQ(strokes[0].pen.colour, platform::colours::Blue);
    Draw({lines[1], lines[2]});
    // Without A the line cannot be built, so it is skipped.
    EXPECT_EQ(Calls(CallKind::Line).size(), 0u) << "no point A: the line is not drawn";
}

TEST_F(FigureDrawingTest, HalfLinesRunFromTheirOriginToTheEdge) {
    Draw({"Demi-droite,(1;1),1,,(1;0),;0,0,0,1"});
    auto strokes = Calls(CallKind::Line);
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].points[0], Px(1, 1));
    // The last dash stops short of the right edge, at most 1 mm before it and never past it.
    EXPECT_NEAR(strokes[0].points[1].x, Px(9, 1).x, Mm(1) + 1);
    EXPECT_LE(strokes[0].points[1].x, Px(9, 1).x);
    // From outside the window, the half-line starts at its edge; dashes alternate.
    Draw({"Demi-droite,(-20;1),2,,,0;0,1,0,1"});
    strokes = Calls(CallKind::Line);
    ASSERT_GT(strokes.size(), 10u);
    // An origin at x = -20 is clipped to the left edge, x = -9, where the first dash starts.
    EXPECT_EQ(strokes[0].points[0], Px(-9, 1));
    EXPECT_GT(strokes[1].points[0].x, strokes[0].points[1].x) << "a gap between dashes";
    Draw({"Demi-droite,(-20;1),2,,,180;0,0,0,1"});
    EXPECT_EQ(Calls(CallKind::Line).size(), 0u) << "pointing away from the window";
}

TEST_F(FigureDrawingTest, CirclesFollowTheirRadiusAndAreFilledUnlessWhite) {
    Draw({"Point O,0,1;1;6,8,0,0,0", "Cercle,0,O,2;0,0,0,11", "Cercle,0,O,3;0,0,0,15"},
         Couche::Surfaces);
    const auto fills = Calls(CallKind::Ellipse);
    ASSERT_EQ(fills.size(), 1u) << "a white interior is not filled";
    EXPECT_EQ(fills[0].brush.colour, platform::colours::Yellow);
    const auto borders = Calls(CallKind::Polyline);
    ASSERT_EQ(borders.size(), 2u);
    const Point centre = Px(1, 1);
    // The window is 18 units wide, so a radius of 2 units covers 2/18 of its pixel width.
    const double radius = 2 * (Px(9, 1).x - Px(-9, 1).x) / 18.0;
    for (const Point p : borders[0].points)
        EXPECT_NEAR(std::hypot(p.x - centre.x, p.y - centre.y), radius, 1.5);
    EXPECT_EQ(borders[0].points.front(), borders[0].points.back()) << "closed";
    EXPECT_EQ(Calls(CallKind::Line).size(), 0u) << "surfaces only; the point is drawn later";
}

TEST_F(FigureDrawingTest, ACircleOfRadiusZeroIsAPointAndAHugeOneOnlyItsVisiblePart) {
    Draw({"Point O,0,1;1;6,8,0,0,0", "Cercle,0,O,0;0,0,0,9"}, Couche::Surfaces);
    // A radius of 0 draws the single centre pixel, with no ellipse.
    const auto dots = Calls(CallKind::SetPixel);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].points[0], Px(1, 1));
    EXPECT_EQ(Calls(CallKind::Ellipse).size(), 0u);

    // Centred far away, radius chosen so that the circle crosses the window.
    const auto start = std::chrono::steady_clock::now();
    Draw({"Point O,0,0;-1000000;6,8,0,0,0", "Cercle,0,O,1000000;0,0,0,11"}, Couche::Surfaces);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_LT(elapsed, std::chrono::seconds(1));
    const auto borders = Calls(CallKind::Polyline);
    ASSERT_EQ(borders.size(), 1u);
    EXPECT_LT(borders[0].points.size(), 1000u);
    // Centred at (0, -10⁶) with radius 10⁶, the circle's top crosses the window at y ≈
    // -x²/(2·10⁶), within 1 px of y = 0 for |x| ≤ 9.
    for (const Point p : borders[0].points) {
        EXPECT_GE(p.x, Px(-9, 0).x - 1);
        EXPECT_LE(p.x, Px(9, 0).x + 1);
        EXPECT_NEAR(p.y, Px(0, 0).y, 1);
    }
    // The inside that shows is the lower half of the window.
    const auto fills = Calls(CallKind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    const auto [low, high] =
        std::minmax_element(fills[0].points.begin(), fills[0].points.end(),
                            [](const Point& a, const Point& b) { return a.y < b.y; });
    EXPECT_NEAR(low->y, Px(0, 0).y, 1);
    // The filled part runs from the x axis down to the bottom edge of the window, y = -6.5.
    EXPECT_EQ(high->y, Px(0, -6.5).y);
}

TEST_F(FigureDrawingTest, EllipseStylesSpaceTheirMarksAlongTheBorder) {
    Draw({"Point O,0,0;0;6,8,0,0,0", "Ellipse,0,O,3,2,,,0,1,0,15", "Ellipse,0,O,3,2,,,0,4,0,15"},
         Couche::Surfaces);
    const auto dashes = Calls(CallKind::Line);
    // Dashes of 0.15 and gaps of 0.15 along a perimeter of about 15.9 units.
    EXPECT_NEAR(static_cast<double>(dashes.size()), 15.87 / 0.3, 6);
    const auto discs = Calls(CallKind::Ellipse);
    EXPECT_NEAR(static_cast<double>(discs.size()), 15.87 / 0.3, 6);
}

TEST_F(FigureDrawingTest, SquaresAndPolygonsFillThenDrawTheirSides) {
    Draw({"Point A,0,0;0;6,8,0,0,0", "Point B,0,2;0;6,8,0,0,0", "Point C,0,1;2;6,8,0,0,0",
          "Carr\xE9,2,A,C,0,0,12,14", "Polygone de type 3,3,A,B,C,0,0,9,2,4",
          "Polygone de type 3,3,A,B,C,0,0,9,15,4", "Polygone de type 3,3,A,B,Z,0,0,9,2,0"},
         Couche::Surfaces);
    const auto fills = Calls(CallKind::Polygon);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].points,
              (std::vector<Point>{Px(0, 0), Px(-0.5, 1.5), Px(1, 2), Px(1.5, 0.5)}));
    EXPECT_EQ(fills[0].brush.colour, platform::colours::Aqua);
    // The first triangle gets a hatched fill. The triangle whose record ends in 15 draws no fill,
    // like the unfilled circle above. The one naming Z is not drawn at all.
    EXPECT_EQ(fills[1].brush.style, platform::BrushStyle::ForwardDiagonal);
    EXPECT_EQ(fills[1].brush.colour, platform::colours::Green);
    // Square: 4 thin sides in the interior colour, 4 in the border colour;
    // each triangle drawn: 3 sides.
    const auto sides = Calls(CallKind::Line);
    ASSERT_EQ(sides.size(), 4u + 4u + 3u + 3u);
    EXPECT_EQ(sides[0].pen.colour, platform::colours::Aqua);
    EXPECT_EQ(sides[4].pen.colour, platform::colours::Blue);
    EXPECT_EQ(sides[8].pen.colour, platform::colours::Red);
}

TEST_F(FigureDrawingTest, BezierCurvesNeedAllTheirPointsAndPiecewiseOnesThreeKPlusOne) {
    const std::vector<std::string> points{"Point A,0,0;0;6,8,0,0,0", "Point B,0,1;2;6,8,0,0,0",
                                          "Point C,0,3;2;6,8,0,0,0", "Point D,0,4;0;6,8,0,0,0",
                                          "Point E,0,5;1;6,8,0,0,0"};
    std::vector<std::string> lines = points;
    lines.push_back("Courbe de B\xE9zier de type 0,4,A,B,C,D,0,9");
    lines.push_back("Courbe de B\xE9zier de type 1,4,A,B,C,D,1,12");
    lines.push_back("Courbe de B\xE9zier de type 1,5,A,B,C,D,E,1,12");
    lines.push_back("Courbe de B\xE9zier de type 0,3,A,B,Z,0,9");
    Draw(lines);
    const auto polylines = Calls(CallKind::Polyline);
    // Of the four curves, only the one with all its points is drawn as a polyline; the five-point
    // piecewise curve is not 3k + 1 points long, so it is not drawn.
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0].points.front(), Px(0, 0));
    EXPECT_EQ(polylines[0].points.back(), Px(4, 0));
    EXPECT_EQ(polylines[0].points.size(), 21u) << "t = 0 ... 0.95, then the last point";
    // At t = 0.5 the cubic gives x = (0 + 3·1 + 3·3 + 4)/8 = 2 and y = (0 + 3·2 + 3·2 + 0)/8 =
    // 1.5.
    EXPECT_EQ(polylines[0].points[10], Px(2, 1.5)) << "the middle of the cubic";
    const auto pieces = Calls(CallKind::PolyBezier);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].points.size(), 4u);
}

TEST_F(FigureDrawingTest, AnglesDrawTheirArcsBarsMarksAndDarts) {
    const std::vector<std::string> points{"Point S,0,0;0;6,8,0,0,0", "Point A,0,2;0;6,8,0,0,0",
                                          "Point C,0,0;2;6,8,0,0,0"};
    std::vector<std::string> lines = points;
    lines.push_back("Angle 3 points,A,S,C,1,0,0,1,10"); // one bar, positive dart, 10 mm
    Draw(lines);
    const Point s = Px(0, 0);
    const auto arcs = Calls(CallKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    // A lies along +x and C along +y from S, so the 10 mm arc runs from the right of S to above
    // it, where screen y decreases.
    EXPECT_EQ(arcs[0].points[0], (Point{s.x + Mm(10), s.y}));
    EXPECT_EQ(arcs[0].points[1], (Point{s.x, s.y - Mm(10)}));
    const auto bars = Calls(CallKind::Line);
    ASSERT_EQ(bars.size(), 1u);
    // The y difference is negated to turn screen y, which grows downward, back into a world angle.
    const double bisector = std::atan2(-(bars[0].points[1].y - s.y), bars[0].points[1].x - s.x);
    EXPECT_NEAR(bisector, M_PI / 4, 0.05);
    const auto darts = Calls(CallKind::Polygon);
    ASSERT_EQ(darts.size(), 1u);
    EXPECT_EQ(darts[0].points[2], (Point{s.x, s.y - Mm(10)})) << "the tip on the arc";

    lines = points;
    lines.push_back("Angle 3 points,A,S,C,6,0,0,0,5"); // right angle mark
    Draw(lines);
    const auto marks = Calls(CallKind::Polyline);
    ASSERT_EQ(marks.size(), 1u);
    // The right-angle mark's corner lies 5 mm along each side, on the bisector.
    EXPECT_EQ(marks[0].points[1], (Point{s.x + Mm(5), s.y - Mm(5)}));

    // From 300° to 30°: counter-clockwise through 0°, two arcs.
    lines = points;
    lines.push_back("Angle sommet et angles,S,300,30,3,0,0,0,5");
    Draw(lines);
    const auto doubled = Calls(CallKind::Arc);
    ASSERT_EQ(doubled.size(), 2u);
    // 300° lies below the x axis, so the arc starts there and sweeps counter-clockwise through 0°.
    EXPECT_GT(doubled[0].points[0].y, s.y) << "starts below the x axis";
    EXPECT_LT(doubled[0].points[1].y, s.y);
}

TEST_F(FigureDrawingTest, LayersAndTheDrawFlagChooseWhatIsDrawn) {
    const std::vector<std::string> lines{"Point O,0,0;0;0,8,0,0,0", "Cercle,0,O,1;0,0,0,11"};
    Draw(lines, Couche::Traits);
    // A point is drawn in Traits, and this one shows as a disc; the circle is not drawn in this
    // layer.
    EXPECT_EQ(Calls(CallKind::Ellipse).size(), 1u); // the point's disc
    EXPECT_EQ(Calls(CallKind::Polyline).size(), 0u);
    Draw(lines, Couche::Surfaces);
    EXPECT_EQ(Calls(CallKind::Ellipse).size(), 1u); // the circle's interior
    EXPECT_EQ(Calls(CallKind::Polyline).size(), 1u);
    drawing.canvas.Clear();
    // With the draw flag false, not even the Surfaces layer produces a call.
    DessinerFigures(drawing.Painter(), lines, false, Couche::Surfaces);
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

TEST_F(FigureDrawingTest, EveryCutOfEveryKindsLineIsReadOrSkippedWithoutHarm) {
    const std::vector<std::string> whole{
        "Point A,0,2;racine(2);1,1,0,0,0",
        "Point G,3,(A;1),(B;racine(2)),(C;3,5):0,1,0,0,0",
        "Point R,7,A,O,22,5;2,3,0,0,0",
        "Segment,2,[,],0;0;0;0;A,B,C,B,2,0,0,5,52",
        "Vecteur,u,3,0,2;-1,5;,,1,51,3,12,1;2,5",
        "Droite,d,3,A,,;;A,B;;,,,,,,,,1,2,4,1;-0,5;2,196;0",
        "Demi-droite,(3,5;2),1,,(1;1),;1,0,9,1",
        "Cercle,0,O,2,5;1,0,0,15",
        "Ellipse,0,O,(2,5),3,,,0,0,4,15",
        "Carr\xE9,0,O,(1,5),0,0,0,15",
        "Polygone pr\xE9"
        "d\xE9"
        "fini,12,0,P,Q,R,S,6,2,3,6,6,0,0,0,15",
        "Polygone de type 3,5,A,B,C,D,E,0,0,0,11,4",
        "Courbe de B\xE9zier de type 1,4,A,B1,B2,C,1,9",
        "Angle sommet et angles,S,300,30,2,1,0,2,12",
    };
    // These four points give the cut records names they can refer to.
    std::vector<std::string> cuts{"Point O,0,0;0;1,1,0,0,0", "Point B,0,1;1;1,1,0,0,0",
                                  "Point C,0,0;1;1,1,0,0,0", "Point S,0,1;0;1,1,0,0,0"};
    for (const std::string& line : whole) {
        // Every prefix of every record, the empty one included, must be read or skipped without
        // stopping the drawing.
        for (std::size_t n = 0; n <= line.size(); ++n) cuts.push_back(line.substr(0, n));
    }
    Draw(cuts, Couche::Surfaces);
    Draw(cuts, Couche::Traits);
    // At least the four whole points are drawn in Traits after all the cut lines.
    EXPECT_FALSE(drawing.canvas.Calls().empty());
}

} // namespace
} // namespace plotane::figures
