#pragma once

#include "plotane/ui/dessin.h"

#include <functional>

namespace plotane::ui {

// A new drawing: the document's reset of every kind, the compiled functions
// emptied and the analysis tools cleared. The caller asks first whether to
// save, then redraws; `lirePreferences` reads the preferences at their step.
void ReinitialiserDessin(Dessin& dessin, const std::function<void()>& lirePreferences = {});

} // namespace plotane::ui
