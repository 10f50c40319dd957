#pragma once

namespace plotane::ui {

// The desktop program: welcome picture, main window and dialogs, then the
// message loop. Gives the exit status.
int LancerPlotane();

} // namespace plotane::ui
