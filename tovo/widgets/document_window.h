#pragma once

// What the main frame's File menu asks of the active window, whichever kind
// of document it shows: a network, a Result or Report text, a Gantt chart.

namespace tovo::widgets {

class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;

    /// Writes the document to its own file (a window without one asks for a
    /// name); false when nothing was written.
    virtual bool Save() = 0;
    /// Asks for a file name, then writes; false when cancelled or failed.
    virtual bool SaveAsWithDialog() = 0;
    virtual void Print() = 0;
    /// Whether the window may close now; asks to save changes first.
    virtual bool MayClose() = 0;

protected:
    DocumentWindow() = default;
    DocumentWindow(const DocumentWindow&) = default;
    DocumentWindow& operator=(const DocumentWindow&) = default;
};

} // namespace tovo::widgets
