#include "plotane/document/nouveau_dessin.h"

namespace plotane::document {

void ReinitialiserDessin(Dessin& dessin, const std::function<void()>& lirePreferences) {
    dessin.NomDocument = kSansTitre;
    frame::Repere& repere = dessin.etat.repere;
    repere.EchelleLogX = false;
    repere.EchelleLogY = false;
    repere.AucuneGraduation = false;
    if (lirePreferences) lirePreferences();

    for (TexteLibre& texte : dessin.textes) {
        texte = TexteLibre{};
        texte.Police = dessin.etat.PoliceTextes;
    }
    ResetCourbes(dessin.courbes, dessin.etat.optionsTrace);
    const frame::OptionsTrace& options = dessin.etat.optionsTrace;
    dessin.famille = TFamille{};
    for (TDroites& droite : dessin.droites) {
        droite = TDroites{};
        droite.Couleur = options.CouleurDroites;
        droite.Epaisseur = options.EpaisseurDroites;
        droite.Style = options.StyleDroites;
    }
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

    repere.Zoom = 100;
    dessin.Modifie = false;
}

} // namespace plotane::document
