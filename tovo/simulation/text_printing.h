#pragma once

// Prints lines of text, one printed line per line, in the given font, with
// page breaks where a page is full.

#include <QFont>
#include <QStringList>

class QPrinter;

namespace tovo::simulation {

/// False when the printer could not be started.
bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font);

} // namespace tovo::simulation
