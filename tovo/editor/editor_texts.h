/*
 * Holds the network editor's status prompts and confirmation questions as compile-time string
 * views, plus small builders that splice point numbers or a network name into a sentence. The
 * views point at string literals, so they stay valid for the whole program. The builders return
 * new std::string values. Line breaks inside the texts are written as "\r\n".
 */
#pragma once

// The prompts and questions of the network editor, word for word.

#include <string>
#include <string_view>

namespace tovo::editor::texts {

inline constexpr std::string_view kProcedureInProgress =
    "Procedure in Progress!\r\nFirst terminate procedure!";
inline constexpr std::string_view kReady = "Ready";
inline constexpr std::string_view kAddPoint = "Add Point: Select Position for the point and Click";
inline constexpr std::string_view kAddEdge = "Add Edge: Select first point of the Edge";
inline constexpr std::string_view kDeletePoint = "Delete Point: Select Point  to Delete";
inline constexpr std::string_view kDeleteEdge = "Delete Edge: Select first Edge point";
inline constexpr std::string_view kDeleteComponent = "Delete Component: Select Component Point";
inline constexpr std::string_view kMovePoint = "Move Point: Select Point ";
inline constexpr std::string_view kMoveComponent = "Move Component: Select Point ";
inline constexpr std::string_view kPaste = "Select Position for the Clipboard Graph";
inline constexpr std::string_view kSelectRegion = "Select Region";
inline constexpr std::string_view kSaveFileNow = "Save File Now";
// The doubled space before "Point" belongs to the text, as do the doubled and trailing spaces in
// the other prompts; the wording is kept character for character.
inline constexpr std::string_view kAddPointQuestion = "Do you wish to Add  Point ?";
inline constexpr std::string_view kDecomposeQuestion = "Do you wish to Decompose this edge?";
inline constexpr std::string_view kOutOfMemory = "Out of Memory.";

// std::to_string formats the number in decimal, keeping a minus sign for negatives; for example,
// N(12) gives "12".
inline std::string N(int k) {
    return std::to_string(k);
}

// For example, AddEdgeSecond(3) gives "Add Edge: Has been selected point 3. Select second point".
inline std::string AddEdgeSecond(int a) {
    return "Add Edge: Has been selected point " + N(a) + ". Select second point";
}
inline std::string AddEdgeAnother(int a) {
    return "Add Edge: Select another second point for point " + N(a) + ".";
}
// The question breaks after "Edge", so AddEdgeQuestion(2, 5) shows "Do you wish to Add  Edge" with
// "from 2 to 5?" on the next line.
inline std::string AddEdgeQuestion(int a, int b) {
    return "Do you wish to Add  Edge\r\nfrom " + N(a) + " to " + N(b) + "?";
}
inline std::string DeleteEdgeSecond(int a) {
    return "Delete Edge: Has been selected point " + N(a) + ". Select second point";
}
inline std::string DeleteEdgeAnother(int a) {
    return "Delete Edge: Select second Edge point for point " + N(a) + ".";
}
inline std::string DeleteEdgeQuestion(int a, int b) {
    return "Do you wish to Delete  Edge\r\nfrom " + N(a) + " to " + N(b) + "?";
}
inline std::string DeletePointQuestion(int k) {
    return "Do you wish to Delete  Point " + N(k) + "?";
}
inline std::string DeleteComponentQuestion(int k) {
    return "Do you wish to Delete  Component With Point " + N(k) + "?";
}
inline std::string MoveComponentQuestion(int k) {
    return "Do you wish to Move  Component With Point " + N(k) + "?";
}
inline std::string MoveComponentTarget(int k) {
    return "Move Component: Select new position for point " + N(k);
}
inline std::string MovePointDrag(int k) {
    return "Move Point: Drag point " + N(k) + " to another position.";
}
// The name is first turned into a std::string because there is no operator+ between a string
// literal and a string_view.
inline std::string DeleteAllQuestion(std::string_view name) {
    return "Are You sure? Do you wish to Delete \r\nNetWork   " + std::string(name) + " ?";
}
inline std::string SaveQuestion(std::string_view name) {
    // The name and "?" come first, and "Network has been changed!" follows on a second line.
    return "Do you wish to Save " + std::string(name) + "?" + "\r\n" + "Network has been changed!";
}
// "NetWork" and three spaces come before the file name; an empty name leaves only that prefix.
inline std::string WindowCaption(std::string_view fileName) {
    return "NetWork   " + std::string(fileName);
}

} // namespace tovo::editor::texts
