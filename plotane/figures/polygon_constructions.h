#pragma once

#include "plotane/figures/figure_records.h"

#include <optional>
#include <string>
#include <vector>

namespace plotane::figures {

// What a builder gives: the object's line, or a message (Windows-1252, starting
// with "Err") that replaces it. Builders may add vertex points to the figure
// before they return, and they stay even when an error follows.
struct Construction {
    std::optional<std::string> ligne;
    std::string message;
};

// The dimension fields a predefined polygon's nature uses, with their labels
// (UTF-8) and default texts.
struct ChampDimension {
    const char* libelle;
    const char* defaut;
};
std::vector<ChampDimension> DimensionFields(int nature, int option);
// The captions of the options group, when the nature has one (natures 1 and 3).
struct GroupeOptions {
    const char* titre;
    const char* options[2];
};
std::optional<GroupeOptions> OptionsOf(int nature);
// The items of " Nature du polygone ", in order (UTF-8).
extern const char* const kNaturesPolygones[14];

// A predefined polygon: its first vertex A is added at its default place when
// it does not exist; B, C (and D) are worked out from A and replace any points
// of the same names.
Construction BuildPolygonePredefini(std::vector<std::string>& lines,
                                    const TObjPolygonePredefini& polygone);

// "Autres polygones": missing vertices of the equilateral triangle and of the
// parallelogram are added; those of the regular polygon are all worked out
// from the first two; every vertex of any polygon must exist.
Construction BuildPolygone(std::vector<std::string>& lines, const TObjPolygone& polygone);

// A Bézier curve: every listed point must exist.
Construction BuildBezier(const std::vector<std::string>& lines, const TObjBezier& bezier);

} // namespace plotane::figures
