#pragma once

#include "plotane/app/command_line.h"

#include <ostream>

namespace plotane::app {

// `plotane --print IN OUT.pdf`: the drawing printed on one A4 page at true
// scale into a PDF file, through the same printing as the window's.
// The exit status: 0, or 2 with a French message on `err` when the drawing
// cannot be read or the PDF cannot be written; a PDF already there is kept
// whole when printing fails.
int RunPrintCommand(const PrintRequest& request, std::ostream& err);

} // namespace plotane::app
