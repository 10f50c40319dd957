#pragma once

#include "plotane/app/command_line.h"

#include <ostream>

namespace plotane::app {

// Starts the desktop program with its drawing files; gives the exit status.
int StartWindow(const OpenWindow& request, std::ostream& err);

} // namespace plotane::app
