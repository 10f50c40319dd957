#pragma once

#include "plotane/curves/curve_records.h"

#include <string>
#include <vector>

namespace plotane::curves {

// A function whose formula did not compile.
struct ErreurFonction {
    int numero = 0; // 1..10
    std::string texte;
    int code = 0;
};

// Compiles f1 ... f10 under the letter X into the engine's FunctionSlots. A
// formula that does not compile leaves its slot empty (undefined everywhere),
// so a formula referring to it never reads a half-compiled text.
std::vector<ErreurFonction>
CompileFunctionSlots(const std::array<TCourbes, kNombreCourbes>& fonctions);

// The sentence shown for a function that does not compile (Windows-1252).
std::string MessageErreurFonction(const ErreurFonction& erreur);

} // namespace plotane::curves
