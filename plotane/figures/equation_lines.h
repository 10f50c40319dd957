#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/frame/options_trace.h"

#include <array>
#include <string>
#include <string_view>

namespace plotane::figures {

inline constexpr int kNombreDroites = 10;

enum TypeDroite { DroiteHorizontale = 0, DroiteOblique = 1, DroiteVerticale = 2 };

// One of the ten lines D1 ... D10 given by a reduced equation.
struct TDroites {
    std::string Equation; // as typed, Windows-1252
    platform::Colour Couleur = platform::colours::Black;
    int Epaisseur = 1; // quarter millimetres, 1..3
    int Style = 0;
    int TypeDroite = DroiteOblique;
    double CoefA = 1;
    double CoefB = 1;
    bool Visible = false;
};
using Droites = std::array<TDroites, kNombreDroites>;

// Slots of a new drawing: empty, not shown, in the drawing options' format.
void ResetDroites(Droites& droites, const frame::OptionsTrace& options);

// An equation as a slot keeps it: without spaces, every "." a decimal comma.
std::string NormalisedEquation(std::string_view text);

// The type and coefficients of "y = ax + b", "y = a" or "x = a". On failure
// the message (Windows-1252) says which part is wrong.
struct EquationLue {
    bool ok = false;
    int type = DroiteOblique;
    double a = 0;
    double b = 0;
    std::string message;
};
EquationLue ReadEquation(std::string_view text);

// Every slot with an equation and its box ticked, as an infinite line.
void DrawEquationLines(const curves::CurvePainter& painter, const Droites& droites);

} // namespace plotane::figures
