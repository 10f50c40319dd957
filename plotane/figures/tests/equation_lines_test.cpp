/*
 * Tests that reduced line equations are read into a line type and two coefficients, that
 * unreadable ones give a French message naming the faulty part, and that the normalised spelling
 * uses no spaces and decimal commas. ReadEquation returns an EquationLue whose type, a and b are
 * checked only when ok is true. The drawing test fills Droites slots from those results and checks
 * the Line calls recorded by the painter.
 */
#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/figures/equation_lines.h"
#include "plotane/figures/figure_text.h"

#include <gtest/gtest.h>

namespace plotane::figures {
namespace {

// For a horizontal line a holds the constant y, and for a vertical line a holds x; b stays 0 in
// both cases.
TEST(EquationLines, ReducedEquationsGiveTheirTypeAndCoefficients) {
    const struct {
        const char* text;
        int type;
        double a, b;
    } cases[] = {
        {"y=2x+1", DroiteOblique, 2, 1},
        {"y = 1 + 2x", DroiteOblique, 2, 1},
        {"y=-x/2", DroiteOblique, -0.5, 0},
        {"y=x^2", DroiteOblique, 1, 0}, // the secant between x = 0 and x = 1
        {"y=(pi/2)x-1.5", DroiteOblique, 1.5707963267948966, -1.5},
        {"y=3", DroiteHorizontale, 3, 0},
        {"y=racine(2)", DroiteHorizontale, 1.4142135623730951, 0},
        {"x=-1", DroiteVerticale, -1, 0},
        {"x = 2,5", DroiteVerticale, 2.5, 0},
    };
    for (const auto& c : cases) {
        const EquationLue read = ReadEquation(c.text);
        // ASSERT is used because type, a and b mean nothing once ok is false; it also ends the
        // whole test at the first unreadable case.
        ASSERT_TRUE(read.ok) << c.text << ": " << read.message;
        EXPECT_EQ(read.type, c.type) << c.text;
        // The tolerance allows for pi/2 and racine(2), which are computed rather than typed as
        // literals.
        EXPECT_NEAR(read.a, c.a, 1e-12) << c.text;
        EXPECT_NEAR(read.b, c.b, 1e-12) << c.text;
    }
}

// The message names constant a, constant b or the whole equation, depending on which part failed
// to read.
TEST(EquationLines, WrongEquationsSayWhichPartIsWrong) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"x=2y", "Erreur dans la constante a"},
        {"x=x+1", "Erreur dans l'équation de la droite"},
        {"y=ln(0)", "Erreur dans la constante a"},
        {"y=", "Erreur dans la constante a"},
        {"y=1/x", "Erreur dans la constante b"},
        {"y=2x+(", "Erreur dans l'équation de la droite"},
        {"2x+1", "Erreur dans l'équation de la droite"},
    };
    for (const auto& c : cases) {
        const EquationLue read = ReadEquation(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        // The expected text goes through Cp1252 because the message holds é in that encoding, so a
        // UTF-8 literal would not compare equal.
        EXPECT_EQ(read.message, Cp1252(c.message)) << c.text;
    }
    EXPECT_EQ(NormalisedEquation("y = 0.5 x + 1.25"), "y=0,5x+1,25");
}

TEST(EquationLines, ShownSlotsAreDrawnAcrossTheWindow) {
    curves::testing::RecordedDrawing drawing;
    Droites droites;
    const auto set = [&droites](std::size_t slot, const char* text, platform::Colour colour) {
        const EquationLue read = ReadEquation(text);
        droites[slot].Equation = text;
        droites[slot].TypeDroite = read.type;
        droites[slot].CoefA = read.a;
        droites[slot].CoefB = read.b;
        droites[slot].Couleur = colour;
        droites[slot].Visible = true;
    };
    set(0, "y=x+1", platform::colours::Red);
    set(1, "x=-1", platform::colours::Blue);
    set(2, "y=3", platform::colours::Green);
    set(3, "y=2", platform::colours::Lime);
    // This slot is filled but hidden, so it must produce no Line call.
    droites[3].Visible = false;
    DrawEquationLines(drawing.Painter(), droites);
    const auto lines = drawing.canvas.CallsOf(platform::CallKind::Line);
    // Three visible slots give three lines, and they come in slot order.
    ASSERT_EQ(lines.size(), 3u);
    const auto map = drawing.Map();
    // y = x + 1 enters the window at (-7.5, -6.5) and leaves it at (5.5, 6.5).
    EXPECT_EQ(lines[0].pen.colour, platform::colours::Red);
    // At x = -9 this line would be at y = -8, below the window, so it is clipped by the bottom and
    // top edges instead.
    EXPECT_EQ(lines[0].points[0],
              (platform::Point{map.WorldToPixelX(-7.5), map.WorldToPixelY(-6.5)}));
    EXPECT_EQ(lines[0].points[1],
              (platform::Point{map.WorldToPixelX(5.5), map.WorldToPixelY(6.5)}));
    // A vertical line keeps the same x at both ends.
    EXPECT_EQ(lines[1].points[0].x, map.WorldToPixelX(-1));
    EXPECT_EQ(lines[1].points[1].x, map.WorldToPixelX(-1));
    EXPECT_EQ(lines[2].points[0].y, map.WorldToPixelY(3));
    // A horizontal line starts at the left edge of the window, x = -9.
    EXPECT_EQ(lines[2].points[0].x, map.WorldToPixelX(-9));
}

} // namespace
} // namespace plotane::figures
