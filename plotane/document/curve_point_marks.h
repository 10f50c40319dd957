#pragma once

#include "platform/canvas/canvas.h"

#include <array>
#include <string>

namespace plotane::document {

// An abscissa (or parameter) of 9999 marks a special point slot as free.
inline constexpr double kAbscisseLibre = 9999;
inline constexpr int kNombrePointsParticuliers = 10;
inline constexpr std::size_t kLongueurNomPoint = 3;

// Label directions, counter-clockwise in steps of 45 degrees from the right.
inline constexpr int kPositionNomAucune = 8;

// A point of a curve drawn with its dimension lines, name and tangent.
struct PointParticulier {
    double Abscisse = kAbscisseLibre;
    std::string Nom; // Windows-1252, at most 3 characters
    platform::Font Police{.face = "MS Sans Serif", .size = 10, .bold = true};
    int PositionNom = 1;
    platform::Colour CouleurPoint = platform::colours::Black;
    bool LignesCote = true;
    bool Tangente = false;
    bool FlecheTangente = false;
    bool Normale = false;
    bool EquationTangente = false;

    [[nodiscard]] bool Libre() const { return Abscisse == kAbscisseLibre; }
    friend bool operator==(const PointParticulier&, const PointParticulier&) = default;
};

using PointsParticuliers = std::array<PointParticulier, kNombrePointsParticuliers>;

} // namespace plotane::document
