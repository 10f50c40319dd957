#include "plotane/app/window_start.h"

#include "plotane/app/exit_codes.h"

namespace plotane::app {

int StartWindow(const OpenWindow&, std::ostream& err) {
    err << "L'interface graphique n'est pas disponible dans cette version de plotane ; "
           "plotane --help donne les options en ligne de commande.\n";
    return ExitInternalFailure;
}

} // namespace plotane::app
