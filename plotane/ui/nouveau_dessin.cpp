#include "plotane/ui/nouveau_dessin.h"

#include "plotane/engine/engine_state.h"

namespace plotane::ui {

void ReinitialiserDessin(Dessin& dessin) {
    dessin.NomDocument = kSansTitre;
    frame::Repere& repere = dessin.etat.repere;
    repere.EchelleLogX = false;
    repere.EchelleLogY = false;
    repere.AucuneGraduation = false;
    curves::ResetCourbes(dessin.courbes, dessin.etat.optionsTrace);
    engine::Engine().FunctionSlots = {};
    analysis::ResetOutilsAnalyse(dessin.analyse);
    repere.Zoom = 100;
    dessin.Modifie = false;
}

} // namespace plotane::ui
