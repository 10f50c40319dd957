/*
 * Tests how conditions in a compiled formula become domain bounds, and how those bounds are drawn
 * as end marks. BoundsOf compiles a source with X as the variable and asks for the comparison sign
 * and the constant after it in each condition, in formula order. The drawing tests need a
 * VariableLetterScope around compiling and drawing, and inspect the recorded ellipse, arc and line
 * calls.
 */
#include "plotane/curves/domain_marks.h"

#include "painter_fixture.h"
#include "plotane/engine/evaluation_context.h"

#include <gtest/gtest.h>

#include <numbers>

namespace plotane::curves {
namespace {

std::vector<BorneDomaine> BoundsOf(const char* source) {
    const auto f = Formula::Compile(source, 'X');
    // A source that fails to compile gives no bounds, the same as a formula without comparisons.
    return f ? DomainBounds(f->Compiled()) : std::vector<BorneDomaine>{};
}

TEST(DomainBounds, EachComparisonGivesTheValueAfterItsSign) {
    using enum Comparaison;
    const struct {
        const char* source;
        std::vector<std::pair<Comparaison, double>> expected;
    } cases[] = {
        {"x^2*(x<=2)", {{InferieurOuEgal, 2}}},
        {"x^2*(x<2)", {{Inferieur, 2}}},
        {"(x>1)*(x<3)*x", {{Superieur, 1}, {Inferieur, 3}}},
        {"x*(x>=-pi/2)", {{SuperieurOuEgal, -std::numbers::pi / 2}}},
        {"sin(x)*(x<2*(1+1))+1", {{Inferieur, 4}}},
        {"x^2", {}},
    };
    for (const auto& c : cases) {
        const auto bounds = BoundsOf(c.source);
        ASSERT_EQ(bounds.size(), c.expected.size()) << c.source;
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            EXPECT_EQ(bounds[i].signe, c.expected[i].first) << c.source;
            EXPECT_NEAR(bounds[i].valeur, c.expected[i].second, 1e-12) << c.source;
        }
    }
}

TEST(DomainEndMarks, ClosedEndIsAFilledDiscAndOpenEndAnArcWithItsCentreErased) {
    testing::RecordedDrawing drawing;
    const engine::VariableLetterScope letter('X');
    const auto closed = Formula::Compile("x^2*(x<=2)", 'X');
    DrawDomainEndMarks(drawing.Painter(), *closed, platform::colours::Blue, 1);
    const auto discs = drawing.canvas.CallsOf(platform::CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    const platform::Rect r = discs[0].rect;
    // The disc's right and bottom edges are exclusive, so the centre is (left + right - 1) / 2.
    EXPECT_EQ((r.left + r.right - 1) / 2, drawing.Map().WorldToPixelX(2));
    EXPECT_EQ((r.top + r.bottom - 1) / 2, drawing.Map().WorldToPixelY(4));
    EXPECT_EQ(discs[0].brush.colour, platform::colours::Blue);

    drawing.canvas.Clear();
    const auto open = Formula::Compile("x^2*(x<2)", 'X');
    DrawDomainEndMarks(drawing.Painter(), *open, platform::colours::Blue, 1);
    EXPECT_EQ(drawing.canvas.Count(platform::CallKind::Arc), 1u);
    const auto lines = drawing.canvas.CallsOf(platform::CallKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // A NotCopy pen inverts what is under it, which here erases the curve's last bit inside the
    // open circle.
    EXPECT_EQ(lines[0].pen.mode, platform::PenMode::NotCopy);
    // The erased stroke runs back into the domain, to the left of the end.
    EXPECT_LT(lines[0].points[1].x, lines[0].points[0].x);
}

TEST(DomainEndMarks, NoDiscWhenTheStopPointSizeIsNone) {
    testing::RecordedDrawing drawing;
    // With a stop-point size of 0, the closed end draws no disc and nothing else either.
    drawing.state.optionsTrace.TaillePointsArretMm = 0;
    const engine::VariableLetterScope letter('X');
    const auto closed = Formula::Compile("x^2*(x<=2)", 'X');
    DrawDomainEndMarks(drawing.Painter(), *closed, platform::colours::Blue, 1);
    EXPECT_EQ(drawing.canvas.Calls().size(), 0u);
}

} // namespace
} // namespace plotane::curves
