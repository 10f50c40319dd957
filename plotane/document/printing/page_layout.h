#pragma once

#include "plotane/document/dessin.h"

namespace plotane::document {

// The values the page setup dialog changes, so that Cancel can put them back.
struct MiseEnPage {
    bool Portrait = true;
    bool Cadre = true;
    platform::Colour CouleurCadre = platform::colours::Silver;
    platform::Colour CouleurFond = platform::colours::White;
    int LargeurMm = 180;
    int HauteurMm = 130;
    int MargeGaucheMm = 15;
    int MargeHauteMm = 15;
    bool CentrerHorizontalement = false;
    bool CentrerVerticalement = false;
    friend bool operator==(const MiseEnPage&, const MiseEnPage&) = default;
};

MiseEnPage LireMiseEnPage(const Dessin& dessin);
void AppliquerMiseEnPage(Dessin& dessin, const MiseEnPage& page);

inline constexpr int kTailleMinMm = 20;
inline constexpr int kTailleMaxMm = 300;
inline constexpr int kMargeHauteMaxMm = 200;

// What the printer's page allows, in millimetres (the limits of the dialog's
// spins) and as the dialog's labels show them.
struct LimitesPage {
    int largeurMaxMm = 0;
    int hauteurMaxMm = 0;
    int margeGaucheMinMm = 0;
    int margeGaucheMaxMm = 0;
    int margeHauteMinMm = 0;
    int margeHauteMaxMm = 0;
    std::string texteLargeurMax; // "( Largeur maximale : 18,0 cm )"
    std::string texteHauteurMax;
    std::string texteMargeGaucheMin; // "( Minimum : 0,5 cm )"
    std::string texteMargeHauteMin;
};

LimitesPage CalculerLimites(const frame::DrawingContext& context, const MiseEnPage& page);

// The margin that centres a drawing of `tailleMm` on the paper's width (or height).
int MargeCentree(int papierPx, int dpi, int tailleMm);

// Sets the centred margins from the drawing's size and the paper of the context.
void Centrer(MiseEnPage& page, const frame::DrawingContext& context);

} // namespace plotane::document
