#include "plotane/app/window_start.h"

#include "plotane/app/exit_codes.h"
#include "plotane/ui/desktop.h"

namespace plotane::app {

int StartWindow(const OpenWindow& request, std::ostream& err) {
    // Refused before any window exists, so the message reaches a terminal
    // and no display is needed to see it.
    if (!request.files.empty()) {
        err << "Le fichier de dessin « " << request.files.front()
            << " » ne peut pas être ouvert : cette version de plotane ne sait pas encore lire "
               "les fichiers de dessin. Lancez plotane sans argument pour commencer un nouveau "
               "dessin.\n";
        return ExitBadInput;
    }
    return ui::LancerPlotane();
}

} // namespace plotane::app
