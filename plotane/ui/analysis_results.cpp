/*
 * Writes the integral and rectangle results as free texts on a drawing. Any earlier text starting
 * with the same prefix is removed first, so each result appears at most once. Texts are converted
 * to Windows-1252 before they are stored against the drawing's frame.
 */
#include "plotane/ui/analysis_results.h"

#include "platform/text/windows1252.h"
#include "plotane/document/texts/free_texts.h"

namespace plotane::ui {

namespace {

// Kept in the stored encoding because the prefix is compared with texts that Ecrire has already
// converted.
constexpr std::string_view kDebutIntegrale = "Int\xE9grale = "; // Windows-1252, as stored

void Ecrire(Dessin& dessin, const std::string& utf8) {
    document::EcrireResultat(dessin.textes, platform::EncodeWindows1252Lossy(utf8),
                             dessin.etat.repere);
}

} // namespace

void EcrireResultatIntegrale(Dessin& dessin) {
    // The old text is removed before any early return, so unticking the option or removing the
    // integral also removes the text.
    document::EffacerTextesCommencantPar(dessin.textes, kDebutIntegrale);
    const analysis::ReglagesIntegrale& integrale = dessin.analyse.integrale;
    if (!integrale.afficherValeur || integrale.definition.type == analysis::TypeIntegrale::Aucune)
        return;
    const analysis::ResultatIntegrale resultat =
        analysis::ComputeIntegralValue(integrale.definition);
    if (!resultat.valeur) return;
    Ecrire(dessin, "Intégrale = " + analysis::TexteValeurIntegrale(*resultat.valeur));
}

void EcrireResultatRectangles(Dessin& dessin) {
    const analysis::DefinitionRectangles& rectangles = dessin.analyse.rectangles;
    if (rectangles.f.empty()) return;
    document::EffacerTextesCommencantPar(dessin.textes, analysis::kDebutEncadrement);
    document::EffacerTextesCommencantPar(dessin.textes, analysis::kDebutApproximation);
    if (!rectangles.afficherResultat) return;
    // Sums that cannot be computed leave no stale result behind.
    const auto sommes = analysis::ComputeRectangleSums(rectangles);
    if (!sommes) return;
    Ecrire(dessin, analysis::TexteResultatRectangles(rectangles.methode, *sommes));
}

} // namespace plotane::ui
