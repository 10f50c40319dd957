#pragma once

#include "plotane/ui/dessin.h"

namespace plotane::ui {

// A new drawing: the document's reset of every kind, the compiled functions
// emptied and the analysis tools cleared. The caller asks first whether to
// save, then redraws.
void ReinitialiserDessin(Dessin& dessin);

} // namespace plotane::ui
