#pragma once

#include "plotane/figures/figure.h"
#include "plotane/figures/figure_records.h"

#include <optional>
#include <string>

namespace plotane::figures {

// Names of points, vectors and lines end at the line's separators: a name
// holding one would make its line unreadable. The message (Windows-1252) for
// an unusable name, or nothing for a good one. `objet` is "du point",
// "du vecteur" or "de la droite".
std::optional<std::string> NameProblem(std::string_view nom, std::string_view objet);

// The line of a point as its dialog defines it, checked in the current figure.
// A point that cannot be worked out gives no line but a message
// (Windows-1252), and is not added to the figure.
struct PointConstruit {
    std::optional<std::string> ligne;
    std::string message;
    std::optional<Vec2> position;
};
PointConstruit BuildPoint(const Figure& figure, const TObjPoint& point);

// A point line whose definition is the plain coordinates (x, y), as a
// construction or a drag writes it.
std::string CoordinatePointLine(std::string_view nom, Vec2 at, int marque, int positionNom,
                                int taille, int lignesCote, int couleur);

} // namespace plotane::figures
