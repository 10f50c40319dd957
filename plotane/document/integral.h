#pragma once

#include "platform/canvas/colour.h"

#include <string>

namespace plotane::document {

enum TypeIntegrale { PasDIntegrale = 0, IntegraleSousCourbe = 1, IntegraleEntreCourbes = 2 };

// The integral shown on the drawing; its value is recomputed. Texts are
// Windows-1252 as typed.
struct Integrale {
    int Type = PasDIntegrale;
    std::string BorneA;
    std::string BorneB;
    std::string F;
    std::string G;
    platform::Colour Couleur = 12320699;
    int Style = 0; // brush 0..7
    bool AfficherResultat = true;
    friend bool operator==(const Integrale&, const Integrale&) = default;
};

// The rectangle methods: drawn while the function is set, not saved.
struct MethodeRectangles {
    std::string Fonction;
    std::string A;
    std::string B;
    int NbSegments = 10;
    int Methode = 0; // rectangles bounding, midpoint rectangles, trapezoids
    platform::Colour Couleur = 16744448;
    bool AfficherEncadrement = true;
    friend bool operator==(const MethodeRectangles&, const MethodeRectangles&) = default;
};

} // namespace plotane::document
