#pragma once

#include "platform/canvas/colour.h"

#include <numbers>

namespace plotane::frame {

// Program-wide drawing options: read by every drawing routine, filled from the
// preferences, never stored in a drawing file. Widths are in quarter millimetres.
struct OptionsTrace {
    double TaillePointsArretMm = 0.3; // 0, 0.3, 0.6 or 0.9; 0 draws no disc
    int EpaisseurLignesCote = 2;
    int EpaisseurTangentes = 1;
    int EpaisseurNormales = 1;
    int EpaisseurFleches = 1;
    int EpaisseurAxes = 1;
    int DiametrePoints = 10; // tenths of a millimetre
    platform::Colour CouleurFonctions = platform::colours::Black;
    platform::Colour CouleurCourbesParametrees = platform::colours::Black;
    platform::Colour CouleurDroites = platform::colours::Black;
    int EpaisseurFonctions = 1;
    int EpaisseurCourbesParametrees = 1;
    int EpaisseurDroites = 1;
    int StyleFonctions = 0;
    int StyleCourbesParametrees = 0;
    int StyleDroites = 0;
    double TMinDefaut = -std::numbers::pi;
    double TMaxDefaut = std::numbers::pi;
    int NbValeursT = 400;
};

} // namespace plotane::frame
