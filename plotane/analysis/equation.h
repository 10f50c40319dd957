#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/frame/world_window.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plotane::analysis {

inline constexpr int kDecimalesMax = 10;
// Steps of the scan across the search interval.
inline constexpr int kPasBalayage = 1000;

// The equation left = right as typed (Windows-1252); empty bounds stand for
// the visible part of the x axis.
struct DefinitionEquation {
    std::string membreGauche;
    std::string membreDroite;
    std::string borneInferieure;
    std::string borneSuperieure;
    int decimales = 5; // 0..10
    friend bool operator==(const DefinitionEquation&, const DefinitionEquation&) = default;
};

struct SolutionEquation {
    double valeur = 0; // as listed, rounded to the decimals
    std::string texte; // fixed notation with the decimals, French decimal mark
    friend bool operator==(const SolutionEquation&, const SolutionEquation&) = default;
};

// The solutions in increasing order, or the sentence (UTF-8) that refuses the
// search interval. A member that does not compile gives no solution and no
// sentence.
struct ResultatEquation {
    std::vector<SolutionEquation> solutions;
    std::string message;
};

// Scans the interval in 1000 steps and bisects each change of sign down to
// well below the last decimal shown, so that every listed decimal is right.
// A change of sign across a pole is rejected: the values on both sides of the
// final bracket must be within UniteY / 10 of each other.
ResultatEquation SolveEquation(const DefinitionEquation& definition,
                               const frame::WorldWindow& window, double uniteY);

// The search itself on any function g of x (the left member minus the right
// one): the roots of g in [a, b], a < b, bisected down to `tolerance`, in
// increasing order.
using FonctionReelle = std::function<std::optional<double>(double)>;
std::vector<double> FindRoots(const FonctionReelle& g, double a, double b, double tolerance,
                              double poleGap);

// How the solutions are marked.
struct MarquesSolutions {
    platform::Colour couleur = platform::colours::Black;
    int style = 2; // "Plus"
    int taille = 0;
    bool lignesCote = false;
    friend bool operator==(const MarquesSolutions&, const MarquesSolutions&) = default;
};

// Marks each listed solution on the curve of the left member.
void DrawEquationSolutions(const curves::CurvePainter& painter,
                           const DefinitionEquation& definition,
                           const std::vector<SolutionEquation>& solutions,
                           const MarquesSolutions& marques);

} // namespace plotane::analysis
