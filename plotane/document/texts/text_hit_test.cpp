/*
 * Finds which free text lies under a pixel. Each placed text's anchor is mapped to pixels, and its
 * box size comes from the caller's callback, so real measures and fixed test boxes both work.
 */
#include "plotane/document/texts/text_hit_test.h"

namespace plotane::document {

std::optional<int> HitTestText(const TextesLibres& textes, const frame::FrameMapping& map,
                               platform::Point point, const TailleBoite& boite) {
    std::optional<int> touche;
    for (int i = 0; i < kNombreTextes; ++i) {
        const TexteLibre& t = textes[static_cast<std::size_t>(i)];
        // Empty slots and texts never placed have no box to hit.
        if (t.Libre() || t.X == kAbscisseNonPlacee) continue;
        const int left = map.WorldToPixelX(t.X);
        const int top = map.WorldToPixelY(t.Y);
        const platform::TextSize size = boite(t);
        // The comparisons are strict, so edges miss. A later slot overwrites an earlier hit, so
        // the highest index wins where boxes overlap.
        if (point.x > left && point.x < left + size.width && point.y > top &&
            point.y < top + size.height)
            touche = i;
    }
    return touche;
}

} // namespace plotane::document
