#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/document/lines_by_equation.h"

#include <string>
#include <string_view>

namespace plotane::figures {

// The ten lines D1 ... D10 are the document's records.
using document::DroiteHorizontale;
using document::DroiteOblique;
using document::Droites;
using document::DroiteVerticale;
using document::kNombreDroites;
using document::TDroites;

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
