#include "plotane/app/window_start.h"

#include "plotane/app/qt_french_translation.h"
#include "plotane/ui/desktop.h"

#include <QApplication>

namespace plotane::app {

int StartWindow(const OpenWindow& request) {
    // Qt keeps references to these for the life of the application.
    static int argc = 1;
    static char name[] = "plotane";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    // Before the first window: Qt names the buttons of a dialog when it is made.
    const QtFrenchTranslation french;

    // The first file named opens at start; a file it cannot read is reported
    // by the window, which then starts a new drawing.
    return ui::LancerPlotane(request.files.empty() ? std::string() : request.files.front());
}

} // namespace plotane::app
