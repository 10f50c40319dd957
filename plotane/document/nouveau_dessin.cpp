/*
 * Resets a drawing to a new, untitled state, and lets the empty slots of texts, curves and lines
 * take the current drawing options. ReinitialiserDessin clears the log scales, runs the optional
 * preferences callback, and only then rebuilds the records from the state's text font and drawing
 * options. That order matters: records reset before the callback would miss what the preferences
 * set. TakeDefaultsInFreeSlots touches only the slots that hold nothing, so defined entries keep
 * their own colour, width, style and font.
 */
#include "plotane/document/nouveau_dessin.h"

namespace plotane::document {

namespace {

void ResetText(TexteLibre& texte, const platform::Font& police) {
    texte = TexteLibre{};
    texte.Police = police;
}

void ResetLine(TDroites& droite, const frame::OptionsTrace& options) {
    droite = TDroites{};
    droite.Couleur = options.CouleurDroites;
    droite.Epaisseur = options.EpaisseurDroites;
    droite.Style = options.StyleDroites;
}

} // namespace

void ReinitialiserDessin(Dessin& dessin, const std::function<void()>& lirePreferences) {
    dessin.NomDocument = kSansTitre;
    frame::Repere& repere = dessin.etat.repere;
    repere.EchelleLogX = false;
    repere.EchelleLogY = false;
    repere.AucuneGraduation = false;
    if (lirePreferences) lirePreferences();

    for (TexteLibre& texte : dessin.textes) ResetText(texte, dessin.etat.PoliceTextes);
    ResetCourbes(dessin.courbes, dessin.etat.optionsTrace);
    dessin.famille = TFamille{};
    for (TDroites& droite : dessin.droites) ResetLine(droite, dessin.etat.optionsTrace);
    dessin.schema = {};
    dessin.pointParPoint = {};
    dessin.statistiques1Var = {};
    dessin.statistiques2Var = {};
    dessin.lois = {};
    dessin.suite = {};
    dessin.integrale = {};
    dessin.methodeRectangles = {};
    dessin.tables = {};
    dessin.equation = {};
    dessin.inequations = {};
    dessin.latex.clear();
    dessin.derivee = {};
    dessin.primitive = {};
    dessin.simulations = {};

    // Set after the callback, so any zoom the preferences wrote is overridden: a new drawing
    // always opens at 100.
    repere.Zoom = 100;
    dessin.Modifie = false;
}

void TakeDefaultsInFreeSlots(Dessin& dessin) {
    for (TexteLibre& texte : dessin.textes)
        if (texte.Libre()) ResetText(texte, dessin.etat.PoliceTextes);
    ResetFreeCurveSlots(dessin.courbes, dessin.etat.optionsTrace);
    for (TDroites& droite : dessin.droites)
        if (droite.Equation.empty()) ResetLine(droite, dessin.etat.optionsTrace);
}

} // namespace plotane::document
