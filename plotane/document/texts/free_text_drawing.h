#pragma once

#include "plotane/document/texts.h"
#include "plotane/frame/document_state.h"

#include <optional>
#include <string>

namespace plotane::document {

// How a free text is laid out: a curve name with its italic index ("Cf",
// "Cg", "Ch"), a name with a numeric index ("A1"), or the text as typed.
enum class FormeTexte { Ecrit, NomDeCourbe, NomIndice };

FormeTexte FormeDuTexte(std::string_view texte1252);

// The text's font as drawn on the current target: its size looked up in the
// drawing context's size table (zoomed on screen, nominal on paper).
platform::Font PoliceDessinee(const TexteLibre& texte, const frame::DrawingContext& context);

// Paints every free text whose anchor lies strictly inside the visible world
// window, on the drawing context's canvas.
void DrawFreeTexts(const frame::DocumentState& etat, const TextesLibres& textes);

} // namespace plotane::document
