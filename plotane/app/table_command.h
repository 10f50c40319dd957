#pragma once

#include "plotane/app/command_line.h"

#include <ostream>

namespace plotane::app {

// Prints the table of values on `out`, or the error on `err`; gives the exit
// status (0, or 2 for bad input).
int RunTableCommand(const TableRequest& request, std::ostream& out, std::ostream& err);

} // namespace plotane::app
