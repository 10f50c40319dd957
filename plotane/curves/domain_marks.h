#pragma once

#include "plotane/curves/curve_painter.h"
#include "plotane/curves/formula.h"

#include <string_view>
#include <vector>

namespace plotane::curves {

enum class Comparaison { Inferieur, InferieurOuEgal, Superieur, SuperieurOuEgal };

struct BorneDomaine {
    Comparaison signe;
    double valeur;
};

// The bounds that the comparisons of a compiled formula put on its domain:
// for each sign, the value of what follows it up to the end of its group,
// evaluated at x = 1. Bounds without a value are left out.
std::vector<BorneDomaine> DomainBounds(std::string_view compiled);

enum class EndMarks { All, ClosedOnly };

// Closed ends get a filled disc, open ends an arc with the curve erased inside it.
void DrawDomainEndMarks(const CurvePainter& painter, const Formula& f, platform::Colour colour,
                        int epaisseur, EndMarks which = EndMarks::All);

} // namespace plotane::curves
