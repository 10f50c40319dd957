#pragma once

#include "plotane/app/command_line.h"

#include <ostream>

namespace plotane::app {

// Each gives the exit status: 0, or 2 with a French message on `err` when a
// file cannot be read or written; no output file is left behind then.
int RunResaveCommand(const ResaveRequest& request, std::ostream& err);
int RunExportCommand(const ExportRequest& request, std::ostream& err);

} // namespace plotane::app
