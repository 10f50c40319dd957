#pragma once

#include <string>

namespace plotane::ui {

// The desktop program in the running QApplication: welcome picture, main
// window and dialogs, then the message loop, opening `fichier` at start when
// it is not empty (UTF-8). Gives the exit status.
int LancerPlotane(const std::string& fichier = {});

} // namespace plotane::ui
