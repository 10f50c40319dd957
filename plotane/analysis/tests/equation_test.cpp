/*
 * Tests SolveEquation on the default window, x from -9 to 9. It checks root text with various
 * decimal counts, roots falling on scan points or mid-step, sign changes at poles and undefined
 * values, bisection that ends on coarse doubles, and the messages for bad bounds. It also checks
 * that DrawEquationSolutions puts its discs on the curve of the left member, and draws nothing
 * when the right member is empty.
 */
#include "plotane/analysis/equation.h"

#include "plotane/curves/tests/painter_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::analysis {
namespace {

const frame::WorldWindow kDefaultWindow; // x in [-9, 9]

// Keeps only the formatted text of each solution, in the order returned.
std::vector<std::string> Texts(const ResultatEquation& result) {
    std::vector<std::string> texts;
    for (const auto& s : result.solutions) texts.push_back(s.texte);
    return texts;
}

// Bounds default to empty text; the last argument of SolveEquation is always 1 in these tests.
ResultatEquation Solve(const char* left, const char* right, int decimals = 5,
                       const char* lower = "", const char* upper = "") {
    return SolveEquation({left, right, lower, upper, decimals}, kDefaultWindow, 1);
}

using Texts_ = std::vector<std::string>;

TEST(SolveEquation, ListsEachRootWithCorrectDecimals) {
    // Texts use a decimal comma and the requested decimals; with 0 decimals, ±1.414 is written -1
    // and 1.
    EXPECT_EQ(Texts(Solve("x^2", "2")), (Texts_{"-1,41421", "1,41421"}));
    EXPECT_EQ(Texts(Solve("x^2", "2", 0)), (Texts_{"-1", "1"}));
    EXPECT_EQ(Texts(Solve("x^2", "2", 10)), (Texts_{"-1,4142135624", "1,4142135624"}));
    // sin x = x/2: 0 and ±1.895494267...
    EXPECT_EQ(Texts(Solve("sin(x)", "x/2", 6)), (Texts_{"-1,895494", "0,000000", "1,895494"}));
    const auto listed = Solve("x^3-x", "0", 3);
    ASSERT_EQ(listed.solutions.size(), 3u);
    // The middle root of x^3 - x comes out as exactly 0.0, not a bisection approximation.
    EXPECT_EQ(listed.solutions[1].valeur, 0.0);
}

TEST(SolveEquation, RootsOnScanPointsAreListedOnceAndExactly) {
    // Steps of 0.018 from -9: 0.9 = -9 + 550 steps is a scan point.
    const auto result = Solve("x", "0.9", 5);
    // A root lying on a scan point must appear once, not once for each neighbouring interval.
    EXPECT_EQ(Texts(result), (Texts_{"0,90000"}));
    // A root at the middle of a step, where a bisection first lands on it.
    EXPECT_EQ(Texts(Solve("x", "0.909", 5)), (Texts_{"0,90900"}));
    // The upper bound itself.
    EXPECT_EQ(Texts(Solve("x", "9")), (Texts_{"9,00000"}));
}

TEST(SolveEquation, RejectsPolesAndUndefinedValues) {
    // 1/x changes sign at 0 without reaching 0, and that change must not be listed as a root.
    EXPECT_TRUE(Solve("1/x", "0").solutions.empty());
    EXPECT_TRUE(Solve("tan(x)", "1000").solutions.size() == 0);
    EXPECT_EQ(Texts(Solve("racine(x)", "1", 3)), (Texts_{"1,000"}));
    // x^2 = -1 has no real root, so no sign change and an empty list.
    EXPECT_TRUE(Solve("x^2", "-1").solutions.empty());
}

TEST(SolveEquation, CoarseDoublesEndTheBisection) {
    // Around 1e15 neighbouring doubles are 0.125 apart, far above 1e-10.
    const auto result = Solve("x", "10^15+0.3", 10, "10^15-100", "10^15+100");
    ASSERT_EQ(result.solutions.size(), 1u);
    EXPECT_NEAR(result.solutions[0].valeur, 1e15, 1);
}

TEST(SolveEquation, RefusesWrongBoundsAndKeepsQuietOnWrongMembers) {
    // The lower bound must be strictly below the upper one; equal bounds are also refused just
    // below.
    EXPECT_EQ(Solve("x", "1", 5, "2", "1").message,
              "La borne inférieure de l'intervalle de recherche doit être strictement inférieure "
              "à sa borne supérieure.");
    EXPECT_FALSE(Solve("x", "1", 5, "3", "3").message.empty());
    EXPECT_FALSE(Solve("x", "1", 5, "-10^308", "10^308").message.empty());
    EXPECT_EQ(Solve("x", "1", 5, "abc", "").message, "La constante abc n'est pas correcte.");
    // Constant expressions and decimal commas are read.
    EXPECT_EQ(Texts(Solve("x", "1", 2, "0,5", "pi")), (Texts_{"1,00"}));
    // A member that does not compile gives neither solutions nor a message.
    const auto wrong = Solve("x)", "1");
    EXPECT_TRUE(wrong.solutions.empty());
    EXPECT_TRUE(wrong.message.empty());
}

TEST(EquationMarks, SitOnTheCurveOfTheLeftMember) {
    curves::testing::RecordedDrawing drawing;
    const DefinitionEquation d{"x^2", "2", "", "", 2};
    const auto result = SolveEquation(d, drawing.state.fenetre, 1);
    DrawEquationSolutions(drawing.Painter(), d, result.solutions,
                          {.couleur = platform::colours::Red, .style = 1});
    // One disc per root, so x^2 = 2 gives two.
    const auto discs = drawing.canvas.CallsOf(platform::CallKind::Ellipse);
    ASSERT_EQ(discs.size(), 2u);
    const auto centre = [](const platform::Rect& r) {
        // Centre of the recorded ellipse rectangle, taking right and bottom as one past the last
        // pixel.
        return platform::Point{(r.left + r.right - 1) / 2, (r.top + r.bottom - 1) / 2};
    };
    // The second solution, 1.41 at two decimals, sits at (1.41, 1.41²) on y = x^2.
    EXPECT_EQ(centre(discs[1].rect), drawing.Painter().ToPixel({1.41, 1.41 * 1.41}));
    drawing.canvas.Clear();
    // With an empty right member no mark is drawn.
    DrawEquationSolutions(drawing.Painter(), {"x^2", "", "", "", 2}, result.solutions, {});
    EXPECT_TRUE(drawing.canvas.Calls().empty());
}

} // namespace
} // namespace plotane::analysis
