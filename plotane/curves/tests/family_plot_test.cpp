/*
 * Checks how DrawFamily draws one curve per value of p, from PMin to PMax in steps of DeltaP. It
 * covers colours per member, member count, refused intervals, labels for p, pauses between members
 * and domain end marks. Family builds a record with progression off, so drawing does not pause
 * unless a test turns it on. Results are read from the recorded canvas: polylines grouped by pen
 * colour, text calls, ellipses and the delays passed to the painter's wait callback.
 */
#include "plotane/curves/family_plot.h"

#include "painter_fixture.h"
#include "plotane/engine/engine_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace plotane::curves {
namespace {

using platform::CallKind;
using platform::Point;

TFamille Family(const char* expression, double pMin, double pMax, double deltaP) {
    TFamille f;
    f.Expression = expression;
    f.PMin = pMin;
    f.PMax = pMax;
    f.DeltaP = deltaP;
    // Progression is off, so DrawFamily does not call the wait callback between members.
    f.VoirProgression = false;
    return f;
}

class FamilyPlot : public ::testing::Test {
protected:
    // The vertices of the polylines drawn, by pen colour.
    [[nodiscard]] std::map<platform::Colour, std::vector<Point>> VerticesByColour() const {
        std::map<platform::Colour, std::vector<Point>> vertices;
        for (const auto& call : drawing.canvas.CallsOf(CallKind::Polyline)) {
            // Each member can draw several polylines, so they are merged per colour.
            auto& list = vertices[call.pen.colour];
            list.insert(list.end(), call.points.begin(), call.points.end());
        }
        return vertices;
    }

    testing::RecordedDrawing drawing;
};

TEST_F(FamilyPlot, EachMemberIsDrawnInItsPaletteColourOnItsOwnCurve) {
    TFamille family = Family("p*x^2", 1, 3, 1);
    family.CouleursMultiples = true;
    DrawFamily(drawing.Painter(), family);
    const auto vertices = VerticesByColour();
    ASSERT_EQ(vertices.size(), 3u);
    const frame::FrameMapping map = drawing.Map();
    const platform::Colour colours[] = {platform::colours::Black, platform::colours::Maroon,
                                        platform::colours::Green};
    for (int p = 1; p <= 3; ++p) {
        const auto found = vertices.find(colours[p - 1]);
        ASSERT_NE(found, vertices.end()) << p;
        for (const Point& v : found->second) {
            const double x = drawing.WorldX(v.x);
            // The slope 2px turns a half-pixel error in x into about p·|x| pixels in y, so the
            // tolerance grows with both.
            EXPECT_NEAR(v.y, map.WorldToPixelY(p * x * x), 2 + 2 * p * std::abs(x)) << p;
        }
    }
    // The engine's p is left as it was found.
    EXPECT_EQ(engine::Engine().ParameterValue, 0.0);
}

TEST_F(FamilyPlot, MembersRunFromTheMinimumToTheMaximumWithoutDrift) {
    const struct {
        double pMin, pMax, deltaP;
        std::size_t members;
    } cases[] = {
        // 0.1 added three times to 0 overshoots 0.3: the last member must still be drawn.
        {0, 0.3, 0.1, 4},
        {-1, 1, 0.1, 21},
        {-5, 5, 1, 11},
    };
    const frame::FrameMapping map = drawing.Map();
    for (const auto& c : cases) {
        drawing.canvas.Clear();
        DrawFamily(drawing.Painter(), Family("p", c.pMin, c.pMax, c.deltaP));
        // For "p" each member is a horizontal line, so the rows of their first vertices, kept
        // distinct, count the members.
        std::set<int> rows;
        for (const auto& call : drawing.canvas.CallsOf(CallKind::Polyline))
            rows.insert(call.points.front().y);
        EXPECT_EQ(rows.size(), c.members) << c.pMax;
        // Screen y grows downward, so the smallest row belongs to PMax.
        EXPECT_EQ(*rows.begin(), map.WorldToPixelY(c.pMax)) << c.pMax;
        EXPECT_EQ(*rows.rbegin(), map.WorldToPixelY(c.pMin)) << c.pMax;
    }
}

TEST_F(FamilyPlot, RefusedIntervalsAndBadFormulasDrawNothing) {
    const TFamille cases[] = {
        Family("p*x", 0, 1, 0),    Family("p*x", 0, 1, -1), Family("p*x", 5, -5, 1),
        Family("p*x", 0, 5000, 1), Family("p*x)", 0, 1, 1),
    };
    for (const TFamille& family : cases) {
        DrawFamily(drawing.Painter(), family);
        EXPECT_TRUE(drawing.canvas.Calls().empty()) << family.Expression << " " << family.DeltaP;
    }
}

TEST_F(FamilyPlot, MemberColoursSkipBlackAfterTheFirstRound) {
    const struct {
        int membre;
        platform::Colour colour;
    } cases[] = {
        {0, platform::colours::Black},  {1, platform::colours::Maroon},
        {7, platform::colours::Silver}, {8, platform::colours::Gray},
        {14, platform::colours::Aqua},  {15, platform::colours::Maroon},
        {28, platform::colours::Aqua},  {29, platform::colours::Maroon},
    };
    for (const auto& c : cases) EXPECT_EQ(CouleurMembre(c.membre), c.colour) << c.membre;
}

TEST_F(FamilyPlot, ValuesOfPAreWrittenAboveOnOrBelowTheirMember) {
    const struct {
        int position;
        int topOffset; // from the point, in text heights: -1 above, -1/2 on, 0 below
    } cases[] = {{0, -2}, {1, -1}, {2, 0}};
    const frame::FrameMapping map = drawing.Map();
    for (const auto& c : cases) {
        drawing.canvas.Clear();
        TFamille family = Family("x+p", -1, 1, 0.5);
        family.AfficherValeursP = true;
        family.AbscisseAffichageP = "2";
        family.PositionAffichageP = c.position;
        DrawFamily(drawing.Painter(), family);
        const auto texts = drawing.canvas.CallsOf(CallKind::TextOut);
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0].text, "-1");
        // Values of p are written with a decimal comma.
        EXPECT_EQ(texts[1].text, "-0,5");
        EXPECT_EQ(texts[4].text, "1");
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const double p = -1 + 0.5 * static_cast<double>(i);
            const platform::TextSize size = drawing.canvas.MeasureText(texts[i].text);
            const Point at{map.WorldToPixelX(2), map.WorldToPixelY(2 + p)};
            // Each label is centred horizontally on x = 2, and its vertical point is on the member
            // y = 2 + p.
            EXPECT_NEAR(texts[i].points[0].x + size.width / 2.0, at.x, 1);
            EXPECT_NEAR(texts[i].points[0].y, at.y + c.topOffset * size.height / 2.0, 1)
                << c.position;
        }
    }
}

TEST_F(FamilyPlot, ProgressionPausesAfterEachMemberAtTheFamilysSpeed) {
    std::vector<int> delays;
    TFamille family = Family("p*x", 1, 3, 1);
    family.VoirProgression = true;
    family.Vitesse = 4;
    DrawFamily(CurvePainter(drawing.state, [&](int ms) { delays.push_back(ms); }), family);
    // Vitesse 4 gives a 400 ms pause after each of the three members.
    EXPECT_EQ(delays, (std::vector<int>{400, 400, 400}));

    delays.clear();
    family.VoirProgression = false;
    family.VoirProgressionDetaillee = true;
    DrawFamily(CurvePainter(drawing.state, [&](int ms) { delays.push_back(ms); }), family);
    EXPECT_GT(delays.size(), 30u); // each piece shown...
    // Detailed progression calls wait after every piece, with a delay of 0 each time.
    EXPECT_EQ(std::count(delays.begin(), delays.end(), 0), std::ssize(delays)); // ...at once
}

TEST_F(FamilyPlot, ClosedDomainEndsGetADiscInTheFamilysColour) {
    TFamille family = Family("(x<=p)*(x>p-3)*x", 1, 2, 1);
    family.Couleur = platform::colours::Blue;
    DrawFamily(drawing.Painter(), family);
    // One disc per member at x = p; the strict bound gets no arc.
    const auto discs = drawing.canvas.CallsOf(CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(drawing.canvas.Count(CallKind::Arc), 0u);
    const frame::FrameMapping map = drawing.Map();
    for (std::size_t i = 0; i < discs.size(); ++i) {
        const double p = 1 + static_cast<double>(i);
        EXPECT_EQ(discs[i].brush.colour, platform::colours::Blue);
        // Member i has p = 1 + i, and its closed bound x <= p puts the disc centre at x = p.
        EXPECT_NEAR((discs[i].rect.left + discs[i].rect.right) / 2.0, map.WorldToPixelX(p), 1);
    }
}

} // namespace
} // namespace plotane::curves
