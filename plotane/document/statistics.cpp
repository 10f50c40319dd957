/*
 * Gives a statistics grid row its default modality colour from a fixed palette of twelve light
 * colours, reused in turn.
 */
#include "plotane/document/statistics.h"

#include <array>

namespace plotane::document {

platform::Colour CouleurModaliteParDefaut(int ligne) {
    static constexpr std::array<platform::Colour, 12> kPalette{
        platform::MakeColour(170, 255, 255), platform::MakeColour(255, 170, 255),
        platform::MakeColour(255, 255, 170), platform::MakeColour(170, 170, 255),
        platform::MakeColour(170, 255, 170), platform::MakeColour(255, 170, 170),
        platform::MakeColour(221, 255, 255), platform::MakeColour(255, 221, 255),
        platform::MakeColour(255, 255, 221), platform::MakeColour(221, 221, 255),
        platform::MakeColour(221, 255, 221), platform::MakeColour(255, 221, 221)};
    // Row 1 takes the first colour and row 13 takes it again; the second modulo keeps rows 0 and
    // below in range, so row 0 gives index 11.
    const int index = ((ligne - 1) % 12 + 12) % 12;
    return kPalette[static_cast<std::size_t>(index)];
}

} // namespace plotane::document
