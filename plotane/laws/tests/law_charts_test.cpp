/*
 * Draws law charts on a recording canvas and checks the calls it received: the bar rectangles and
 * their colours, the polygons of the normal region and curve, and the texts. Each Draw builds a
 * fresh painter from the same recorded drawing, and HasText searches every text the canvas got.
 * NormalRegion is checked on its own against the window [-9, 9].
 */
#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/laws/drawing/law_charts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::laws {
namespace {

using platform::CallKind;
using platform::RecordedCall;

class LawChartsTest : public ::testing::Test {
protected:
    curves::testing::RecordedDrawing drawing;

    void Draw(const DiscreteLawChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        DrawDiscreteLaw(curves::ChartPainter(painter), chart);
    }
    void Draw(const NormalLawChart& chart) {
        const curves::CurvePainter painter = drawing.Painter();
        DrawNormalLaw(curves::ChartPainter(painter), chart);
    }
    [[nodiscard]] bool HasText(const std::string& text) const {
        const auto texts = drawing.canvas.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

TEST_F(LawChartsTest, BinomialBarsTheirZoneAndTexts) {
    DiscreteLawChart chart{
        .n = 10, .p = "0,5", .selection = {.calcul = Calcul::Intervalle, .a = 3, .b = 3}};
    chart.table = BinomialTable(10, 0.5, chart.selection);
    Draw(chart);
    const auto bars = drawing.canvas.CallsOf(CallKind::Rectangle);
    // n = 10 gives eleven bars, k = 0 to 10. Each is centred on k, so its left edge is at k - 0.5
    // and its base on y = 0.
    ASSERT_EQ(bars.size(), 11u);
    const auto map = drawing.Map();
    for (int k = 0; k <= 10; ++k) {
        const RecordedCall& bar = bars[static_cast<std::size_t>(k)];
        EXPECT_EQ(bar.rect.left, map.WorldToPixelX(k - 0.5));
        EXPECT_EQ(bar.rect.bottom - 1, map.WorldToPixelY(0));
        // Only k = 3 is counted by the interval [3, 3], so only that bar takes the zone colour.
        EXPECT_EQ(bar.brush.colour, k == 3 ? platform::colours::Yellow : platform::Colour{14548957})
            << k;
    }
    // 0.24609375 is C(10, 5) / 2^10 = 252 / 1024, the height of the bar at k = 5.
    EXPECT_EQ(bars[5].rect.top, map.WorldToPixelY(0.24609375));
    EXPECT_TRUE(HasText("Loi binomiale de paramètres n = 10 et p = 0,5"));
    EXPECT_TRUE(HasText("Espérance  = 5"));
    EXPECT_TRUE(HasText("P(3 ≤ X ≤ 3) ≈ " + chart.table->probabilities[3]));
    // The probabilities are written upwards over the bars the window shows (k = 0 ... 8).
    int upwards = 0;
    for (const RecordedCall& call : drawing.canvas.CallsOf(CallKind::TextOut))
        if (call.font.rotationTenths == 900) ++upwards;
    EXPECT_EQ(upwards, 9);
}

TEST_F(LawChartsTest, NoTableNoDrawing) {
    Draw(DiscreteLawChart{.poisson = true, .lambda = "20"});
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

TEST_F(LawChartsTest, NormalCurveIsAnOutlineAndTheRegionIsFilled) {
    // This brush stays on the canvas before drawing. The curve's brush is checked below to be
    // clear, so the red must not fill the curve.
    drawing.canvas.SetBrush({.colour = platform::colours::Red}); // left over by an earlier drawing
    NormalLawChart chart{.inputs = {.a = "1", .calcul = CalculNormal::Inferieur},
                         .showResults = true};
    chart.results = *ComputeNormalResults(chart.inputs);
    Draw(chart);
    const auto polygons = drawing.canvas.CallsOf(CallKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u);
    const RecordedCall& region = polygons[0];
    EXPECT_EQ(region.brush.colour, platform::Colour{16768511});
    // With a = 1 and Inferieur, the region starts at world x -9 and ends at a = 1.
    EXPECT_EQ(region.points.front().x, drawing.Map().WorldToPixelX(-9));
    EXPECT_EQ(region.points.back().x, drawing.Map().WorldToPixelX(1));
    const RecordedCall& curve = polygons[1];
    EXPECT_EQ(curve.brush.style, platform::BrushStyle::Clear);
    EXPECT_EQ(curve.points.size(), 203u);
    EXPECT_TRUE(HasText("p(X<1)=" + chart.results.resultat));
    EXPECT_TRUE(HasText("Loi normale de moyenne 0 et d'écart type 1"));
}

TEST(NormalRegion, EachQuestionClampedToTheWindow) {
    struct Case {
        CalculNormal calcul;
        std::string a, b, confidence;
        std::optional<std::pair<double, double>> region;
    };
    // Inferieur runs from the left edge to a, Superieur from a to the right edge, and Intervalle
    // from a to b clamped to the window. Three cases give no region: a greater than b, an empty
    // confidence text, or a past the right edge.
    const Case cases[] = {
        {CalculNormal::Inferieur, "2", "5", "", std::pair{-9.0, 2.0}},
        {CalculNormal::Superieur, "2", "5", "", std::pair{2.0, 9.0}},
        {CalculNormal::Intervalle, "-20", "1,5", "", std::pair{-9.0, 1.5}},
        {CalculNormal::Intervalle, "3", "1", "", std::nullopt},
        {CalculNormal::IntervalleConfiance, "0", "5", "[-1,64 ; 1,64]", std::pair{-1.64, 1.64}},
        {CalculNormal::IntervalleConfiance, "0", "5", "", std::nullopt},
        {CalculNormal::Superieur, "12", "5", "", std::nullopt},
    };
    for (const Case& c : cases) {
        NormalLawChart chart{.inputs = {.a = c.a, .b = c.b, .calcul = c.calcul}};
        // Only the confidence text is set here, so the confidence region follows that text. An
        // empty text gives no region.
        chart.results.resultatConfiance = c.confidence;
        const auto region = NormalRegion(chart, -9, 9);
        ASSERT_EQ(region.has_value(), c.region.has_value()) << int(c.calcul) << " " << c.a;
        if (!region) continue;
        EXPECT_DOUBLE_EQ(region->low, c.region->first);
        EXPECT_DOUBLE_EQ(region->high, c.region->second);
    }
}

} // namespace
} // namespace plotane::laws
