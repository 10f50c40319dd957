/*
 * Checks what DrawSequence paints. For a recurrence, that is the staircase or spiral against y =
 * x; for explicit terms, dimension lines, marks and bold labels. It also covers the curve of f and
 * the pause between terms. The fixture computes the terms and builds a CurvePainter on the
 * recorded drawing, whose pause callback stores each delay. It then looks up recorded Line calls
 * by their world end points, converted to pixels through the fixture's painter.
 */
#include "plotane/analysis/sequence_drawing.h"

#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/engine/engine_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace plotane::analysis {
namespace {

using platform::CallKind;
using platform::Point;

class SequenceDrawing : public ::testing::Test {
protected:
    // Draws with a progression that records each pause.
    void Draw(const DefinitionSuite& definition, const AspectSuite& aspect) {
        const auto terms = ComputeSequenceTerms(definition);
        // ASSERT_TRUE here only returns from Draw, so a failed computation leaves the canvas empty
        // instead of stopping the test.
        ASSERT_TRUE(terms);
        // The pause callback records each requested delay in milliseconds.
        const curves::CurvePainter painter(drawing.state, [this](int ms) { pauses.push_back(ms); });
        DrawSequence(painter, definition, aspect, *terms);
    }
    // Matches either direction, so the test does not depend on which end a segment is traced from.
    [[nodiscard]] bool HasLine(curves::PointMonde a, curves::PointMonde b) const {
        const Point p = drawing.Painter().ToPixel(a);
        const Point q = drawing.Painter().ToPixel(b);
        for (const auto& call : drawing.canvas.CallsOf(CallKind::Line)) {
            if ((call.points[0] == p && call.points[1] == q) ||
                (call.points[0] == q && call.points[1] == p))
                return true;
        }
        return false;
    }

    curves::testing::RecordedDrawing drawing;
    std::vector<int> pauses;
};

TEST_F(SequenceDrawing, ContractingRecurrenceDrawsItsStaircaseUntilStepsGetTooSmall) {
    AspectSuite aspect;
    aspect.dessinerCourbe = false;
    aspect.marque = 1;
    aspect.couleurSuite = platform::colours::Red;
    Draw({.forme = FormeSuite::Recurrente, .expression = "0.5x+1", .premierTerme = "0"}, aspect);
    // Terms 0, 1, 1.5, 1.75, 1.875: on paper 10, 5, 2.5 then 1.25 mm apart.
    EXPECT_FALSE(HasLine({0, 0}, {0, 1})) << "the first step has no vertical line";
    EXPECT_TRUE(HasLine({0, 1}, {1, 1}));
    EXPECT_TRUE(HasLine({1, 1}, {1, 1.5}));
    EXPECT_TRUE(HasLine({1, 1.5}, {1.5, 1.5}));
    EXPECT_TRUE(HasLine({1.5, 1.5}, {1.5, 1.75}));
    EXPECT_TRUE(HasLine({1.5, 1.75}, {1.75, 1.75}));
    // The step from 1.75 to 1.875, only 1.25 mm long, is not drawn.
    EXPECT_FALSE(HasLine({1.75, 1.875}, {1.875, 1.875}));
    // Three drawn steps, each marked on the curve and on the x axis, and
    // followed by a pause of 5000 / 5² ms.
    EXPECT_EQ(drawing.canvas.Count(CallKind::Ellipse), 6u);
    EXPECT_EQ(pauses, (std::vector<int>{200, 200, 200}));
    // The dashed diagonal y = x crosses the window in the sequence's colour.
    const auto lines = drawing.canvas.CallsOf(CallKind::Line);
    // More than 20 lines, the staircase plus the dashes of the diagonal, each in the sequence's
    // colour.
    EXPECT_GT(lines.size(), 20u);
    for (const auto& line : lines) EXPECT_EQ(line.pen.colour, platform::colours::Red);
}

TEST_F(SequenceDrawing, DecreasingRecurrenceDrawsASpiralAroundItsFixedPoint) {
    AspectSuite aspect;
    aspect.dessinerCourbe = false;
    Draw({.forme = FormeSuite::Recurrente, .expression = "-0.5x+3", .premierTerme = "0"}, aspect);
    // 0, 3, 1.5, 2.25: the construction turns around (2, 2).
    EXPECT_TRUE(HasLine({0, 3}, {3, 3}));
    EXPECT_TRUE(HasLine({3, 3}, {3, 1.5}));
    EXPECT_TRUE(HasLine({3, 1.5}, {1.5, 1.5}));
    EXPECT_TRUE(HasLine({1.5, 1.5}, {1.5, 2.25}));
}

TEST_F(SequenceDrawing, ExplicitTermsGetDimensionLinesMarksAndLabelsInsideTheWindow) {
    AspectSuite aspect;
    aspect.dessinerCourbe = false;
    aspect.marque = 2;
    aspect.afficherTermes = true;
    aspect.pointsSurAxes = true;
    Draw({.forme = FormeSuite::Explicite, .expression = "x/2", .premierTerme = ""}, aspect);
    // n = 0 .. 8 lie strictly inside x < 9.
    EXPECT_TRUE(HasLine({3, 0}, {3, 1.5}));
    EXPECT_TRUE(HasLine({0, 1.5}, {3, 1.5}));
    // n = 9 lies on the window's edge and gets no line.
    EXPECT_FALSE(HasLine({9, 0}, {9, 4.5}));
    const auto texts = drawing.canvas.Texts();
    // One "u" label for each of the terms n = 0..8, a single index 8, and one pause per term.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "u"), 9);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "8"), 1);
    EXPECT_EQ(pauses.size(), 9u);
    // The labels sit left of the y axis, at the height of their term.
    for (const auto& call : drawing.canvas.CallsOf(CallKind::TextOut)) {
        EXPECT_LT(call.points[0].x, drawing.Painter().ToPixel({0, 0}).x);
        EXPECT_TRUE(call.font.bold);
    }
}

TEST_F(SequenceDrawing, TheCurveOfFIsItsOwnObjectAndAWrongFormulaDrawsNothing) {
    // Empties f1 first, so the last check shows that drawing the curve of f leaves this slot
    // alone.
    engine::Engine().FunctionSlots[0] = "";
    AspectSuite aspect;
    aspect.dessinerSuite = false;
    aspect.couleurCourbe = platform::colours::Green;
    Draw({.forme = FormeSuite::Explicite, .expression = "x^2/4", .premierTerme = ""}, aspect);
    const auto curve = drawing.canvas.CallsOf(CallKind::Polyline);
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front().pen.colour, platform::colours::Green);
    EXPECT_EQ(engine::Engine().FunctionSlots[0], "") << "f1 is the user's";

    drawing.canvas.Clear();
    DefinitionSuite wrong;
    wrong.expression = "2*(x+1";
    // A formula that does not compile draws nothing, even when terms are supplied.
    DrawSequence(drawing.Painter(), wrong, AspectSuite{}, {{0, 1.0, "1"}, {1, 2.0, "2"}});
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

TEST(SequenceDelay, FollowsTheSpeed) {
    // The delay is 5000 / speed² ms: 1 gives 5000, 5 gives 200, 10 gives 50.
    EXPECT_EQ(DelaiTermeMs(1), 5000);
    EXPECT_EQ(DelaiTermeMs(5), 200);
    EXPECT_EQ(DelaiTermeMs(10), 50);
}

} // namespace
} // namespace plotane::analysis
