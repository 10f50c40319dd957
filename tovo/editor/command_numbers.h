#pragma once

// Command numbers carried by the tool-bar buttons and the alignment palette.

namespace tovo::editor {

enum class CommandNumber : int {
    AddPoint = 0,
    AddEdge = 1,
    DeletePoint = 2,
    DeleteEdge = 3,
    DeleteComponent = 4,
    DeleteAll = 5,
    MovePoint = 6,
    MoveComponent = 7,
    Retype = 8,
    IncrementXY = 9,
    IncrementX = 10,
    IncrementY = 11,
    DecrementXY = 12,
    DecrementX = 13,
    DecrementY = 14,
    FitToWindow = 15,
    ShowReport = 17,
    ClearReport = 18,
    Save = 19,
    RedrawWithOptions = 20,
    AlignLeft = 21,
    AlignRight = 22,
    AlignTop = 23,
    AlignBottom = 24,
    SpaceHorizontally = 25,
    SpaceVertically = 26,
    FillToRectangle = 27,
    FillToEllipse = 28,
};

/// The mouse-driven commands a window runs (the window's command flags).
enum class MouseCommand {
    None,
    AddPoint,
    AddEdge,
    DeletePoint,
    DeleteEdge,
    DeleteComponent,
    MovePoint,
    MoveComponent,
    Paste,
    /// A procedure picking its terminal points (source, sink, ...).
    SelectPoints,
};

} // namespace tovo::editor
