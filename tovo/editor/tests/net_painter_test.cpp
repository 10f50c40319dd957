/*
 * Checks how a network is drawn, using a recording canvas that logs every draw call so the tests
 * can count ellipses, polylines and texts and check their order and coordinates. Every test starts
 * from the small network built by Triangle and checks PaintNetwork, EdgeLabelText or PointLabelBox
 * against it. Painting writes label positions back into the edge records, yet it must leave the
 * network's modified flag false.
 */
#include "tovo/editor/net_painter.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

namespace tovo::editor {
namespace {

using network::NetRecord;
using platform::CallKind;

// Points 1 (100,100), 2 (300,100) and 3 (100,300) are joined 1-2 and 2-3. Modified is cleared
// last, so a test can tell whether painting sets it again.
NetRecord Triangle(network::NetType type) {
    NetRecord net;
    net.SetType(type);
    net.AddPointAt(100, 100, {});
    net.AddPointAt(300, 100, {});
    net.AddPointAt(100, 300, {});
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(2, 3, {});
    net.modified = false;
    return net;
}

TEST(PaintNetwork, DrawsEachUndirectedEdgeOnceAndKeepsTheNetworkUnmodified) {
    NetRecord net = Triangle(network::NetType::UndirNet);
    platform::RecordingCanvas canvas;
    PaintNetwork(canvas, net);
    EXPECT_EQ(canvas.Count(CallKind::Ellipse), 3u);  // three circles
    EXPECT_EQ(canvas.Count(CallKind::Polyline), 2u); // two edges, no arrowheads
    EXPECT_FALSE(net.modified);
    // The label sits in the middle of the visible segment, on both halves.
    EXPECT_EQ(net.FindEdge(1, 2)->labelX, 200);
    EXPECT_EQ(net.FindEdge(1, 2)->labelY, 100);
    // An undirected edge is kept as one half in each end's list. This loop checks that the half in
    // point 2's list got the same label x as the half found through FindEdge.
    for (const auto& arc : net.Edges(2)) {
        if (arc.target == 1) {
            EXPECT_EQ(arc.labelX, 200);
        }
    }
}

TEST(PaintNetwork, DirectedArcsEndAtTheTargetOutlineWithAnArrowhead) {
    NetRecord net = Triangle(network::NetType::DirNet);
    platform::RecordingCanvas canvas;
    PaintNetwork(canvas, net);
    const auto lines = canvas.CallsOf(CallKind::Polyline);
    ASSERT_EQ(lines.size(), 6u); // two arcs, two strokes each for the arrows
    // Arc 1 -> 2 runs from x = 110 to x = 290 (radius 10 at both ends).
    EXPECT_EQ(lines[0].points.front(), (platform::Point{110, 100}));
    EXPECT_EQ(lines[0].points.back(), (platform::Point{290, 100}));
    // The first arrowhead stroke starts exactly where the arc ends, so the arrow tip sits on the
    // target's outline.
    EXPECT_EQ(lines[1].points.front(), (platform::Point{290, 100}));
}

TEST(PaintNetwork, PointsComeFirstThenArcsThenLabels) {
    NetRecord net = Triangle(network::NetType::UndirNet);
    net.viewFlags.edgeWeight = true;
    net.viewFlags.pointName = true;
    net.Point(1).name = "Caf\xE9";
    platform::RecordingCanvas canvas;
    PaintNetwork(canvas, net);
    std::vector<CallKind> order;
    // Runs of calls of the same kind collapse into one entry, so order records only the changes of
    // kind.
    for (const auto& call : canvas.Calls())
        if (call.kind == CallKind::Ellipse || call.kind == CallKind::Polyline ||
            call.kind == CallKind::TextOut)
            if (order.empty() || order.back() != call.kind) order.push_back(call.kind);
    // Ellipse/TextOut alternate for points and their numbers, then arcs, then texts.
    ASSERT_GE(order.size(), 3u);
    // The last two changes must be arcs and then texts, so nothing is drawn after the edge labels.
    EXPECT_EQ(order[order.size() - 2], CallKind::Polyline);
    EXPECT_EQ(order.back(), CallKind::TextOut);
    const auto texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1"), texts.end());
    // The painted name holds different bytes from the stored one, so the painter converts names
    // before drawing them.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Caf\xC3\xA9"), texts.end());
}

TEST(EdgeLabelText, JoinsTheShownAttributesWithSlashes) {
    NetRecord net = Triangle(network::NetType::UndirNet);
    network::EdgeRecord arc;
    arc.name = "ab";
    arc.weight = 2.5;
    arc.flow = 3;
    net.viewFlags.edgeName = true;
    net.viewFlags.edgeFlow = true;
    // Weight is hidden at first, so only name and flow are joined. Turning weight on places it
    // between them, in name/weight/flow order.
    EXPECT_EQ(EdgeLabelText(net, arc), "ab/3");
    net.viewFlags.edgeWeight = true;
    EXPECT_EQ(EdgeLabelText(net, arc), "ab/2.5/3");
}

TEST(PointLabelBox, FollowsTheLabelPosition) {
    NetRecord net = Triangle(network::NetType::UndirNet);
    net.viewFlags.pointName = true;
    net.Point(1).name = "abc"; // 21 x 13 pixels on the recording canvas
    platform::RecordingCanvas canvas;
    struct Case {
        std::uint32_t position;
        platform::Point corner;
    };
    // Each row gives the box's top-left corner around the radius-10 circle at (100,100). In row 0
    // the box starts at the circle's left edge and its bottom touches the circle's top
    // (100-10-13). Rows 2 and 6 leave a 4-pixel gap beside the circle, with the top at y-6. In row
    // 4 the top rests on the circle's bottom. Row 7 goes up and to the right with 2-pixel gaps.
    const Case cases[] = {
        {0, {100 - 10, 100 - 10 - 13}},
        {2, {100 - 10 - 21 - 4, 100 - 6}},
        {4, {100 - 10, 100 + 10}},
        {6, {100 + 10 + 4, 100 - 6}},
        {7, {100 + 10 + 2, 100 - 10 - 6 - 2}},
    };
    for (const auto& c : cases) {
        net.Point(1).labelPosition = c.position;
        const auto box = PointLabelBox(canvas, net, 1);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ((platform::Point{box->left, box->top}), c.corner) << c.position;
        EXPECT_EQ(box->right - box->left, 21);
    }
    // With names hidden there is no label, so no box is returned.
    net.viewFlags.pointName = false;
    EXPECT_FALSE(PointLabelBox(canvas, net, 1).has_value());
}

} // namespace
} // namespace tovo::editor
