/*
 * Paints the free texts on the drawing context's canvas. DrawFreeTexts skips empty slots and
 * anchors outside the world window, and hands each remaining text to DrawFreeText. That function
 * maps the anchor to pixels, sets the background brush and the font from the context's size table,
 * then lays the text out in the shape FormeDuTexte picks for it. Two-letter names draw their
 * second character as a lowered index after the first.
 */
#include "plotane/document/texts/free_text_drawing.h"

#include "platform/text/windows1252.h"

namespace plotane::document {

namespace {

bool EstChiffre(char c) {
    return c >= '0' && c <= '9';
}

void Ecrire(platform::Canvas& canvas, platform::Point at, std::string_view texte1252) {
    canvas.TextOut(at, platform::DecodeWindows1252(texte1252));
}

void DrawFreeText(platform::Canvas& canvas, const frame::DocumentState& etat,
                  const TexteLibre& texte) {
    const frame::FrameMapping map = etat.Mapping();
    const platform::Point anchor{map.WorldToPixelX(texte.X), map.WorldToPixelY(texte.Y)};
    // The window's colour stands for no background at all.
    if (texte.CouleurFond == platform::colours::White) {
        canvas.SetBrush({.style = platform::BrushStyle::Clear});
    } else {
        canvas.SetBrush({.colour = texte.CouleurFond});
    }
    const platform::Font police = PoliceDessinee(texte, etat.context);
    canvas.SetFont(police);
    const std::string_view t = texte.Texte;
    switch (FormeDuTexte(t)) {
    case FormeTexte::Ecrit:
        Ecrire(canvas, anchor, t);
        return;
    // The index starts one first-letter width to the right and a third of the text height lower,
    // in italic Times New Roman; with a 15 px height it drops 5 px.
    case FormeTexte::NomDeCourbe: {
        Ecrire(canvas, anchor, t.substr(0, 1));
        const int largeur = canvas.TextWidth(platform::DecodeWindows1252(t.substr(0, 1)));
        const int hauteur = canvas.TextHeight(platform::DecodeWindows1252(t));
        platform::Font indice = police;
        indice.face = "Times New Roman";
        indice.italic = true;
        canvas.SetFont(indice);
        Ecrire(canvas, {anchor.x + largeur, anchor.y + hauteur / 3}, t.substr(1, 1));
        return;
    }
    // A numeric index keeps the face but is upright and drops half the height: with 15 px it goes
    // 7 px lower, after integer division.
    case FormeTexte::NomIndice: {
        Ecrire(canvas, anchor, t.substr(0, 1));
        const int largeur = canvas.TextWidth(platform::DecodeWindows1252(t.substr(0, 1)));
        const int hauteur = canvas.TextHeight(platform::DecodeWindows1252(t));
        platform::Font indice = police;
        indice.italic = false;
        canvas.SetFont(indice);
        Ecrire(canvas, {anchor.x + largeur, anchor.y + hauteur / 2}, t.substr(1, 1));
        return;
    }
    }
}

} // namespace

FormeTexte FormeDuTexte(std::string_view texte1252) {
    // The curve names are tested first; otherwise any two characters ending in a digit, such as
    // "A1" or "12", take the index layout, while "A" or "A12" are written as typed.
    if (texte1252 == "Cf" || texte1252 == "Cg" || texte1252 == "Ch") return FormeTexte::NomDeCourbe;
    if (texte1252.size() == 2 && EstChiffre(texte1252[1])) return FormeTexte::NomIndice;
    return FormeTexte::Ecrit;
}

platform::Font PoliceDessinee(const TexteLibre& texte, const frame::DrawingContext& context) {
    platform::Font police = texte.Police;
    // The stored size is only the key into the context's table, and rotation is reset so every
    // free text is drawn horizontal.
    police.size = context.TaillesPolices.Taille(texte.Police.size);
    police.rotationTenths = 0;
    return police;
}

void DrawFreeTexts(const frame::DocumentState& etat, const TextesLibres& textes) {
    platform::Canvas* canvas = etat.context.CanvasCourant;
    if (canvas == nullptr) return;
    const frame::FrameMapping map = etat.Mapping();
    for (const TexteLibre& texte : textes) {
        if (texte.Libre() || !map.InsideWindow(texte.X, texte.Y)) continue;
        DrawFreeText(*canvas, etat, texte);
    }
    // Leaves the brush clear, so a coloured background from the last text does not carry into
    // later painting.
    canvas->SetBrush({.style = platform::BrushStyle::Clear});
}

} // namespace plotane::document
