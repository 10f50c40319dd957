/*
 * Finds slots in the fixed array of 61 free texts and writes tool results into them, clearing
 * earlier results by their prefix.
 */
#include "plotane/document/texts/free_texts.h"

namespace plotane::document {

std::optional<int> PremierEmplacementLibre(const TextesLibres& textes) {
    for (int i = 0; i < kNombreTextes; ++i)
        if (textes[static_cast<std::size_t>(i)].Libre()) return i;
    return std::nullopt;
}

std::optional<int> EmplacementApresDernier(const TextesLibres& textes) {
    int dernier = -1;
    for (int i = 0; i < kNombreTextes; ++i)
        if (!textes[static_cast<std::size_t>(i)].Libre()) dernier = i;
    // With text in slot 60 there is no slot after it; with every slot empty, dernier stays -1 and
    // slot 0 is returned.
    if (dernier + 1 >= kNombreTextes) return std::nullopt;
    return dernier + 1;
}

void EffacerTextesCommencantPar(TextesLibres& textes, std::string_view debut) {
    for (TexteLibre& t : textes)
        if (t.Texte.starts_with(debut)) t.Texte.clear();
}

bool EcrireResultat(TextesLibres& textes, std::string texte, const frame::Repere& repere) {
    const auto slot = EmplacementApresDernier(textes);
    if (!slot) return false;
    TexteLibre& t = textes[static_cast<std::size_t>(*slot)];
    t.Texte = std::move(texte);
    // A slot emptied by EffacerTextesCommencantPar keeps its anchor, so only a never-placed slot
    // gets the default position.
    if (t.X == kAbscisseNonPlacee) {
        t.X = repere.OrigineAxeX + repere.UniteX;
        t.Y = repere.OrigineAxeY - repere.UniteY;
    }
    return true;
}

} // namespace plotane::document
