// The first-generation layout: no header line, a single frame font, texts,
// curves and lines repeated as long as their first line is found.
#include "plotane/document/file_keys.h"
#include "plotane/document/file_words.h"
#include "plotane/document/layout_reader.h"
#include "plotane/document/text_fields.h"

namespace plotane::document {

using namespace cles;

// Reads the header-less layout in a fixed order: frame, texts, functions, parametric curves, one
// optional family, lines, then every remaining line as a diagram object until the slope-curve
// line, which, if present, starts a single point-by-point curve.
void LecteurDessin::LireAncienFormat() {
    LireCadre(true);
    int texte = 0;
    // Texts are stored in consecutive slots from the first; once every slot is filled, a further
    // "Texte" line is refused instead of written past the array.
    while (CommencePar(c_.Apercu(), "Texte")) {
        if (texte == kNombreTextes) c_.RefuserLigneSuivante("il y a plus de 61 textes.");
        c_.Suivante();
        LireTexte(d_.textes[static_cast<std::size_t>(texte++)], false);
    }
    while (CommencePar(c_.Apercu(), "F") && !CommencePar(c_.Apercu(), "Fp")) LireFonction(true);
    while (CommencePar(c_.Apercu(), "X")) LireParametree();
    // Only one family is read, and only when its line directly follows the parametric curves.
    if (CommencePar(c_.Apercu(), "Fp")) LireFamille(false);
    while (CommencePar(c_.Apercu(), kEquationDe.view().substr(0, 8))) LireDroite();
    while (!c_.Fin() && c_.Apercu() != kCourbePentes) d_.schema.Objets.emplace_back(c_.Suivante());
    // Not being at the end here means the preview is the slope-curve line.
    if (!c_.Fin()) LireAncienneCourbePointParPoint();
}

void LecteurDessin::LireAncienneCourbePointParPoint() {
    // Skips the slope-curve line itself; its values follow it.
    c_.Suivante();
    CourbeAvecPentes& courbe = d_.pointParPoint.AvecPentes[0];
    courbe.Couleur = c_.DeuxPoints();
    courbe.Epaisseur = c_.DeuxPoints();
    const std::string_view marque = c_.DeuxPoints();
    // The old file names its point mark as a word; it is kept as the number the word maps to, so
    // an unknown word stops the reading.
    const int code = mots::Code(mots::kMarquesAnciennes, marque);
    if (code < 0) c_.Refuser(Citation(marque) + " n'est pas une marque de point.");
    courbe.StylePoints = std::to_string(code);
    courbe.TaillePoints = c_.DeuxPoints();
    // The old layout carries no point count: one X, Y and slope line is read for every point slot
    // of the curve.
    for (PointAvecPente& point : courbe.Points) {
        point.X = c_.Suivante();
        point.Y = c_.Suivante();
        point.Pente = c_.Suivante();
    }
}

} // namespace plotane::document
