/*
 * Resets a drawing for a new document: the document layer's reset, then the engine's compiled
 * function slots, the analysis tools and the statistics.
 */
#include "plotane/ui/nouveau_dessin.h"

#include "plotane/document/nouveau_dessin.h"
#include "plotane/engine/engine_state.h"

namespace plotane::ui {

void ReinitialiserDessin(Dessin& dessin, const std::function<void()>& lirePreferences) {
    document::ReinitialiserDessin(dessin, lirePreferences);
    engine::Engine().FunctionSlots = {};
    analysis::ResetOutilsAnalyse(dessin.analyse);
    dessin.statistiques = {};
}

} // namespace plotane::ui
