#pragma once

#include "plotane/ui/dessin.h"

namespace plotane::ui {

// The document part of a new drawing: untitled, linear axes with their
// labels, every curve record back to the defaults of the drawing options,
// zoom 100 %, unchanged. The frame keeps its other settings, as without a
// preferences file. The caller asks first whether to save, then redraws.
void ReinitialiserDessin(Dessin& dessin);

} // namespace plotane::ui
