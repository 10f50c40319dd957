/*
 * Tests copying a network to the graph clipboard and pasting from it, using a three-point "dirNet"
 * triangle whose 2→3 arc carries a sub-network. They check that copying keeps only the selected
 * points when asked. They check that pasting renumbers and shifts the copied points after the
 * window's own and copies sub-networks deeply. They also check that pasting is refused for
 * mismatched types, an empty clipboard and too many points.
 */
#include "tovo/network/graph_clipboard.h"

#include <gtest/gtest.h>

namespace tovo::network {
namespace {

NetRecord Triangle() {
    NetRecord net;
    net.SetType(NetType::DirNet);
    net.AddPointAt(50, 60, {});
    net.AddPointAt(150, 60, {});
    net.AddPointAt(100, 160, {});
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(2, 3, {});
    net.AddEdgeBetween(3, 1, {});
    // List 2 holds only the arc 2→3, so element 0 is that arc.
    net.EdgesForUpdate(2)[0].subNet = std::make_shared<NetRecord>();
    return net;
}

TEST(GraphClipboard, CopyKeepsOnlyTheSelectionWhenThereIsOne) {
    NetRecord window = Triangle();
    window.Point(2).selected = true;
    window.Point(3).selected = true;

    // With the flag false every point is copied, whatever is selected.
    EXPECT_EQ(CopyForGraphClipboard(window, false).PointCount(), 3);
    const NetRecord copy = CopyForGraphClipboard(window, true);
    ASSERT_EQ(copy.PointCount(), 2);
    EXPECT_EQ(copy.Point(1).x, 100) << "point 3 took the place of deleted point 1";
    EXPECT_EQ(copy.Point(2).x, 150);
    // Of the three arcs only 2→3 joins two selected points; in the copy it runs from point 2 to
    // point 1.
    EXPECT_EQ(copy.EdgeCount(), 1);
    EXPECT_FALSE(copy.Point(1).selected);
    EXPECT_TRUE(window.Point(2).selected) << "the window keeps its selection";
}

TEST(GraphClipboard, PasteAppendsShiftedDeepCopies) {
    const NetRecord clipboard = Triangle();
    NetRecord window;
    window.SetType(NetType::DirNet);
    window.AddPointAt(0, 0, {});

    const auto result = PasteGraphClipboard(clipboard, window, 500, 400);

    ASSERT_TRUE(result.done) << result.message;
    ASSERT_EQ(window.PointCount(), 4);
    // Clipboard point 1 at (50, 60) lands on (500, 400), so clipboard point 3 at y = 160 lands 100
    // lower, at y = 500.
    EXPECT_EQ(window.Point(2).x, 500);
    EXPECT_EQ(window.Point(2).y, 400);
    EXPECT_EQ(window.Point(4).y, 500);
    // Clipboard arcs shift by the window's one point: 1→2 becomes 2→3 and 3→1 becomes 4→2.
    EXPECT_TRUE(window.EdgeExists(2, 3));
    EXPECT_TRUE(window.EdgeExists(4, 2));
    // The sub-network arc 2→3 is now 3→4; it must be a new copy whose parent is the window.
    const auto& sub = window.FindEdge(3, 4)->subNet;
    ASSERT_TRUE(sub);
    EXPECT_NE(sub, clipboard.FindEdge(2, 3)->subNet);
    EXPECT_EQ(sub->Parent(), &window);
}

TEST(GraphClipboard, PasteIsRefusedForOtherTypesEmptyClipboardsAndTooManyPoints) {
    const NetRecord clipboard = Triangle();
    NetRecord undirected;
    // A new NetRecord is an "undirNet", which does not match the "dirNet" clipboard.
    EXPECT_FALSE(PasteGraphClipboard(clipboard, undirected, 0, 0).done);
    // Both types match here, so the refusal comes from the clipboard having no points.
    EXPECT_FALSE(PasteGraphClipboard(NetRecord{}, undirected, 0, 0).done);

    NetRecord full;
    full.SetType(NetType::DirNet);
    // 253 points plus the clipboard's 3 would make 256, one over kMaxPoints.
    for (int k = 0; k < kMaxPoints - 2; ++k) full.AddPointAt(0, 0, {});
    const auto result = PasteGraphClipboard(clipboard, full, 0, 0);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(result.message, kPasteTooManyPointsMessage);
    EXPECT_EQ(full.PointCount(), kMaxPoints - 2);
}

} // namespace
} // namespace tovo::network
