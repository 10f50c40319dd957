/*
 * Tests PathOfArc on a two-point network: where elbow arc types 3 to 6 put their label and end
 * points, and the straight arc with an arrowhead drawn when the points are close.
 */
#include "tovo/editor/arc_geometry.h"

#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

using platform::Point;

// Point 1 sits at (100, 100) and point 2 at the given place, both with empty attributes.
network::NetRecord TwoPoints(int x2, int y2) {
    network::NetRecord net;
    net.AddPointAt(100, 100, {});
    net.AddPointAt(x2, y2, {});
    return net;
}

TEST(PathOfArc, ElbowsPutTheLabelAtTheCornerAndLeaveTheOutlines) {
    const auto net = TwoPoints(300, 200);
    struct Case {
        std::uint32_t type;
        Point label;
        Point start;
        Point end;
    };
    // With point 2 at (300, 200), type 3 puts the label at the target's x and the source's y,
    // leaves the source 10 pixels to its right and reaches the target 10 pixels above it; types 5
    // and 6 put the label at the midpoint (200, 150).
    const Case cases[] = {
        {3, {300, 100}, {110, 100}, {300, 190}}, // horizontal leg first when going down
        {4, {100, 200}, {100, 110}, {290, 200}},
        {5, {200, 150}, {100, 110}, {300, 190}},
        {6, {200, 150}, {110, 100}, {290, 200}},
    };
    for (const auto& c : cases) {
        const ArcPath path = PathOfArc(net, 1, 2, c.type, false);
        EXPECT_EQ(path.label, c.label) << c.type;
        EXPECT_EQ(path.points.front(), c.start) << c.type;
        EXPECT_EQ(path.points.back(), c.end) << c.type;
        EXPECT_TRUE(path.arrowLeft.empty());
    }
}

TEST(PathOfArc, CloseEndPointsGiveAStraightArcWithAnArrowAtTheTarget) {
    // The points are only 10 pixels apart in y.
    const auto net = TwoPoints(300, 110); // less than 24 pixels apart in y
    const ArcPath path = PathOfArc(net, 1, 2, 5, true);
    ASSERT_EQ(path.points.size(), 2u);
    ASSERT_EQ(path.arrowLeft.size(), 2u);
    // The left stroke starts at the arc's last point, and both strokes end to its left.
    EXPECT_EQ(path.arrowLeft.front(), path.points.back());
    EXPECT_LT(path.arrowLeft.back().x, path.points.back().x); // strokes point back
    EXPECT_LT(path.arrowRight.back().x, path.points.back().x);
}

} // namespace
} // namespace tovo::editor
