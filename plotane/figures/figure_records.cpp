/*
 * Maps a stored colour index to a colour of the standard grid.
 */
#include "plotane/figures/figure_records.h"

namespace plotane::figures {

platform::Colour CouleurIndice(int indice) {
    if (indice < 0 || indice > kIndiceCouleurMax) return platform::colours::Black;
    return platform::kStandardColours[static_cast<std::size_t>(indice)];
}

} // namespace plotane::figures
