/*
 * Precomputes the drawn size of every nominal size from 3 to 50 for one target and zoom. Taille
 * reads that table and computes any other size on the spot with the same rule.
 */
#include "plotane/frame/font_sizes.h"

#include "plotane/frame/rounding.h"

namespace plotane::frame {

TableTaillesPolices::TableTaillesPolices(CibleDessin cible, int zoom) : cible_(cible), zoom_(zoom) {
    for (int size = kPlusPetite; size <= kPlusGrande; ++size) {
        table_[static_cast<std::size_t>(size - kPlusPetite)] = Compute(size);
    }
}

int TableTaillesPolices::Compute(int nominal) const {
    if (cible_ != CibleDessin::Ecran) return nominal;
    // Zoom is a percentage; nominal 9 at zoom 150 gives 13.5, which rounds to 14.
    return static_cast<int>(RoundHalfAwayFromZero(zoom_ * static_cast<double>(nominal) / 100.0));
}

int TableTaillesPolices::Taille(int nominal) const {
    // Sizes outside the table get the same result the table would hold.
    if (nominal < kPlusPetite || nominal > kPlusGrande) return Compute(nominal);
    return table_[static_cast<std::size_t>(nominal - kPlusPetite)];
}

} // namespace plotane::frame
