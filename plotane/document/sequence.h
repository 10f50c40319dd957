#pragma once

#include "platform/canvas/colour.h"

#include <string>

namespace plotane::document {

// The numerical sequence u(n) = f(n) or u(n) = f(u(n-1)); its terms are
// recomputed from these settings. Texts are Windows-1252 as typed.
struct Suite {
    std::string Fonction; // f in x; empty: no sequence
    bool Recurrente = false;
    bool AfficherPointsSur2Axes = false;
    std::string Nom = "u";
    int IndiceDepart = 0; // 0..100
    std::string PremierTerme;
    int EpaisseurCourbe = 0; // index 0..2, curve of f
    platform::Colour CouleurCourbe = platform::colours::Black;
    int StyleCourbe = 0;
    bool DessinerCourbe = true;
    int EpaisseurSuite = 0; // index 0..2, construction lines
    int Vitesse = 5;        // 1..10
    platform::Colour CouleurSuite = platform::colours::Black;
    int StyleSuite = 0; // line style 0..4, 4 "Aucun trait"
    int Marque = 0;     // mark of the terms 0..6
    bool DessinerSuite = true;
    bool AfficherTermes = false;
    friend bool operator==(const Suite&, const Suite&) = default;
};

} // namespace plotane::document
