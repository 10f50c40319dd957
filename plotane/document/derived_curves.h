#pragma once

#include "platform/canvas/colour.h"

#include <string>

namespace plotane::document {

// The curve of the derivative of a function; Windows-1252 as typed.
struct Derivee {
    std::string Expression; // empty: not drawn
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 0; // index 0..2
    friend bool operator==(const Derivee&, const Derivee&) = default;
};

// The primitive of a function through the point (X, Y), as typed.
struct Primitive {
    std::string Expression; // empty: not drawn
    std::string X;
    std::string Y;
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 0;
    friend bool operator==(const Primitive&, const Primitive&) = default;
};

} // namespace plotane::document
