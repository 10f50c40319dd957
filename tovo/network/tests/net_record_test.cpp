/*
 * Tests the in-memory network: points numbered from 1, each with a list of arcs. An undirected
 * edge is stored as two halves, one under each end, and setters and deletes keep them in step.
 * Also covered are the type rules, renumbering on delete and swap, deep copies with shared
 * sub-networks, and the geometry and component helpers that work on a NetRecord. Row puts n points
 * 100 pixels apart on one line so positions and label midpoints can be worked out by hand, and
 * Targets reads a point's arc list in stored order.
 */
#include "tovo/network/net_components.h"
#include "tovo/network/net_geometry.h"
#include "tovo/network/net_record.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tovo::network {
namespace {

std::vector<int> Targets(const NetRecord& net, int k) {
    std::vector<int> targets;
    for (const auto& arc : net.Edges(k)) targets.push_back(arc.target);
    return targets;
}

/// Points 1..n on a row, 100 pixels apart, of the given type.
NetRecord Row(int n, NetType type = NetType::UndirNet) {
    NetRecord net;
    net.SetType(type);
    for (int k = 1; k <= n; ++k) net.AddPointAt(100 * k, 50, Palette{});
    return net;
}

TEST(NetRecord, StartsAsAnEmptyUndirectedNetwork) {
    const NetRecord net;
    EXPECT_EQ(net.PointCount(), 0);
    EXPECT_EQ(net.TypeName(), "undirNet");
    EXPECT_EQ(net.TypeIndex(), 2);
    EXPECT_EQ(net.Parent(), nullptr);
    EXPECT_FALSE(net.modified);
}

// AddPointAt returns the new 1-based number and marks the network modified. The label at (50, 0)
// is the middle of the visible segment 10..90, which lies between points at x 0 and 100 with the
// default radius of 10. Width 3 forces a solid line even though the palette asks for style 2.
TEST(NetRecord, NewPointsAndEdgesTakeThePalette) {
    Palette palette;
    palette.colour = 0x0000FF;
    palette.pointShape = 4;
    palette.pointName = "Start";
    palette.edgeName = "road";
    palette.edgeType = 5;
    palette.edgeWidth = 3;
    palette.lineStyle = 2;
    NetRecord net;
    EXPECT_EQ(net.AddPointAt(0, 0, palette), 1);
    EXPECT_EQ(net.AddPointAt(100, 0, palette), 2);
    EXPECT_TRUE(net.modified);

    const PointRecord& p = net.Point(2);
    EXPECT_EQ(p.colour, 0x0000FFu);
    EXPECT_EQ(p.shape, 4);
    EXPECT_EQ(p.name, "Start");
    EXPECT_EQ(p.tokens, 1);
    EXPECT_EQ(p.mark, 1.0);
    EXPECT_FALSE(p.hasCustomOptions);

    ASSERT_TRUE(net.AddEdgeBetween(1, 2, palette));
    const EdgeRecord& arc = *net.FindEdge(1, 2);
    EXPECT_EQ(arc.weight, 1.0);
    EXPECT_EQ(arc.flow, 0.0);
    EXPECT_EQ(arc.name, "road");
    EXPECT_EQ(arc.edgeType, 5u);
    EXPECT_EQ(arc.width, 3);
    EXPECT_EQ(arc.lineStyle, 0u) << "wide lines are solid";
    EXPECT_EQ(arc.anchor, 8);
    EXPECT_EQ(arc.labelX, 50);
    EXPECT_EQ(arc.labelY, 0);
}

// Point 1's outline is at 100 + 10 = 110 and point 2's at 200 - 20 = 180, so the label sits at
// (110 + 180) / 2 = 145.
TEST(NetRecord, EdgeLabelSitsInTheMiddleOfTheVisiblePart) {
    NetRecord net = Row(2);
    net.Point(2).hasCustomOptions = true;
    net.Point(2).customOptions.radius = 20; // outlines at x = 110 and x = 180
    net.AddEdgeBetween(1, 2, Palette{});
    EXPECT_EQ(net.FindEdge(1, 2)->labelX, 145);
}

// Each add puts the new arc at the head of the list, and the undirected 4-1 edge also files a half
// under point 1. So point 1's list reads 4, 3, 2, the reverse of creation order. EdgeCount counts
// each undirected edge once.
TEST(NetRecord, NewArcsGoToTheHeadOfTheLists) {
    NetRecord net = Row(4);
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(1, 3, {});
    net.AddEdgeBetween(4, 1, {});
    EXPECT_EQ(Targets(net, 1), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(Targets(net, 4), (std::vector<int>{1}));
    EXPECT_EQ(net.EdgeCount(), 3);
    EXPECT_FALSE(net.AddEdgeBetween(2, 1, {})) << "exists as the twin";
}

// Zero, a negative number, a number above the point count and a loop (2, 2) are each refused by
// every edge call without effect. Edges(0) gives an empty list.
TEST(NetRecord, InvalidPointNumbersAreIgnored) {
    NetRecord net = Row(2);
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 3}, {2, 2}, {-1, 1}}) {
        EXPECT_FALSE(net.AddEdgeBetween(a, b, {}));
        EXPECT_FALSE(net.EdgeExists(a, b));
        EXPECT_EQ(net.FindEdge(a, b), nullptr);
        EXPECT_FALSE(net.DeleteEdgeBetween(a, b));
        EXPECT_FALSE(net.EdgeValue(EdgeValueKind::Weight, a, b).has_value());
    }
    EXPECT_FALSE(net.DeletePointNumber(3));
    EXPECT_TRUE(net.Edges(0).empty());
}

// Whatever order the edge was added in, FindEdge returns the half under the lower-numbered point.
// Each setter writes both halves, and names are cut to 20 characters.
TEST(NetRecord, UndirectedSettersWriteBothHalves) {
    NetRecord net = Row(2);
    net.AddEdgeBetween(2, 1, {});
    EXPECT_EQ(net.FindEdge(2, 1), &net.Edges(1)[0]) << "the lower point's half";

    EXPECT_TRUE(net.SetEdgeValue(EdgeValueKind::Flow, 2, 1, 4.5));
    EXPECT_TRUE(net.SetEdgeAttribute(EdgeAttribute::Colour, 1, 2, 0xABCDEF));
    EXPECT_TRUE(net.SetEdgeName(1, 2, "a name longer than twenty"));
    for (const EdgeRecord* half : {&net.Edges(1)[0], &net.Edges(2)[0]}) {
        EXPECT_EQ(half->flow, 4.5);
        EXPECT_EQ(half->colour, 0xABCDEFu);
        EXPECT_EQ(half->name, "a name longer than t");
    }
}

// Weights are clamped into 0..kMaxWeight. NaN is refused and leaves the old value in place.
TEST(NetRecord, WeightsStayWithinTheirRange) {
    NetRecord net = Row(2, NetType::DirNet);
    net.AddEdgeBetween(1, 2, {});
    net.SetEdgeValue(EdgeValueKind::Weight, 1, 2, -3);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 1, 2), 0.0);
    net.SetEdgeValue(EdgeValueKind::Weight, 1, 2, 1e300);
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 1, 2), kMaxWeight);
    EXPECT_FALSE(net.SetEdgeValue(EdgeValueKind::Weight, 1, 2, std::nan("")));
    EXPECT_EQ(*net.EdgeValue(EdgeValueKind::Weight, 1, 2), kMaxWeight);
}

// An undirected delete works from either end and removes both halves. A directed delete removes
// only 1->2 and leaves 2->1. A lattice refuses the delete and stays unmodified.
TEST(NetRecord, DeleteEdgeDependsOnTheType) {
    NetRecord undirected = Row(2);
    undirected.AddEdgeBetween(1, 2, {});
    EXPECT_TRUE(undirected.DeleteEdgeBetween(2, 1));
    EXPECT_EQ(undirected.EdgeCount(), 0);

    NetRecord directed = Row(2, NetType::DirNet);
    directed.AddEdgeBetween(1, 2, {});
    directed.AddEdgeBetween(2, 1, {});
    EXPECT_TRUE(directed.DeleteEdgeBetween(1, 2));
    EXPECT_EQ(Targets(directed, 2), (std::vector<int>{1}));

    NetRecord lattice = Row(2, NetType::Lattice);
    lattice.AddEdgeBetween(1, 2, {});
    lattice.modified = false;
    EXPECT_FALSE(lattice.DeleteEdgeBetween(1, 2));
    EXPECT_FALSE(lattice.modified);
}

// The last point fills the gap, so point 5 becomes point 2. Its arc 5->1 now reads 2->1 and 3->5
// reads 3->2, while 1->2 and 2->4 go with the deleted point.
TEST(NetRecord, DeletingPointTwoOfFiveMovesPointFiveIntoItsPlace) {
    NetRecord net = Row(5, NetType::DirNet);
    net.Point(5).name = "five";
    net.AddEdgeBetween(5, 1, {});
    net.AddEdgeBetween(3, 5, {});
    net.AddEdgeBetween(2, 4, {});
    net.AddEdgeBetween(1, 2, {});

    ASSERT_TRUE(net.DeletePointNumber(2));

    EXPECT_EQ(net.PointCount(), 4);
    EXPECT_EQ(net.Point(2).name, "five");
    EXPECT_EQ(Targets(net, 2), (std::vector<int>{1})) << "former point 5 keeps its arcs";
    EXPECT_EQ(Targets(net, 3), (std::vector<int>{2}));
    EXPECT_TRUE(net.Edges(1).empty()) << "arc to the deleted point is gone";
    EXPECT_EQ(net.EdgeCount(), 2);
}

// Swapping moves the records and rewrites the targets: 1->3 becomes 2->3 and 2->1 becomes 1->2.
TEST(NetRecord, SwapPointsRenamesTargets) {
    NetRecord net = Row(3, NetType::DirNet);
    net.Point(1).name = "one";
    net.AddEdgeBetween(1, 3, {});
    net.AddEdgeBetween(2, 1, {});
    ASSERT_TRUE(net.SwapPoints(1, 2));
    EXPECT_EQ(net.Point(2).name, "one");
    EXPECT_EQ(Targets(net, 2), (std::vector<int>{3}));
    EXPECT_EQ(Targets(net, 1), (std::vector<int>{2}));
}

// By these expectations, each entry gives the arcs leaving and then the arcs arriving, and an
// undirected edge counts in both. RetypeNet turns an undirNet into a dirNet (index 2 to 3) but
// leaves an Automata as it is.
TEST(NetRecord, DegreeTableAndRetype) {
    NetRecord net = Row(3);
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(1, 3, {});
    EXPECT_EQ(net.DegreeTable(), (std::vector<Degree>{{2, 2}, {1, 1}, {1, 1}}));

    NetRecord directed = Row(3);
    directed.RetypeNet();
    EXPECT_EQ(directed.TypeName(), "dirNet");
    EXPECT_EQ(directed.TypeIndex(), 3);
    directed.AddEdgeBetween(1, 2, {});
    directed.AddEdgeBetween(3, 2, {});
    EXPECT_EQ(directed.DegreeTable(), (std::vector<Degree>{{1, 0}, {0, 2}, {1, 0}}));

    NetRecord automata = Row(1, NetType::Automata);
    automata.RetypeNet();
    EXPECT_EQ(automata.TypeName(), "Automata");
}

// Once kMaxPoints points exist, AddPointAt returns 0 and adds nothing.
TEST(NetRecord, RefusesThe256thPoint) {
    NetRecord net = Row(kMaxPoints);
    EXPECT_EQ(net.AddPointAt(0, 0, {}), 0);
    EXPECT_EQ(net.PointCount(), kMaxPoints);
}

// Edges(2) reads 3, 1 because of head insertion, so index 1 is the twin of 1->2. The copy gets one
// new sub-network shared by its two halves and parented to the copy. Adding a point to it leaves
// the original's two points alone, and a move reparents it to the record moved into.
TEST(NetRecord, CopyIsDeepAndKeepsTwinsSharingTheirSubNetwork) {
    NetRecord net = Row(3);
    net.AddEdgeBetween(1, 2, {});
    net.AddEdgeBetween(2, 3, {});
    auto sub = std::make_shared<NetRecord>(Row(2));
    sub->SetParent(&net);
    net.EdgesForUpdate(1)[0].subNet = sub;
    net.EdgesForUpdate(2)[1].subNet = sub; // the twin 2 -> 1

    NetRecord copy;
    CopyNet(net, copy);

    const auto& copied = copy.FindEdge(1, 2)->subNet;
    ASSERT_TRUE(copied);
    EXPECT_NE(copied, sub);
    EXPECT_EQ(copy.Edges(2)[1].subNet, copied);
    EXPECT_EQ(copied->Parent(), &copy);
    EXPECT_EQ(Targets(copy, 2), Targets(net, 2));
    copied->AddPointAt(0, 0, {});
    EXPECT_EQ(sub->PointCount(), 2);

    // Moving keeps the sub-network's parent pointing at the new owner.
    NetRecord moved(std::move(copy));
    EXPECT_EQ(moved.FindEdge(1, 2)->subNet->Parent(), &moved);
}

// Once the local pointer is reset, only the two halves hold the sub-network, so deleting the edge
// releases its last owners.
TEST(NetRecord, DeletingAnEdgeFreesItsSubNetwork) {
    NetRecord net = Row(2);
    net.AddEdgeBetween(1, 2, {});
    auto sub = std::make_shared<NetRecord>();
    net.EdgesForUpdate(1)[0].subNet = sub;
    net.EdgesForUpdate(2)[0].subNet = sub;
    const std::weak_ptr<NetRecord> watch = sub;
    sub.reset();
    net.DeleteEdgeBetween(1, 2);
    EXPECT_TRUE(watch.expired());
}

// One case: the shapes of points 1..n in order, the arcs as point pairs, the network type and the
// expected answer.
struct PetriCase {
    const char* what;
    std::vector<std::uint16_t> shapes;
    std::vector<std::pair<int, int>> arcs;
    NetType type;
    bool petri;
};

// The cases treat shapes 2 and 3 as transitions and 0, 1, 4, 6 and 7 as places. A case is true
// when every arc joins a place and a transition in a directed network. Joining two of a kind, an
// undirected network, or no transition or no place gives false.
TEST(NetRecord, IsPetriNet) {
    const PetriCase cases[] = {
        {"place to transition to place", {0, 2, 1}, {{1, 2}, {2, 3}}, NetType::DirNet, true},
        {"undirected", {0, 2}, {{1, 2}}, NetType::UndirNet, false},
        {"no transition", {0, 1}, {{1, 2}}, NetType::DirNet, false},
        {"only transitions", {2, 3}, {}, NetType::DirNet, false},
        {"two places joined", {0, 2, 4}, {{1, 3}}, NetType::DirNet, false},
        {"two transitions joined", {0, 2, 3}, {{2, 3}}, NetType::DirNet, false},
        {"triangles on either side", {6, 2, 7}, {{1, 2}, {2, 3}, {3, 1}}, NetType::DirNet, true},
    };
    for (const auto& c : cases) {
        NetRecord net;
        net.SetType(c.type);
        for (const auto shape : c.shapes) {
            Palette palette;
            palette.pointShape = shape;
            net.AddPointAt(0, 0, palette);
        }
        for (const auto& [a, b] : c.arcs) net.AddEdgeBetween(a, b, {});
        EXPECT_EQ(net.IsPetriNet(), c.petri) << c.what;
    }
}

// Point 1 has radius 10, and (109, 41) still hits though it lies about 12.7 from the centre, so
// the hit area is not a circle of radius 10; an offset of exactly 10 on one axis misses. A radius
// of 0 acts as 2, also strictly: an offset of 1 hits and 2 misses. PointNear accepts an offset of
// 10 on both axes but not 11.
TEST(NetGeometry, HitPointAndPointNear) {
    NetRecord net = Row(2); // (100, 50) and (200, 50), radius 10
    net.Point(2).hasCustomOptions = true;
    net.Point(2).customOptions.radius = 0;
    EXPECT_EQ(HitPoint(net, 109, 41), 1);
    EXPECT_EQ(HitPoint(net, 110, 50), 0) << "strictly inside";
    EXPECT_EQ(HitPoint(net, 201, 51), 2) << "at least two pixels";
    EXPECT_EQ(HitPoint(net, 202, 50), 0);
    EXPECT_EQ(PointNear(net, 110, 60), 1);
    EXPECT_EQ(PointNear(net, 111, 50), 0);
}

// The cases fit numbers that step anticlockwise in eighths from above: 0 above, 2 left, 4 below, 7
// between right and above. An unknown point number gives 0.
TEST(NetGeometry, LabelDirectionFollowsTheMouse) {
    NetRecord net = Row(1); // centre (100, 50)
    EXPECT_EQ(LabelDirection(net, 1, 100, 30), 0u) << "above";
    EXPECT_EQ(LabelDirection(net, 1, 80, 50), 2u) << "left";
    EXPECT_EQ(LabelDirection(net, 1, 100, 70), 4u) << "below";
    EXPECT_EQ(LabelDirection(net, 1, 120, 30), 7u) << "upper right";
    EXPECT_EQ(LabelDirection(net, 2, 0, 0), 0u);
}

// The labels put points 1 and 3 in one component. Moving point 3's component so that point 3 lands
// at (0, 0) shifts it by (-300, -50), taking point 1 to x -200 and leaving point 2 where it was.
// Deleting that component removes points 1 and 3, and point 4 moves into slot 1 at x 400.
// Afterwards the four labels no longer match the two points, so a second call fails.
TEST(NetComponents, DeleteAndMoveByLabel) {
    NetRecord net = Row(4, NetType::DirNet);
    net.AddEdgeBetween(1, 3, {});
    const std::vector<int> labels = {1, 2, 1, 2};

    NetRecord moved = net;
    ASSERT_TRUE(MoveComponent(moved, labels, 3, 0, 0));
    EXPECT_EQ(moved.Point(1).x, -200);
    EXPECT_EQ(moved.Point(3).y, 0);
    EXPECT_EQ(moved.Point(2).x, 200);

    ASSERT_TRUE(DeleteComponent(net, labels, 1));
    EXPECT_EQ(net.PointCount(), 2);
    EXPECT_EQ(net.Point(1).x, 400);
    EXPECT_EQ(net.Point(2).x, 200);
    EXPECT_FALSE(DeleteComponent(net, labels, 1)) << "labels no longer fit";
}

} // namespace
} // namespace tovo::network
