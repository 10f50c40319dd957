/*
 * Resets a frame to its defaults, together with the text font and the parameter options that go
 * with a new frame.
 */
#include "plotane/frame/repere.h"

namespace plotane::frame {

platform::Font DefaultPoliceTextes() {
    return {.face = "Times New Roman", .size = 12, .italic = true};
}

void ResetRepere(Repere& repere, OptionsTrace& options, platform::Font& policeTextes) {
    const platform::Font policePoints = repere.PolicePoints;
    repere = Repere{};
    repere.PolicePoints = policePoints;
    policeTextes = DefaultPoliceTextes();

    // Only these option fields are reset; colours, widths and styles keep their current values.
    const OptionsTrace defaults;
    options.TaillePointsArretMm = defaults.TaillePointsArretMm;
    options.DiametrePoints = defaults.DiametrePoints;
    options.TMinDefaut = defaults.TMinDefaut;
    options.TMaxDefaut = defaults.TMaxDefaut;
    options.NbValeursT = defaults.NbValeursT;
}

} // namespace plotane::frame
