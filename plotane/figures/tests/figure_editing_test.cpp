/*
 * Tests the pass that reworks the stored values of a figure's lines, and the mouse helpers for
 * free points. RefreshPass takes the lines by reference and rewrites those it can work out again.
 * It keeps and reports those it cannot, and it hands an optional selected index to a callback
 * whose returned line replaces it. It also records in arreteA the index of a point line it cannot
 * read, leaving later lines alone.
 */
#include "plotane/curves/tests/painter_fixture.h"
#include "plotane/figures/figure_editing.h"
#include "plotane/figures/figure_text.h"

#include <gtest/gtest.h>

namespace plotane::figures {
namespace {

TEST(FigureEditing, RefreshWorksOutFrozenValuesAgainInListOrder) {
    std::vector<std::string> lines{
        "Point A,0,0;0;1,1,0,0,0",
        "Point B,0,2;2;1,1,0,0,0",
        "Droite,b,6,,,;;;;,,A,O,B,,,,0,0,0,1;0;0;0", // bisector, stored for an old B
        "Point O,0,2;0;1,1,0,0,0",
        "Segment,1,[,],1;2;3;4;,,,,1,0,255", // short form: written whole
        "Polygone de type 3,3,A,B,O,0,0,0,15,0",
    };
    const std::vector<std::string> before = lines;
    const RafraichissementFait done = RefreshPass(lines, std::nullopt, {});
    EXPECT_TRUE(done.messages.empty());
    // The bisector reads O from a line further down the list. Its direction −2;2 is the sum of the
    // two rays, both of length 2, followed by O at (2, 0).
    EXPECT_FALSE(done.arreteA);
    // The bisector of AOB at O: A − O = (−2, 0), B − O = (0, 2).
    EXPECT_EQ(lines[2], "Droite,b,6,,,;;;;,,A,O,B,,,,0,0,0,-2;2;2;0");
    // The short segment line is written back in full, with two fields appended after its colour
    // 255.
    EXPECT_EQ(lines[4], "Segment,1,[,],1;2;3;4;,,,,1,0,255,0,30");
    EXPECT_EQ(lines[5], before[5]);
    EXPECT_EQ(lines[0], before[0]);
}

TEST(FigureEditing, RefreshKeepsAPointThatNoLongerValidatesAndSaysSo) {
    std::vector<std::string> lines{
        "Point A,0,0;0;1,1,0,0,0",
        "Point M,1,0,5;A,B;1,1,0,0,0", // B was deleted
        "Point C,0,1;1;1,1,0,0,0",
    };
    const std::vector<std::string> before = lines;
    const RafraichissementFait done = RefreshPass(lines, std::nullopt, {});
    EXPECT_EQ(lines, before);
    ASSERT_EQ(done.messages.size(), 1u);
    EXPECT_EQ(done.messages[0],
              Cp1252("Le point M n'est pas défini : l'un des objets dont il dépend n'existe pas, "
                     "n'est pas défini ou est le point lui-même. Sa définition est gardée telle "
                     "quelle."));
}

TEST(FigureEditing, TheSelectedLineGoesThroughItsDialogAndABadPointLineStopsThePass) {
    std::vector<std::string> lines{
        "Point A,0,0;0;1,1,0,0,0",
        "Point B,0,1;0;1,1,0,0,0",
        "Point ?,0,1;1",
        "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,0;0;0;0",
    };
    std::vector<std::size_t> edited;
    const RafraichissementFait done =
        RefreshPass(lines, 1, [&edited](std::span<const std::string>, std::size_t index) {
            edited.push_back(index);
            return std::optional<std::string>("Point B,0,5;0;1,1,0,0,0");
        });
    EXPECT_EQ(edited, std::vector<std::size_t>{1});
    EXPECT_EQ(lines[1], "Point B,0,5;0;1,1,0,0,0");
    // Point ? has no readable definition, so the pass stops at index 2, and d keeps its zero
    // stored values.
    EXPECT_EQ(done.arreteA, 2u);
    EXPECT_EQ(lines[3], "Droite,d,0,A,B,;;;;,,,,,,,,0,0,0,0;0;0;0") << "after the stop";
}

TEST(FigureEditing, TheMouseFindsTheLastFreePointUnderItAndMovesIt) {
    curves::testing::RecordedDrawing drawing;
    const auto map = drawing.Map();
    const std::vector<std::string> lines{
        "Point A,0,1;1;1,1,0,0,0",
        "Point B,0,1;1;2,1,0,0,0",
        "Point M,4,A,B;1,1,0,0,0", // at (1, 1) too, but not free
        "Point C,0,3;-2;1,1,0,0,0",
    };
    const Figure figure(lines);
    const platform::Point atA{map.WorldToPixelX(1), map.WorldToPixelY(1)};
    // A and B both lie at (1, 1), and M there is not free, so the last free point, B at index 1,
    // is found. An offset of (2, −2) pixels still finds it, and (3, −2) finds nothing.
    EXPECT_EQ(FreePointAt(figure, map, atA), 1u);
    EXPECT_EQ(FreePointAt(figure, map, {atA.x + 2, atA.y - 2}), 1u);
    EXPECT_FALSE(FreePointAt(figure, map, {atA.x + 3, atA.y - 2}));
    // SnapToStep puts 2.26 on the 0.5 grid from 0, giving 2.5. −1/3 is written with four
    // significant digits and a decimal comma, and B's fields after its coordinates are kept.
    EXPECT_EQ(MovedPointLine(lines[1], {SnapToStep(2.26, 0, 0.5), -1.0 / 3}),
              "Point B,0,2,5;-0,3333;2,1,0,0,0");
    // M is worked out from A and B rather than given by coordinates, so dragging it gives no line.
    EXPECT_FALSE(MovedPointLine(lines[2], {0, 0}));
}

} // namespace
} // namespace plotane::figures
