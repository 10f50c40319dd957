/*
 * Checks the point layout operations on plain network records: scaling along an axis, fitting to a
 * window, aligning, spacing evenly, and placing points on an ellipse. Each test builds a network
 * from coordinate pairs, numbered from 1 in order, and marks some points selected. When an
 * operation refuses, it returns false and must leave every coordinate, and the selection, as it
 * was. When more than one point is selected, the operations act only on the selection; the others
 * move only the points they target.
 */
#include "tovo/editor/layout_operations.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tovo::editor {
namespace {

using network::NetRecord;

NetRecord NetWithPoints(const std::vector<std::pair<int, int>>& points) {
    NetRecord net;
    for (const auto& [x, y] : points) net.AddPointAt(x, y, {});
    return net;
}

void Select(NetRecord& net, std::initializer_list<int> points) {
    for (const int k : points) net.Point(k).selected = true;
}

TEST(ScaleAxis, StretchesAboutTheMiddleOfTheSpan) {
    NetRecord net = NetWithPoints({{100, 50}, {200, 50}, {150, 80}});
    // Point 1 is 50 left of the centre. Scaled by 1.1, it becomes 55 left, giving x = 95. Scaling
    // along X must leave y alone.
    ASSERT_TRUE(ScaleAxis(net, Axis::X, 10, true));
    // centre 150, factor 110/100
    EXPECT_EQ(net.Point(1).x, 95);
    EXPECT_EQ(net.Point(2).x, 205);
    EXPECT_EQ(net.Point(3).x, 150);
    EXPECT_EQ(net.Point(1).y, 50);
}

TEST(ScaleAxis, DoesNothingOnAZeroSpanOrWhenShrinkingWouldFoldThePicture) {
    NetRecord sameX = NetWithPoints({{100, 10}, {100, 90}});
    // A zero span has no middle to stretch about, so the scale is refused.
    EXPECT_FALSE(ScaleAxis(sameX, Axis::X, 10, true));
    EXPECT_EQ(sameX.Point(1).x, 100);
    NetRecord narrow = NetWithPoints({{100, 10}, {105, 90}});
    // The span here is only 5. Shrinking it is refused, and both x values stay as they were.
    EXPECT_FALSE(ScaleAxis(narrow, Axis::X, 10, false));
    EXPECT_EQ(narrow.Point(1).x, 100);
    EXPECT_EQ(narrow.Point(2).x, 105);
}

TEST(ScaleAxis, ActsOnTheSelectionWhenMoreThanOnePointIsSelected) {
    NetRecord net = NetWithPoints({{100, 0}, {200, 0}, {500, 0}});
    Select(net, {1, 2});
    // The selection spans 100..200 with centre 150. Growing by 100 doubles the offsets, so 100→50
    // and 200→250. The unselected point at 500 stays put.
    ASSERT_TRUE(ScaleAxis(net, Axis::X, 100, true));
    EXPECT_EQ(net.Point(1).x, 50);
    EXPECT_EQ(net.Point(2).x, 250);
    EXPECT_EQ(net.Point(3).x, 500);
}

TEST(FitToWindow, ASinglePointIsOnlyShifted) {
    NetRecord net = NetWithPoints({{300, 400}});
    // A single point has no extent to scale, so it only moves: its x and y become 40.
    FitToWindow(net, 800, 600, 10);
    EXPECT_EQ(net.Point(1).x, 40);
    EXPECT_EQ(net.Point(1).y, 40);
}

TEST(FitToWindow, BringsALargeNetworkInsideTheMargins) {
    NetRecord net = NetWithPoints({{-500, -300}, {1500, 1700}, {20, 30}});
    FitToWindow(net, 600, 400, 10);
    const Extent e = ExtentOf(net, TargetPoints(net));
    EXPECT_EQ(e.minX, 40);
    EXPECT_EQ(e.minY, 40);
    // The far edges may overshoot the margin by up to 10 pixels.
    EXPECT_LE(e.maxX, 600 - 40 + 10);
    EXPECT_LE(e.maxY, 400 - 40 + 10);
    // The net must also fill most of the width, not just fit inside it.
    EXPECT_GT(e.maxX, 600 - 40 - 20);
}

TEST(FitToWindow, EndsOnAWindowNarrowerThanItsMargins) {
    NetRecord net = NetWithPoints({{0, 0}, {300, 300}});
    FitToWindow(net, 50, 50, 30); // would loop for ever if shrinking could overshoot
    const Extent e = ExtentOf(net, TargetPoints(net));
    EXPECT_EQ(e.minX, 40);
    EXPECT_GE(e.maxX, e.minX);
}

TEST(AlignSelection, LinesUpOnTheCommonEdgeAndClearsTheSelection) {
    // The selected points have x values 100, 60 and 80. Their left edge is 60, so all three move
    // to 60.
    NetRecord net = NetWithPoints({{100, 10}, {60, 50}, {80, 90}, {0, 0}});
    Select(net, {1, 2, 3});
    ASSERT_TRUE(AlignSelection(net, AlignSide::Left));
    for (const int k : {1, 2, 3}) {
        EXPECT_EQ(net.Point(k).x, 60);
        EXPECT_FALSE(net.Point(k).selected);
    }
    EXPECT_EQ(net.Point(4).x, 0);
}

TEST(AlignSelection, RefusesPointsThatWouldOverlap) {
    NetRecord net = NetWithPoints({{100, 10}, {60, 15}});
    Select(net, {1, 2});
    // Aligning to the right would put both points at x = 100, with y values of 10 and 15, too
    // close together. So the operation is refused and the selection kept.
    EXPECT_FALSE(AlignSelection(net, AlignSide::Right));
    EXPECT_EQ(net.Point(2).x, 60);
    EXPECT_TRUE(net.Point(1).selected);
}

TEST(SpaceEqually, KeepsTheExtremesAndSpacesTheOthers) {
    // Sorted by x, the points are 0, 20, 30 and 300. The ends stay fixed, and the inner two take
    // 100 and 200 in their old order.
    NetRecord net = NetWithPoints({{0, 0}, {300, 5}, {20, 10}, {30, 20}});
    Select(net, {1, 2, 3, 4});
    ASSERT_TRUE(SpaceEqually(net, Axis::X));
    EXPECT_EQ(net.Point(1).x, 0);
    EXPECT_EQ(net.Point(3).x, 100);
    EXPECT_EQ(net.Point(4).x, 200);
    EXPECT_EQ(net.Point(2).x, 300);
}

TEST(SpaceEqually, RefusesTooFewOrTooCrowdedPoints) {
    NetRecord two = NetWithPoints({{0, 0}, {300, 0}});
    Select(two, {1, 2});
    EXPECT_FALSE(SpaceEqually(two, Axis::X));
    NetRecord crowded = NetWithPoints({{0, 0}, {50, 0}, {59, 0}}); // 2*3*10 >= 59
    Select(crowded, {1, 2, 3});
    EXPECT_FALSE(SpaceEqually(crowded, Axis::X));
    EXPECT_EQ(crowded.Point(2).x, 50);
}

TEST(FillToEllipse, PutsEachPointOnTheNearestSlot) {
    // The ellipse has centre (100,100). Each point lies near a different slot: top, right, left or
    // bottom.
    NetRecord net = NetWithPoints({{100, 0}, {199, 101}, {0, 99}, {101, 199}});
    Select(net, {1, 2, 3, 4});
    ASSERT_TRUE(FillToEllipse(net, {0, 0, 200, 200}));
    // Slots k = 1..4 at 90, 180, 270 and 360 degrees from the top, clockwise.
    EXPECT_EQ(net.Point(2).x, 200);
    EXPECT_EQ(net.Point(2).y, 100);
    EXPECT_EQ(net.Point(4).x, 100);
    EXPECT_EQ(net.Point(4).y, 200);
    EXPECT_EQ(net.Point(3).x, 0);
    EXPECT_EQ(net.Point(1).y, 0);
    for (const auto& p : net.Points()) EXPECT_FALSE(p.selected);
}

TEST(FillToEllipse, RefusesABandSmallerThanAPoint) {
    NetRecord net = NetWithPoints({{0, 0}, {10, 0}, {5, 5}});
    Select(net, {1, 2, 3});
    // A band only 15 high is too thin to hold the points, so nothing moves.
    EXPECT_FALSE(FillToEllipse(net, {0, 0, 200, 15}));
    EXPECT_EQ(net.Point(2).x, 10);
}

} // namespace
} // namespace tovo::editor
