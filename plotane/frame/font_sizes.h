#pragma once

#include <array>

namespace plotane::frame {

enum class CibleDessin { Ecran, Imprimante, Image };

// Font sizes as drawn: zoomed on screen, nominal on paper and in pictures.
// Nominal sizes 3..50 come from a table; any other size a font dialog allows
// is computed the same way.
class TableTaillesPolices {
public:
    TableTaillesPolices() : TableTaillesPolices(CibleDessin::Ecran, 100) {}
    TableTaillesPolices(CibleDessin cible, int zoom);

    [[nodiscard]] int Taille(int nominal) const;

    static constexpr int kPlusPetite = 3;
    static constexpr int kPlusGrande = 50;

private:
    [[nodiscard]] int Compute(int nominal) const;

    CibleDessin cible_;
    int zoom_;
    std::array<int, kPlusGrande - kPlusPetite + 1> table_{};
};

} // namespace plotane::frame
