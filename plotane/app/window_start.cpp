#include "plotane/app/window_start.h"

#include "plotane/ui/desktop.h"

namespace plotane::app {

int StartWindow(const OpenWindow& request) {
    // The first file named opens at start; a file it cannot read is reported
    // by the window, which then starts a new drawing.
    return ui::LancerPlotane(request.files.empty() ? std::string() : request.files.front());
}

} // namespace plotane::app
