#pragma once

#include "platform/canvas/colour.h"

#include <array>
#include <string>

namespace plotane::document {

inline constexpr int kNombreDroites = 10;

enum TypeDroite { DroiteHorizontale = 0, DroiteOblique = 1, DroiteVerticale = 2 };

// One of the lines D1 ... D10 given by a reduced equation: y = a, y = ax + b
// or x = a. The coefficients are those computed when the equation was read.
struct TDroites {
    std::string Equation; // Windows-1252 as typed; empty: a free slot
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 1; // quarter millimetres, 1..3
    int Style = 0;     // curve style 0..4
    int TypeDroite = DroiteOblique;
    double CoefA = 1;
    double CoefB = 1;
    bool Visible = false;

    friend bool operator==(const TDroites&, const TDroites&) = default;
};

using Droites = std::array<TDroites, kNombreDroites>;

} // namespace plotane::document
