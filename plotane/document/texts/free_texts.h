#pragma once

#include "plotane/document/texts.h"
#include "plotane/frame/repere.h"

#include <optional>
#include <string>
#include <string_view>

namespace plotane::document {

// The first slot without text, where "&Texte" puts a new text; nothing when
// all 61 hold text.
std::optional<int> PremierEmplacementLibre(const TextesLibres& textes);

// The slot after the last one that holds text (the first when all are
// empty), where the analysis tools write their results; nothing when the
// last slot holds text.
std::optional<int> EmplacementApresDernier(const TextesLibres& textes);

// Empties every text that begins with `debut` (Windows-1252); the slots keep
// their anchors, so a result rewritten there stays where the user moved it.
void EffacerTextesCommencantPar(TextesLibres& textes, std::string_view debut);

// Writes a tool's result (Windows-1252) after the last text. A slot that was
// never placed goes one unit right of and one unit below the origin. False
// when no slot is left.
bool EcrireResultat(TextesLibres& textes, std::string texte, const frame::Repere& repere);

} // namespace plotane::document
