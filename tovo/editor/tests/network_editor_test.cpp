/*
 * Checks NetworkEditor, which turns mouse presses, moves, releases and double clicks into edits of
 * the shown network. The fixture supplies a SharedState, which holds the options and the graph
 * clipboard, and FakeDialogs, which records beeps, warnings and questions and gives a preset
 * answer. A command starts through Execute or StartCommand, and each click then moves its prompt
 * forward until the edit is applied or refused. A refusal beeps or warns and leaves the network as
 * it was. The tests also cover the single undo snapshot, the lock while a procedure runs,
 * sub-networks opened by decomposing an edge, selection, label dragging and point picking for
 * procedures.
 */
#include "tovo/editor/network_editor.h"

#include "tovo/editor/editor_texts.h"
#include "tovo/network/graph_clipboard.h"
#include "tovo/testing/fake_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovo::editor {
namespace {

using network::NetRecord;

class NetworkEditorTest : public ::testing::Test {
protected:
    // A press and a release at the same place with no move between them, so no drag or rubber band
    // begins.
    void Click(int x, int y, bool shift = false) {
        editor.MousePress({x, y}, shift);
        editor.MouseRelease({x, y});
    }
    /// Points at (100,100), (300,100), (100,300) joined 1-2.
    void MakeTriangle(network::NetType type = network::NetType::UndirNet) {
        NetRecord net;
        net.SetType(type);
        net.AddPointAt(100, 100, {});
        net.AddPointAt(300, 100, {});
        net.AddPointAt(100, 300, {});
        net.AddEdgeBetween(1, 2, {});
        editor.SetNetwork(net);
    }

    // These are declared before editor, and members are built in declaration order, so both exist
    // when editor's constructor receives them.
    SharedState shared;
    test_support::FakeDialogs dialogs;
    NetworkEditor editor{shared, dialogs};
};

TEST_F(NetworkEditorTest, AddPointPlacesPointsAndBeepsNearAnExistingOne) {
    editor.Execute(CommandNumber::AddPoint, 800, 600);
    EXPECT_EQ(editor.Prompt(), texts::kAddPoint);
    Click(50, 60);
    Click(55, 65); // within 10 pixels
    Click(200, 60);
    ASSERT_EQ(editor.Shown().PointCount(), 2);
    EXPECT_EQ(editor.Shown().Point(2).x, 200);
    // The second click lands within 10 pixels of point 1, so it beeps instead of adding a point.
    // The result is two points and one beep.
    EXPECT_EQ(dialogs.beeps, 1);
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(editor.Command(), MouseCommand::AddPoint); // stays active
}

TEST_F(NetworkEditorTest, AddEdgeWalksThroughItsPromptsAndRefusesLoopsAndDuplicates) {
    MakeTriangle();
    editor.Execute(CommandNumber::AddEdge, 800, 600);
    EXPECT_EQ(editor.Prompt(), "Add Edge: Select first point of the Edge");
    Click(100, 100);
    EXPECT_EQ(editor.Prompt(), "Add Edge: Has been selected point 1. Select second point");
    // A loop is refused but point 1 stays chosen, so the prompt asks only for another second
    // point.
    Click(100, 100); // the same point
    EXPECT_EQ(editor.Prompt(), "Add Edge: Select another second point for point 1.");
    Click(300, 100); // already joined
    EXPECT_EQ(editor.Prompt(), "Add Edge: Select another second point for point 1.");
    EXPECT_EQ(editor.Shown().EdgeCount(), 1);
    Click(100, 300);
    EXPECT_EQ(editor.Shown().EdgeCount(), 2);
    // In an undirected network the new edge 1-3 is also found as (3,1).
    EXPECT_TRUE(editor.Shown().EdgeExists(3, 1));
    EXPECT_EQ(editor.Prompt(), "Add Edge: Select first point of the Edge");
}

TEST_F(NetworkEditorTest, EditConfirmationAsksTheQuestionAndNoChangesNothing) {
    MakeTriangle();
    shared.options.editConfirmation = true;
    // With answer false, every question the fake dialogs ask is answered No.
    dialogs.answer = false;
    editor.StartCommand(MouseCommand::AddEdge);
    Click(300, 100);
    Click(100, 300);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Do you wish to Add  Edge\r\nfrom 2 to 3?");
    EXPECT_EQ(editor.Shown().EdgeCount(), 1);
    // After a No, the command goes back to its first prompt instead of ending.
    EXPECT_EQ(editor.Prompt(), "Add Edge: Select first point of the Edge");
}

TEST_F(NetworkEditorTest, DeletingTheLastEdgeEndsDeleteEdge) {
    MakeTriangle();
    editor.StartCommand(MouseCommand::DeleteEdge);
    Click(100, 100);
    Click(100, 300); // no such edge
    EXPECT_EQ(editor.Prompt(), "Delete Edge: Select second Edge point for point 1.");
    Click(300, 100);
    // Once the only edge is gone there is nothing left to delete, so the command ends itself and
    // the prompt returns to ready.
    EXPECT_EQ(editor.Shown().EdgeCount(), 0);
    EXPECT_EQ(editor.Command(), MouseCommand::None);
    EXPECT_EQ(editor.Prompt(), texts::kReady);
}

TEST_F(NetworkEditorTest, DeletingAllPointsEndsDeletePoint) {
    MakeTriangle();
    editor.StartCommand(MouseCommand::DeletePoint);
    Click(100, 100); // point 3 now becomes point 1
    EXPECT_EQ(editor.Shown().Point(1).y, 300);
    Click(100, 300);
    // The command stays active while any point remains.
    EXPECT_EQ(editor.Command(), MouseCommand::DeletePoint);
    Click(300, 100);
    EXPECT_EQ(editor.Shown().PointCount(), 0);
    EXPECT_EQ(editor.Command(), MouseCommand::None);
}

TEST_F(NetworkEditorTest, ARunningProcedureRefusesEditing) {
    MakeTriangle();
    editor.SetProcedureRunning(true);
    EXPECT_FALSE(editor.StartCommand(MouseCommand::AddPoint));
    editor.Execute(CommandNumber::DeleteAll, 800, 600);
    editor.MoveGraph(1, 0);
    // Each of the three refused operations warns once, and none of them changes the network.
    ASSERT_EQ(dialogs.warnings.size(), 3u);
    for (const auto& w : dialogs.warnings)
        EXPECT_EQ(w, "Procedure in Progress!\r\nFirst terminate procedure!");
    EXPECT_EQ(editor.Shown().PointCount(), 3);
    EXPECT_EQ(editor.Shown().Point(1).x, 100);
}

TEST_F(NetworkEditorTest, EveryEditAndUndoFirstEndsTheSimulation) {
    MakeTriangle();
    int ended = 0;
    // The hook runs before each edit and before each undo, as the counts 1 and then 2 show.
    editor.SetEndSimulationHook([&] { ++ended; });
    // One step of MoveGraph moves point 1 from x 100 to x 110.
    editor.MoveGraph(1, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(editor.Shown().Point(1).x, 110);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(editor.Shown().Point(1).x, 100);
    EXPECT_FALSE(editor.Undo()); // one snapshot only
}

TEST_F(NetworkEditorTest, UndoRestoresADeletedPointWithItsEdges) {
    MakeTriangle();
    editor.StartCommand(MouseCommand::DeletePoint);
    Click(300, 100);
    ASSERT_EQ(editor.Shown().PointCount(), 2);
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Shown().PointCount(), 3);
    EXPECT_TRUE(editor.Shown().EdgeExists(1, 2));
}

TEST_F(NetworkEditorTest, AFullNetworkRefusesAnotherPointAndAPasteWithAMessage) {
    NetRecord full;
    // The points lie on a 20-pixel grid, 50 to a row, so no two fall within the 10-pixel closeness
    // check.
    for (int k = 0; k < network::kMaxPoints; ++k) full.AddPointAt(20 * (k % 50), 20 * (k / 50), {});
    editor.SetNetwork(full);
    editor.StartCommand(MouseCommand::AddPoint);
    // The click is far from every point, so the refusal can only come from the point limit.
    Click(5000, 5000);
    EXPECT_EQ(editor.Shown().PointCount(), network::kMaxPoints);
    ASSERT_EQ(dialogs.warnings.size(), 1u);
    EXPECT_EQ(dialogs.warnings[0], network::kTooManyPointsMessage);

    // A single clipboard point is enough, because the network is already full.
    shared.graphClipboard.AddPointAt(0, 0, {});
    editor.StartCommand(MouseCommand::Paste);
    Click(6000, 6000);
    EXPECT_EQ(editor.Shown().PointCount(), network::kMaxPoints);
    ASSERT_EQ(dialogs.warnings.size(), 2u);
    EXPECT_EQ(dialogs.warnings[1], network::kPasteTooManyPointsMessage);
}

TEST_F(NetworkEditorTest, CopyAndPasteTheSelectionThroughTheGraphClipboard) {
    MakeTriangle();
    editor.MousePress({90, 90}, false); // rubber band around points 1 and 2
    editor.MouseMove({310, 110}, true);
    EXPECT_EQ(editor.Prompt(), texts::kSelectRegion);
    editor.MouseRelease({310, 110});
    EXPECT_TRUE(editor.SelectionActive());
    editor.CopyToGraphClipboard();
    ASSERT_EQ(shared.graphClipboard.PointCount(), 2);
    // A filled graph clipboard enables Paste.
    EXPECT_TRUE(editor.Enabled().paste);
    editor.StartCommand(MouseCommand::Paste);
    // The first copied point lands on the click and the offsets between points are kept. Point 2
    // was 200 pixels to the right, so it lands at x 700, and the copied edge joins the new points
    // 4 and 5.
    Click(500, 400);
    ASSERT_EQ(editor.Shown().PointCount(), 5);
    EXPECT_EQ(editor.Shown().Point(4).x, 500);
    EXPECT_EQ(editor.Shown().Point(5).x, 700);
    EXPECT_TRUE(editor.Shown().EdgeExists(4, 5));
}

TEST_F(NetworkEditorTest, MovePointDragsAndKeepsTheReleasedCoordinates) {
    MakeTriangle();
    editor.StartCommand(MouseCommand::MovePoint);
    editor.MousePress({300, 100}, false);
    EXPECT_EQ(editor.Prompt(), "Move Point: Drag point 2 to another position.");
    editor.MouseMove({350, 150}, true);
    editor.MouseRelease({-20, 2500}); // outside the surface
    // Released coordinates are not clamped to the surface.
    EXPECT_EQ(editor.Shown().Point(2).x, -20);
    EXPECT_EQ(editor.Shown().Point(2).y, 2500);
    EXPECT_EQ(editor.Prompt(), "Move Point: Select Point ");
}

TEST_F(NetworkEditorTest, DecomposingAnEdgeShowsItsSubNetworkWhoseEndsCannotBeDeleted) {
    MakeTriangle();
    // The top level's name begins the path that LevelName shows.
    editor.TopLevel().name = "city";
    // Edge labels are turned on so the double click lands on a drawn label.
    editor.ToggleView(ViewItem::EdgeLabels);
    const auto* arc = editor.Shown().FindEdge(1, 2);
    const Position label{arc->labelX, arc->labelY};
    // With false, the double click only reports what lies under it. The call with true asks to
    // decompose the edge and then opens its sub-network.
    EXPECT_EQ(editor.DoubleClick(label, false).kind, DoubleClickTarget::Kind::Edge);
    editor.DoubleClick(label, true);
    EXPECT_EQ(dialogs.questions.back(), "Do you wish to Decompose this edge?");
    ASSERT_FALSE(editor.AtTopLevel());
    EXPECT_EQ(editor.LevelName(), "city -> Edge(1,2)");
    // The sub-network starts with the edge's two end points.
    EXPECT_EQ(editor.Shown().PointCount(), 2);
    EXPECT_FALSE(editor.Enabled().retype);
    editor.StartCommand(MouseCommand::DeletePoint);
    // The end points of a decomposed edge cannot be deleted, so the click beeps and both points
    // stay.
    Click(100, 100);
    EXPECT_EQ(editor.Shown().PointCount(), 2);
    EXPECT_EQ(dialogs.beeps, 1);
    editor.StartCommand(MouseCommand::AddPoint);
    Click(200, 200);
    // Going up stores the three-point sub-network in the edge and marks the top level as modified.
    editor.UpOneLevel();
    ASSERT_TRUE(editor.AtTopLevel());
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.Shown().FindEdge(1, 2)->subNet);
    EXPECT_EQ(editor.Shown().FindEdge(1, 2)->subNet->PointCount(), 3);
}

TEST_F(NetworkEditorTest, DoubleClickOnEmptySurfaceClearsTheSelectionAndOpensNothing) {
    MakeTriangle();
    Click(100, 100, true);
    EXPECT_TRUE(editor.SelectionActive());
    // Double-clicking an empty place returns Nothing and also drops the shift-click selection.
    EXPECT_EQ(editor.DoubleClick({600, 600}, false).kind, DoubleClickTarget::Kind::Nothing);
    EXPECT_FALSE(editor.SelectionActive());
}

TEST_F(NetworkEditorTest, PopUpHintListsTheLinesThatAreNotDrawn) {
    MakeTriangle();
    editor.Shown().Point(1).name = "Paris";
    editor.Shown().Point(1).mark = 2.5;
    EXPECT_EQ(editor.HintAt({100, 100}), ""); // pop-up info is off
    shared.options.popUpInfo = true;
    shared.options.popUpPoint = {true, true, true, true, true};
    // The number is drawn (default options), so its line is left out.
    EXPECT_EQ(editor.HintAt({100, 100}),
              "Name = Paris\n (100,100)\nWeight = 2.50\nTokens/Reserve = 1");
    editor.ToggleView(ViewItem::PointName);
    // Once the name is drawn, its line leaves the hint as well.
    EXPECT_EQ(editor.HintAt({100, 100}), " (100,100)\nWeight = 2.50\nTokens/Reserve = 1");
}

TEST_F(NetworkEditorTest, RetypeOnlyWithoutEdges) {
    MakeTriangle();
    // Retype is refused while the network has an edge, so the type stays undirNet.
    editor.Execute(CommandNumber::Retype, 800, 600);
    EXPECT_EQ(editor.Shown().TypeName(), "undirNet");
    editor.StartCommand(MouseCommand::DeleteEdge);
    Click(100, 100);
    Click(300, 100);
    // With the only edge deleted, retype switches the type to dirNet.
    editor.Execute(CommandNumber::Retype, 800, 600);
    EXPECT_EQ(editor.Shown().TypeName(), "dirNet");
}

TEST_F(NetworkEditorTest, DeleteAllAsksAndKeepsNoPoint) {
    MakeTriangle();
    editor.TopLevel().name = "city";
    editor.Execute(CommandNumber::DeleteAll, 800, 600);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], "Are You sure? Do you wish to Delete \r\nNetWork   city ?");
    EXPECT_EQ(editor.Shown().PointCount(), 0);
}

TEST_F(NetworkEditorTest, DraggingALabelMovesItToTheNearestDirection) {
    MakeTriangle();
    editor.ToggleView(ViewItem::PointName);
    // A label box 20 pixels wide above point 1 (direction 0).
    editor.SetLabelBoxFunction([](const NetRecord& net, int k) -> std::optional<platform::Rect> {
        const auto& p = net.Point(k);
        if (p.labelPosition != 0) return std::nullopt;
        return platform::Rect{p.x - 10, p.y - 25, p.x + 10, p.y - 12};
    });
    // The press at (100,80) falls inside the box (90..110, 75..88), so it starts a label drag
    // instead of a point command.
    editor.MousePress({100, 80}, false);
    EXPECT_TRUE(editor.Dragging());
    editor.MouseMove({130, 100}, true); // to the right of point 1
    editor.MouseRelease({130, 100});
    // Releasing to the right of point 1 picks direction 6, the same right-hand position that
    // PointLabelBox uses. The move counts as an edit, so it can be undone.
    EXPECT_EQ(editor.Shown().Point(1).labelPosition, 6u);
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Shown().Point(1).labelPosition, 0u);
}

TEST_F(NetworkEditorTest, SelectedPointsMoveTogetherAndFillTheBandAsAnEllipse) {
    MakeTriangle();
    for (const auto& at : {Position{100, 100}, Position{300, 100}, Position{100, 300}})
        Click(at.x, at.y, true);
    ASSERT_TRUE(editor.SelectionActive());
    editor.MousePress({300, 100}, false); // on a selected point: group drag
    editor.MouseMove({310, 120}, true);
    editor.MouseRelease({310, 120});
    // Every selected point moves by the drag offset (10,20): point 1 to x 110, point 3 to y 320,
    // point 2 to x 310.
    EXPECT_EQ(editor.Shown().Point(1).x, 110);
    EXPECT_EQ(editor.Shown().Point(3).y, 320);
    EXPECT_EQ(editor.Shown().Point(2).x, 310);

    // The band from (0,0) to (400,400) covers all three points after the move.
    editor.MousePress({0, 0}, false); // a rubber band around all three
    editor.MouseMove({400, 400}, true);
    editor.MouseRelease({400, 400});
    editor.Execute(CommandNumber::FillToEllipse, 800, 600);
    // Slots of a circle of radius 200 about (200, 200): at 120, 240 and 360 degrees.
    std::vector<std::pair<int, int>> places;
    for (const auto& p : editor.Shown().Points()) places.emplace_back(p.x, p.y);
    std::sort(places.begin(), places.end());
    // Worked: 200 ± 200·sin 60° rounds to 373 and 27, and 200 + 200·cos 60° gives y 300. The top
    // slot is (200, 200 − 200).
    const std::vector<std::pair<int, int>> expected{{27, 300}, {200, 0}, {373, 300}};
    EXPECT_EQ(places, expected);
    // Filling to an ellipse also clears the selection.
    EXPECT_FALSE(editor.SelectionActive());
}

TEST_F(NetworkEditorTest, AShiftClickTogglesOnePointsSelection) {
    MakeTriangle();
    Click(300, 100, true);
    EXPECT_TRUE(editor.Shown().Point(2).selected);
    Click(300, 100, true);
    EXPECT_FALSE(editor.Shown().Point(2).selected);
    // With no point selected, the selection is no longer active.
    EXPECT_FALSE(editor.SelectionActive());
}

TEST_F(NetworkEditorTest, ComponentsMoveAndDeleteAsAWhole) {
    MakeTriangle(); // 1-2 joined, 3 alone
    shared.options.editConfirmation = true;
    // With editConfirmation on, choosing the component asks first, and the fake answers yes here.
    editor.StartCommand(MouseCommand::MoveComponent);
    Click(300, 100);
    EXPECT_EQ(dialogs.questions.back(), "Do you wish to Move  Component With Point 2?");
    EXPECT_EQ(editor.Prompt(), "Move Component: Select new position for point 2");
    Click(350, 150);
    EXPECT_EQ(editor.Shown().Point(2).x, 350);
    // The whole component moves by the click offset (50,50). Point 1 goes from x 100 to x 150, and
    // the unconnected point 3 stays where it was.
    EXPECT_EQ(editor.Shown().Point(1).x, 150); // moved with it
    EXPECT_EQ(editor.Shown().Point(3).x, 100); // another component
    EXPECT_EQ(editor.Prompt(), "Move Component: Select Point ");

    editor.StartCommand(MouseCommand::DeleteComponent);
    // Point 1 now sits at (150,150). Deleting its component removes points 1 and 2, and point 3 is
    // renumbered as point 1.
    Click(150, 150);
    EXPECT_EQ(dialogs.questions.back(), "Do you wish to Delete  Component With Point 1?");
    ASSERT_EQ(editor.Shown().PointCount(), 1);
    EXPECT_EQ(editor.Shown().Point(1).y, 300);
}

TEST_F(NetworkEditorTest, AProcedurePicksItsTerminalPointsThroughTheWindow) {
    MakeTriangle();
    std::vector<int> picked;
    // The callback receives each picked point number and returns the next prompt. An empty string
    // ends the selection and the mouse command.
    ASSERT_TRUE(editor.StartPointSelection("Select the source point", [&](int k) {
        picked.push_back(k);
        return picked.size() < 2 ? std::string("Select the sink point") : std::string();
    }));
    EXPECT_EQ(editor.Prompt(), "Select the source point");
    Click(600, 600); // nothing there
    EXPECT_EQ(dialogs.beeps, 1);
    Click(100, 300);
    EXPECT_EQ(editor.Prompt(), "Select the sink point");
    Click(300, 100);
    // Points arrive in click order, 3 and then 2.
    EXPECT_EQ(picked, (std::vector<int>{3, 2}));
    EXPECT_EQ(editor.Command(), MouseCommand::None);
}

TEST_F(NetworkEditorTest, ARefusedOperationKeepsTheEarlierUndo) {
    MakeTriangle();
    editor.MoveGraph(1, 0);
    editor.Execute(CommandNumber::AlignLeft, 800, 600); // nothing selected: refused
    EXPECT_EQ(dialogs.beeps, 1);
    // The refused align keeps the snapshot taken by MoveGraph, so undo still brings x back to 100.
    ASSERT_TRUE(editor.Undo());
    EXPECT_EQ(editor.Shown().Point(1).x, 100);
}

} // namespace
} // namespace tovo::editor
