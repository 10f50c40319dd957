/*
 * Checks the chart drawing functions by drawing into a recorded canvas and comparing the recorded
 * calls with positions from the drawing's world-to-pixel map. Those calls are fills, outlines,
 * ellipses, lines, pies and texts. Each test builds one chart description and draws it through a
 * fixture helper. It then asserts counts, colours, brush styles and coordinates worked out by hand
 * from its data; some clear the canvas and draw a second case.
 */
#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/statistics/drawing/one_variable_chart.h"
#include "plotane/statistics/drawing/simulation_chart.h"
#include "plotane/statistics/drawing/two_variables_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::statistics {
namespace {

using platform::CallKind;
using platform::RecordedCall;
namespace col = platform::colours;

// Each wrapper builds a painter from the recorded drawing and calls one drawing function, so a
// test only supplies the chart.
class ChartsTest : public ::testing::Test {
protected:
    curves::testing::RecordedDrawing drawing;

    void Draw(const OneVariableChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        DrawOneVariable(ChartPainter(painter), chart, drawing.state.repere);
    }
    void Outline(const OneVariableChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        DrawCumulativeOutline(ChartPainter(painter), chart);
    }
    void Draw(const TwoVariableChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        DrawTwoVariables(ChartPainter(painter), chart);
    }
    // Returns the message the simulation drawing gives, such as the refusal for a single sample.
    std::optional<std::string> Draw(const SimulationChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        return DrawSimulation(ChartPainter(painter), chart);
    }
    // Exact match against every recorded text.
    [[nodiscard]] bool HasText(const std::string& text) const {
        const auto texts = drawing.canvas.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Keeps only solid fills of that colour: hollow or hatched shapes and other colours are left
    // out.
    [[nodiscard]] std::vector<RecordedCall> FilledWith(CallKind kind,
                                                       platform::Colour colour) const {
        std::vector<RecordedCall> calls;
        for (const RecordedCall& call : drawing.canvas.CallsOf(kind))
            if (call.brush.colour == colour && call.brush.style == platform::BrushStyle::Solid)
                calls.push_back(call);
        return calls;
    }
    // Pixel row of the x axis, from the frame's distance in mm.
    [[nodiscard]] int AxisRow() const {
        return drawing.Map().AreaMmToPixelY(drawing.state.repere.DistanceAxeOxMm);
    }
};

// Value 2 appears twice, with counts 1 and 2, and must give one bar of height 3; −1 has count 3.
// The bar at x = 2 is the second fill, so bars come in increasing value order.
TEST_F(ChartsTest, BarDiagramMergesEqualValues) {
    OneVariableChart chart{.colour = col::Teal};
    chart.values = {{2, 1}, {-1, 3}, {2, 2}};
    Draw(chart);
    const auto bars = FilledWith(CallKind::FillRect, col::Teal);
    ASSERT_EQ(bars.size(), 2u);
    const auto map = drawing.Map();
    EXPECT_EQ(bars[1].rect.top, map.WorldToPixelY(3)); // 1 + 2 at x = 2
    EXPECT_NEAR((bars[1].rect.left + bars[1].rect.right) / 2.0, map.WorldToPixelX(2), 1);
    EXPECT_EQ(bars[0].rect.top, map.WorldToPixelY(3)); // 3 at x = -1
}

// 21 values: 1 to 20, and 100. Q1 is rank ceil(21/4) = 6, the median rank 11, D1 rank 3 and D9
// rank 21 − 2 = 19, so 1, 2, 20 and 100 lie outside the deciles.
TEST_F(ChartsTest, BoxPlotWithDecilesAndParameterMarks) {
    OneVariableChart chart{
        .colour = col::Aqua, .discreteStyle = BoiteAvecDeciles, .discreteMarks = Marks::All};
    for (int v = 1; v <= 20; ++v) chart.values.push_back({double(v), 1});
    chart.values.push_back({100, 1}); // beyond D9: drawn as a circle
    Draw(chart);
    const auto map = drawing.Map();
    const auto box = FilledWith(CallKind::FillRect, col::Aqua);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].rect.left, map.WorldToPixelX(6)); // Q1 of 21 values
    EXPECT_EQ(box[0].rect.top, map.AreaMmToPixelY(65 - 30));
    const auto red = FilledWith(CallKind::FillRect, col::Red);
    ASSERT_FALSE(red.empty());
    // The red mark is the median, value 11.
    EXPECT_NEAR((red[0].rect.left + red[0].rect.right) / 2.0, map.WorldToPixelX(11), 1);
    const auto circles = drawing.canvas.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(circles.size(), 4u); // 1 and 2 below D1 (= 3), 20 and 100 above D9 (= 19)
    // Marks outside the deciles are drawn hollow.
    EXPECT_EQ(circles[1].brush.style, platform::BrushStyle::Clear);
    for (const char* name : {"Med", "Q1", "Q3", "D1", "D9"}) EXPECT_TRUE(HasText(name)) << name;
}

// [0; 2[ holds 10 and [2; 6[ holds 30, 40 in all, at 10 mm per unit. The second bar carries 75 %
// over 40 mm, hence 75 × 25 / 40 mm, and showCounts writes its "30".
TEST_F(ChartsTest, ClassHistogramAreasAndLegend) {
    OneVariableChart chart{
        .colour = col::Lime, .represented = 10, .squares = 1, .showCounts = true};
    chart.classes = {{0, 2, 10}, {2, 6, 30}};
    Draw(chart);
    const auto bars = FilledWith(CallKind::Rectangle, col::Lime);
    ASSERT_EQ(bars.size(), 3u); // two classes and the legend's square
    const auto map = drawing.Map();
    // 10 of 40 counts = 25 %: 25 squares of 25 mm^2 over 20 mm = 31.25 mm.
    EXPECT_EQ(bars[0].rect.top, map.WorldToPixelY(0) - map.MmToPixelsY(31.25));
    EXPECT_EQ(bars[1].rect.top, map.WorldToPixelY(0) - map.MmToPixelsY(75 * 25.0 / 40));
    // One legend square stands for 1 %, as 25 % took 25 squares.
    EXPECT_TRUE(HasText("= 1,0 %"));
    EXPECT_TRUE(HasText("30"));
    EXPECT_TRUE(ClassHistogramShown(chart));
}

// 5 and 15 out of 20 give cumulative frequencies of 25 % at 10 and 100 % at 20. The polygon is
// filled with no pen; its outline is a separate polyline from DrawCumulativeOutline.
TEST_F(ChartsTest, CumulativePolygonFilledThenOutlined) {
    OneVariableChart chart{
        .colour = col::Yellow, .classStyle = FrequencesCumulees, .classMarks = Marks::Median};
    chart.classes = {{0, 10, 5}, {10, 20, 15}};
    Draw(chart);
    const auto fills = drawing.canvas.CallsOf(CallKind::Polygon);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].pen.style, platform::PenStyle::Clear);
    drawing.canvas.Clear();
    Outline(chart);
    const auto lines = drawing.canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    const auto map = drawing.Map();
    EXPECT_EQ(lines[0].points,
              (std::vector<platform::Point>{{map.WorldToPixelX(0), map.WorldToPixelY(0)},
                                            {map.WorldToPixelX(10), map.WorldToPixelY(25)},
                                            {map.WorldToPixelX(20), map.WorldToPixelY(100)}}));
    // The median's reading line ends at x = 13.33 on the x axis.
    bool found = false;
    // 50 % lies a third of the way from 25 % to 100 %, so the median is 10 + 10 × 25 / 75, written
    // here as 10 + 10 × 5 / 15.
    for (const RecordedCall& line : drawing.canvas.CallsOf(CallKind::Line))
        found = found || (line.pen.colour == col::Red && line.points[1].y == map.WorldToPixelY(0) &&
                          std::abs(line.points[1].x - map.WorldToPixelX(10 + 10 * 5 / 15.0)) <= 1);
    EXPECT_TRUE(found);
}

// Six classes with their bound texts; the Henry graphic must drop the grid and the usual axes and
// mark each bound between classes.
TEST_F(ChartsTest, HenryLineTurnsTheFrameIntoProbabilityPaper) {
    OneVariableChart chart{.classStyle = DroiteDeHenry};
    chart.classes = {{20, 30, 228},  {30, 40, 1359}, {40, 50, 3413},
                     {50, 60, 3413}, {60, 70, 1359}, {70, 80, 228}};
    chart.boundTexts = {"20", "30", "40", "50", "60", "70", "80"};
    Draw(chart);
    EXPECT_EQ(drawing.state.repere.StyleGrille, frame::GrilleAucune);
    EXPECT_FALSE(drawing.state.repere.AxesVisibles);
    EXPECT_EQ(drawing.canvas.CallsOf(CallKind::Ellipse).size(),
              5u); // one mark per class but the last
    for (const char* text : {"20", "80", "50", "99,8", "0,2", "-3", "3"})
        EXPECT_TRUE(HasText(text)) << text;
    const auto texts = drawing.canvas.Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.starts_with("Droite de Henry obtenue : y = ");
    }));
}

// Two classes give no Henry marks, yet the paper's lines are still drawn.
TEST_F(ChartsTest, TwoClassesGiveNoHenryLineButStillThePaper) {
    OneVariableChart chart{.classStyle = DroiteDeHenry};
    chart.classes = {{0, 10, 5}, {10, 20, 15}};
    Draw(chart);
    EXPECT_TRUE(drawing.canvas.CallsOf(CallKind::Ellipse).empty());
    EXPECT_FALSE(drawing.canvas.CallsOf(CallKind::Line).empty());
}

// Counts 1 and 3 give 25 % and 75 %. A single modality must give one pie whose start and end
// points coincide, a whole disc.
TEST_F(ChartsTest, PieSlicesAndASingleModalityCircle) {
    OneVariableChart chart;
    chart.modalities = {{1, "A", 1, col::Red}, {2, "B", 3, col::Blue}};
    Draw(chart);
    const auto pies = drawing.canvas.CallsOf(CallKind::Pie);
    ASSERT_EQ(pies.size(), 2u);
    EXPECT_EQ(pies[0].brush.colour, col::Red);
    EXPECT_TRUE(HasText("A : 25,00 %"));
    EXPECT_TRUE(HasText("B : 75,00 %"));
    drawing.canvas.Clear();
    chart.modalities = {{1, "Seul", 4, col::Red}};
    Draw(chart);
    ASSERT_EQ(drawing.canvas.CallsOf(CallKind::Pie).size(), 1u);
    EXPECT_EQ(drawing.canvas.CallsOf(CallKind::Pie)[0].points[0],
              drawing.canvas.CallsOf(CallKind::Pie)[0].points[1]);
}

// A modality in row 3 fills [2; 3] and, being the only one, rises to 100 %.
TEST_F(ChartsTest, ModalityHistogramPutsRowJBetweenJMinusOneAndJ) {
    OneVariableChart chart{.nonNumericStyle = HistogrammeModalites};
    chart.modalities = {{3, "Trois", 1, col::Olive}};
    Draw(chart);
    const auto bars = FilledWith(CallKind::Rectangle, col::Olive);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].rect.left, drawing.Map().WorldToPixelX(2));
    EXPECT_EQ(bars[0].rect.top, drawing.Map().WorldToPixelY(100));
    EXPECT_TRUE(HasText("100,00 %"));
}

// The two box tops must be exactly spacingMm, 20 mm, apart; the second box starts at its Q1, 2.
TEST_F(ChartsTest, MultipleBoxesAtTheirSpacing) {
    OneVariableChart chart;
    chart.boxes.inside = col::Silver;
    chart.boxes.spacingMm = 20;
    chart.boxes.thicknessMm = 10;
    chart.boxes.rows = {{.minimum = 1,
                         .firstQuartile = 2,
                         .median = 3,
                         .thirdQuartile = 4,
                         .maximum = 6,
                         .legend = "A"},
                        {.minimum = 0,
                         .firstDecile = 1,
                         .firstQuartile = 2,
                         .median = 2.5,
                         .thirdQuartile = 3,
                         .ninthDecile = 4,
                         .maximum = 5}};
    chart.boxes.rowNumbers = {1, 2};
    Draw(chart);
    const auto boxes = FilledWith(CallKind::Rectangle, col::Silver);
    ASSERT_EQ(boxes.size(), 2u);
    const auto map = drawing.Map();
    EXPECT_EQ(boxes[0].rect.top, map.AreaMmToPixelY(65 - 25));
    EXPECT_EQ(boxes[1].rect.top, map.AreaMmToPixelY(65 - 45));
    EXPECT_EQ(boxes[1].rect.left, map.WorldToPixelX(2));
    EXPECT_TRUE(HasText("A"));
    // The second box has deciles: its extremes are point marks.
    EXPECT_EQ(drawing.canvas.CallsOf(CallKind::Ellipse).size(), 2u);
}

// The three rows lie on y = 2x, so the fit must read "y = 2 x + 0"; the curve is the polyline in
// curveColour.
TEST_F(ChartsTest, TwoVariablesDrawsItsOwnFittedCurve) {
    TwoVariableChart chart{
        .markStyle = 1, .meanPoint = true, .showEquation = true, .title = "Nuage"};
    chart.rows = {{1, 2, 1}, {2, 4, 1}, {3, 6, 1}};
    chart.curveColour = col::Fuchsia;
    Draw(chart);
    EXPECT_EQ(FilledWith(CallKind::Ellipse, col::Black).size(), 3u); // the three points
    bool curve = false;
    for (const RecordedCall& call : drawing.canvas.CallsOf(CallKind::Polyline))
        curve = curve || call.pen.colour == col::Fuchsia;
    EXPECT_TRUE(curve);
    EXPECT_TRUE(HasText("y = 2 x + 0"));
    EXPECT_TRUE(HasText("Nuage"));
}

// Rows whose counts are all zero must leave the canvas without a single call.
TEST_F(ChartsTest, TwoVariablesWithoutCountsDrawNothing) {
    TwoVariableChart chart;
    chart.rows = {{1, 2, 0}, {2, 4, 0}};
    Draw(chart);
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

// Builds a SimulationResult as RunSimulation would, from given draws: nombre is draws.size() div
// taille. Each sample's parameters come from a sorted copy, and the general ones from all draws
// sorted.
SimulationResult Result(std::vector<double> draws, long long taille) {
    SimulationResult r{
        .taille = taille, .nombre = static_cast<long long>(draws.size()) / taille, .draws = draws};
    for (long long j = 0; j < r.nombre; ++j) {
        std::vector<double> sample(r.Sample(j).begin(), r.Sample(j).end());
        std::sort(sample.begin(), sample.end());
        r.samples.push_back(SortedSampleParameters(sample));
    }
    r.sortedDraws = draws;
    std::sort(r.sortedDraws.begin(), r.sortedDraws.end());
    r.general = SortedSampleParameters(r.sortedDraws);
    return r;
}

// Six draws in two samples; only the five inside the window get a mark.
TEST_F(ChartsTest, SimulationPointsOnePerDrawInsideTheFrame) {
    const SimulationResult result = Result({1, 2, 3, 40, 5, 6}, 3); // 40 is outside the window
    Draw(SimulationChart{.result = &result, .graphique = GraphiquePoints, .colour = col::Navy});
    EXPECT_EQ(FilledWith(CallKind::Ellipse, col::Navy).size(), 5u);
}

// A single sample gives no means graphic: the refusal message comes back and nothing is drawn.
TEST_F(ChartsTest, SimulationMeansNeedTwoSamples) {
    const SimulationResult one = Result({1, 2, 3}, 3);
    EXPECT_EQ(Draw(SimulationChart{.result = &one, .graphique = HistogrammeMoyennes}),
              kUnSeulEchantillon);
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

// Bernoulli with p = 0.5 over four 1s and two 0s: the bar at 1 rises to 4. The theoretical value 6
// × 1/2 = 3 is drawn as one red line for each of 0 and 1.
TEST_F(ChartsTest, SimulationGeneralHistogramWithTheoreticalCurveAndFluctuation) {
    SimulationSettings settings{.loi = Loi::Bernoulli, .probabilite = 0.5};
    const SimulationResult result = Result({0, 1, 1, 1, 0, 1}, 3);
    Draw(SimulationChart{.settings = settings,
                         .result = &result,
                         .graphique = HistogrammeGeneral,
                         .colour = col::Green,
                         .theoretical = true});
    const auto bars = FilledWith(CallKind::Rectangle, col::Green);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[1].rect.top, drawing.Map().WorldToPixelY(4));
    int red = 0;
    for (const RecordedCall& line : drawing.canvas.CallsOf(CallKind::Line))
        if (line.pen.colour == col::Red) {
            ++red;
            EXPECT_EQ(line.points[0].y, drawing.Map().WorldToPixelY(3)); // 6 draws * 1/2
        }
    EXPECT_EQ(red, 2);
    // Both samples have mean 2/3, the overall 4/6. Exactly one rectangle is drawn, hatched in the
    // chart colour, and a dash is expected at 4/6 + 1/sqrt(3), 3 being the sample size.
    drawing.canvas.Clear();
    Draw(SimulationChart{.settings = settings,
                         .result = &result,
                         .graphique = DispersionMoyennes,
                         .colour = col::Green,
                         .fluctuation = true});
    const auto hatched = drawing.canvas.CallsOf(CallKind::Rectangle);
    ASSERT_EQ(hatched.size(), 1u);
    EXPECT_EQ(hatched[0].brush.style, platform::BrushStyle::BackwardDiagonal);
    EXPECT_EQ(hatched[0].brush.colour, col::Green);
    const auto dashes = drawing.canvas.CallsOf(CallKind::Line);
    EXPECT_TRUE(std::any_of(dashes.begin(), dashes.end(), [&](const RecordedCall& l) {
        return l.points[0].x == drawing.Map().WorldToPixelX(4.0 / 6 + 1 / std::sqrt(3.0));
    }));
}

} // namespace
} // namespace plotane::statistics
