#pragma once

// The drawings several benchmarks time: ten functions of every shape (poles,
// bounded domains, steep and flat parts), and the heavy drawing that adds
// millimetre paper, a LaTeX label in every row and every free text.

#include "plotane/curves/function_slots.h"
#include "plotane/ui/dessin.h"

#include <array>
#include <cstddef>
#include <string>

namespace bench {

inline constexpr std::array<const char*, 10> kTenFunctions = {
    "x^2-1", "tan(x)",      "1/x",      "sin(x)*3", "exp(x/3)-2",
    "ln(x)", "racine(x+5)", "x^3/10-x", "cos(2*x)", "abs(x)-4"};

// The ten functions in the function slots, drawn (not yet compiled).
inline void SetTenFunctions(plotane::ui::Dessin& d) {
    for (std::size_t i = 0; i < kTenFunctions.size(); ++i) {
        d.courbes.Fonctions[i].Expression = kTenFunctions[i];
        d.courbes.Fonctions[i].Dessinee = true;
    }
}

// Millimetre paper at 96 dpi, the ten functions, 49 LaTeX labels and 61 free texts.
inline plotane::ui::Dessin HeavyDrawing() {
    plotane::ui::Dessin d;
    d.etat.context.DpiEcranX = d.etat.context.DpiEcranY = 96;
    d.etat.repere.StyleGrille = plotane::frame::GrillePapierMillimetre;
    d.NomDocument = "lourd.pln";
    plotane::curves::ResetCourbes(d.courbes, d.etat.optionsTrace);
    SetTenFunctions(d);
    plotane::curves::CompileFunctionSlots(d.courbes.Fonctions);
    for (int i = 0; i < plotane::document::kLignesLatex; ++i)
        d.latex.push_back({"\\frac{" + std::to_string(i) + "}{2}", std::to_string(i % 7 - 4),
                           std::to_string(i / 7 - 3)});
    for (int i = 0; i < plotane::document::kNombreTextes; ++i) {
        auto& t = d.textes[static_cast<std::size_t>(i)];
        t.Texte = "A" + std::to_string(i % 10);
        t.X = i % 8 - 4;
        t.Y = i / 8 - 3.5;
        t.Police = d.etat.PoliceTextes;
    }
    return d;
}

} // namespace bench
