#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/frame/options_trace.h"

#include <string>

namespace plotane::frame {

// Grid styles of the frame.
enum StyleGrilleCode {
    GrilleAucune = 0,
    GrilleCroix = 1,
    GrillePointillesFins = 2,
    GrillePointillesMoyens = 3,
    GrilleTirets = 4,
    GrillePetitsCarreaux = 5,
    GrillePapierMillimetre = 6,
};

enum FormatUnites { FormatNormal = 1, FormatTrigonometrique = 2 };

// The coordinate frame, laid out in millimetres on the page. Lengths on paper
// are whole millimetres unless the name says otherwise; texts are UTF-8.
struct Repere {
    bool Cadre = true;
    platform::Colour CouleurCadre = platform::colours::Silver;
    platform::Colour CouleurFond = platform::colours::White;
    int LargeurMm = 180;
    int HauteurMm = 130;
    int MargeGaucheMm = 15;
    int MargeHauteMm = 15;
    int DistanceAxeOxMm = 65; // from the x axis down from the top edge of the area
    int DistanceAxeOyMm = 90; // from the left edge to the y axis
    double OrigineAxeX = 0;   // world x of the y axis
    double OrigineAxeY = 0;   // world y of the x axis
    double UniteX = 1;
    double UniteY = 1;
    int FormatUnitesX = FormatNormal;
    int FormatUnitesY = FormatNormal;
    int LongueurUniteXMm = 10;
    int LongueurUniteYMm = 10;
    bool EchelleLogX = false;
    bool EchelleLogY = false;
    int LongueurModuleXMm = 50; // one decade on a logarithmic axis
    int LongueurModuleYMm = 50;
    bool AxesVisibles = true;
    bool AxeOxVisible = false;
    bool AxeOyVisible = false;
    std::string NomAxeOx = "x";
    std::string NomAxeOy = "y";
    bool GraduationsCompletes = true;
    bool AucuneGraduation = false;
    bool GraduationsSurGrille = true;
    int ChiffresSignificatifsX = 4;
    int ChiffresSignificatifsY = 4;
    int StyleGrille = GrillePointillesFins;
    int TaillePetitsCarreaux = 5;
    int LongueurTirets = 20; // tenths of a millimetre
    platform::Colour CouleurRepere = platform::colours::Black;
    platform::Colour CouleurGrille = platform::colours::Purple;
    platform::Font PoliceGraduations{.face = "Courier New", .size = 10};
    platform::Font PolicePoints{.face = "Arial", .size = 10, .bold = true};
    double DemiTraitMmX = 1.0;
    double DemiTraitMmY = 1.0;
    int Zoom = 100; // percent, screen only

    friend bool operator==(const Repere&, const Repere&) = default;
};

platform::Font DefaultPoliceTextes();

// Back to the default frame; the point-label font is kept. Also resets the text
// font and the drawing options that belong with a new frame.
void ResetRepere(Repere& repere, OptionsTrace& options, platform::Font& policeTextes);

} // namespace plotane::frame
