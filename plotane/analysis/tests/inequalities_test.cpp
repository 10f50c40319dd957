/*
 * Tests the inequality tool from parsing to drawing. ReadInequation turns seven text fields into
 * an Inequation with clamped distance and defaults, and ReadAllInequations reads every system of a
 * store grid and takes each colour from its own cell. InHatchedSide picks the hatched side from
 * the sign and the chosen zone, and HatchFamily produces evenly spaced hatch lines inside a
 * rectangle. The fixture draws through a recorded canvas and sorts the lines into hatches and
 * boundaries by pen, in world coordinates.
 */
#include "plotane/analysis/inequalities.h"

#include "plotane/curves/tests/painter_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plotane::analysis {
namespace {

using platform::CallKind;
using platform::colours::Black;
using platform::colours::Red;

// Every row read through this helper gets Red as its colour.
std::optional<Inequation> Read(std::array<std::string, kChampsInequation> fields) {
    return ReadInequation(fields, Red);
}

TEST(InequationRow, ReadsItsFieldsAndRefusesRowsWithoutABoundary) {
    // Fields in order: a, b, c, sign, an unused slot, hatching code and distance in mm; a distance
    // of 12 is clamped to 10.
    const auto q = Read({"1", "1", "-2", "\xA3", "", "3", "12"});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->signe, Signe::InferieurOuEgal);
    EXPECT_EQ(q->code, 3);
    EXPECT_EQ(q->distanceMm, 10) << "distances are kept within 1..10 mm";
    // A zero distance is raised to 1 mm.
    EXPECT_EQ(Read({"1", "0", "0", "", "", "", "0"})->distanceMm, 1) << "0 would never end";
    // Empty sign and distance default to Inferieur and 3 mm.
    EXPECT_EQ(Read({"1", "", "", "", "", "", ""})->signe, Signe::Inferieur);
    EXPECT_EQ(Read({"1", "", "", "", "", "", ""})->distanceMm, 3);
    EXPECT_EQ(Read({"2,5", "", "", "\xC2\xB3", "", "", ""})->a, 2.5);
    // A row is refused when a is empty, when a and b are both 0, when a is not a number, or when
    // the sign is '='.
    EXPECT_FALSE(Read({"", "1", "2", "<", "", "", ""})) << "no a: not drawn";
    EXPECT_FALSE(Read({"0", "0", "2", "<", "", "", ""})) << "a = b = 0: no boundary";
    EXPECT_FALSE(Read({"x", "1", "2", "<", "", "", ""}));
    EXPECT_FALSE(Read({"1", "1", "2", "=", "", "", ""}));
}

TEST(InequationRow, TheStoreIsReadSystemBySystem) {
    // Each system takes seven columns, so system 2 uses columns 7..13; row 4 is the fifth row.
    GrilleTexte store(70, 10);
    store.SetCell(7 + 0, 4, "1"); // system 2, row 5: x - 1 >= 0
    store.SetCell(7 + 2, 4, "-1");
    store.SetCell(7 + 3, 4, ">");
    store.SetCell(7 + 5, 4, "4");
    store.SetCell(7 + 6, 4, "5");
    store.SetCell(5, 4, "1"); // system 1's hatching code alone: no inequality
    // The colour callback returns column * 100 + row, so the expected 1104 identifies column 11 (7
    // + 4), the fifth field of system 2, row 4.
    const auto all =
        ReadAllInequations(store, [](int column, int row) { return column * 100u + row; });
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].code, HachuresVerticales);
    EXPECT_EQ(all[0].distanceMm, 5);
    EXPECT_EQ(all[0].couleur, 1104u) << "the colour of its own colour cell";
}

TEST(HatchSide, FollowsTheSignAndTheChosenZone) {
    // The boundary is x + y = 2. The origin gives -2 < 0 and is hatched, (3, 3) gives 4 and is
    // not, and (1, 1) on the line counts only for the non-strict sign.
    const Inequation below{.a = 1, .b = 1, .c = -2, .signe = Signe::Inferieur};
    EXPECT_TRUE(InHatchedSide(0, 0, below, ZoneSolution::Hachuree));
    EXPECT_FALSE(InHatchedSide(3, 3, below, ZoneSolution::Hachuree));
    EXPECT_FALSE(InHatchedSide(1, 1, below, ZoneSolution::Hachuree));
    EXPECT_TRUE(InHatchedSide(1, 1, {.a = 1, .b = 1, .c = -2, .signe = Signe::InferieurOuEgal},
                              ZoneSolution::Hachuree));
    // The other zone hatches the opposite side, so (3, 3) becomes hatched.
    EXPECT_TRUE(InHatchedSide(3, 3, below, ZoneSolution::NonHachuree));
}

TEST(HatchFamily, DiagonalLinesAreEvenlySpacedAndStayInTheRectangle) {
    const auto rising = HatchFamily(0, 0, 0, 100, 40, 10, 10);
    ASSERT_FALSE(rising.empty());
    for (const auto& s : rising) {
        for (const double x : {s.x0, s.x1}) EXPECT_TRUE(x >= 0 && x <= 100);
        for (const double y : {s.y0, s.y1}) EXPECT_TRUE(y >= 0 && y <= 40);
        // Rising to the right: x + y constant along the line (rows grow downwards).
        EXPECT_NEAR(s.x0 + s.y0, s.x1 + s.y1, 1e-9);
    }
    EXPECT_NEAR((rising[1].x0 + rising[1].y0) - (rising[0].x0 + rising[0].y0), 10 * std::sqrt(2.0),
                1e-9);
    // x + y spans 0..140 in the rectangle, and 140 / (10√2) ≈ 9.9 truncates to 9 lines.
    EXPECT_EQ(rising.size(), static_cast<std::size_t>(140 / (10 * std::sqrt(2.0))));
    for (const auto& s : HatchFamily(1, 0, 0, 100, 40, 10, 10))
        EXPECT_NEAR(s.x0 - s.y0, s.x1 - s.y1, 1e-9) << "falling to the right";
    // The other two families give 9 and 3 lines, the interior multiples of 10 across 100 and
    // across 40.
    EXPECT_EQ(HatchFamily(2, 0, 0, 100, 40, 10, 10).size(), 9u);
    EXPECT_EQ(HatchFamily(3, 0, 0, 100, 40, 10, 10).size(), 3u);
    // A zero spacing yields no lines rather than an endless loop.
    EXPECT_TRUE(HatchFamily(2, 0, 0, 100, 40, 0, 0).empty()) << "a zero spacing draws nothing";
}

// Draws through the painter fixture and converts every recorded Line call back to world points.
class InequalityDrawing : public ::testing::Test {
protected:
    // Every drawn hatching line, as world points, and the boundary lines apart.
    void Draw(const std::vector<Inequation>& all, ZoneSolution zone) {
        DrawInequalities(drawing.Painter(), all, zone);
        for (const auto& call : drawing.canvas.CallsOf(CallKind::Line)) {
            const curves::PointMonde p{drawing.WorldX(call.points[0].x),
                                       drawing.WorldY(call.points[0].y)};
            const curves::PointMonde q{drawing.WorldX(call.points[1].x),
                                       drawing.WorldY(call.points[1].y)};
            // Hatch lines are recognised by a 0.25 mm pen in a non-black colour; every other line
            // counts as a boundary.
            if (call.pen.width == drawing.Map().MmToPixelsX(0.25) && call.pen.colour != Black)
                hatches.push_back({p, q});
            else
                boundaries.push_back(call);
        }
    }
    curves::testing::RecordedDrawing drawing;
    std::vector<std::pair<curves::PointMonde, curves::PointMonde>> hatches;
    std::vector<platform::RecordedCall> boundaries;
};

TEST_F(InequalityDrawing, ASmallSystemIsHatchedOnItsSideOfEachBoundary) {
    // Tolerance in world units used both to tell horizontal segments apart and to bound the
    // checks.
    const double pixel = 25.4 / 96 / 10 * 1.5;
    // x + y - 2 < 0 hatched below its line, and x - 1 >= 0 (b = 0) right of x = 1.
    Draw({{.a = 1, .b = 1, .c = -2, .signe = Signe::Inferieur, .couleur = Red},
          {.a = 1,
           .b = 0,
           .c = -1,
           .signe = Signe::SuperieurOuEgal,
           .couleur = Red,
           .code = HachuresHorizontales}},
         ZoneSolution::Hachuree);
    ASSERT_GT(hatches.size(), 20u);
    std::size_t diagonal = 0, horizontal = 0;
    for (const auto& [p, q] : hatches) {
        // Only the x - 1 >= 0 system uses horizontal hatching, so these segments must lie to the
        // right of x = 1.
        if (std::abs(p.y - q.y) < pixel) {
            ++horizontal;
            EXPECT_GE(std::min(p.x, q.x), 1 - pixel);
        } else {
            ++diagonal;
            // Diagonal hatches belong to x + y - 2 < 0: slope 1 in world coordinates, with both
            // ends on or below x + y = 2.
            EXPECT_NEAR((q.y - p.y) / (q.x - p.x), 1, 0.05) << "rising to the right";
            for (const auto& v : {p, q}) EXPECT_LE(v.x + v.y, 2 + 2 * pixel);
        }
    }
    EXPECT_GT(diagonal, 10u);
    EXPECT_EQ(horizontal, 43u); // every 3 mm down the 130 mm high window
    // Boundaries: the strict one thin and black, the other 1/2 mm in its colour.
    ASSERT_EQ(boundaries.size(), 2u);
    // The strict boundary is drawn first, thin and black; the non-strict one follows, 0.5 mm wide
    // in its colour, at x = 1.
    EXPECT_EQ(boundaries[0].pen.colour, Black);
    EXPECT_EQ(boundaries[1].pen.colour, Red);
    EXPECT_EQ(boundaries[1].pen.width, drawing.Map().MmToPixelsX(0.5));
    EXPECT_EQ(boundaries[1].points[0].x, drawing.Painter().ToPixel({1, 0}).x);
}

TEST_F(InequalityDrawing, TheOtherZoneHatchesTheOtherSide) {
    const double pixel = 25.4 / 96 / 10 * 1.5;
    Draw({{.a = 1,
           .b = 0,
           .c = -1,
           .signe = Signe::SuperieurOuEgal,
           .couleur = Red,
           .code = HachuresHorizontales}},
         ZoneSolution::NonHachuree);
    ASSERT_FALSE(hatches.empty());
    // With the other zone, every horizontal hatch lies left of x = 1.
    for (const auto& [p, q] : hatches) EXPECT_LE(std::max(p.x, q.x), 1 + pixel);
    ASSERT_EQ(boundaries.size(), 1u);
    // Here the single non-strict boundary is drawn black.
    EXPECT_EQ(boundaries[0].pen.colour, Black);
}

} // namespace
} // namespace plotane::analysis
