#pragma once

#include <array>
#include <string>

namespace plotane::document {

inline constexpr int kSystemesInequations = 10;
inline constexpr int kInequationsParSysteme = 10;
inline constexpr int kChampsInequation = 7;
inline constexpr int kColonnesInequations = kSystemesInequations * kChampsInequation;
// Field 4 of each inequality holds its colour rather than a text.
inline constexpr int kChampCouleur = 4;

// The ten systems of up to ten linear inequalities, as the cells of one grid:
// inequality i of system s, field f is Cellules[7 * s + f][i]. Cells hold
// the text as typed (Windows-1252); a colour cell holds the colour's name or
// "$" and eight hexadecimal digits (see colour_names.h), empty for none.
struct Inequations {
    bool ZoneHachuree = true; // the hatched side is the solution
    std::array<std::array<std::string, kInequationsParSysteme>, kColonnesInequations> Cellules;

    [[nodiscard]] bool Vide() const {
        for (const auto& colonne : Cellules)
            for (const std::string& cellule : colonne)
                if (!cellule.empty()) return false;
        return true;
    }
    friend bool operator==(const Inequations&, const Inequations&) = default;
};

} // namespace plotane::document
