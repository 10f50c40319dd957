#pragma once

#include "plotane/app/command_line.h"

namespace plotane::app {

// Starts the desktop program with the first of its drawing files open;
// gives the exit status.
int StartWindow(const OpenWindow& request);

} // namespace plotane::app
