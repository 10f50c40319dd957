#pragma once

#include "plotane/document/dessin.h"

#include <functional>

namespace plotane::document {

// The data of a new drawing, every kind in one place: untitled, unchanged,
// linear axes with their labels, the curve records back to the defaults of
// the drawing options, every other kind empty or at its defaults (simulations
// included), zoom 100 %. The frame keeps its other settings, as without a
// preferences file. The caller asks first whether to save, then redraws.
// `lirePreferences` runs once the log scales are cleared and before the
// records take the drawing options, so that the preferences set both.
void ReinitialiserDessin(Dessin& dessin, const std::function<void()>& lirePreferences = {});

// After the drawing options change within a drawing (preferences applied):
// the free slots of texts, curves and lines take the new defaults, so that
// what is defined next gets them; what the drawing holds is kept.
void TakeDefaultsInFreeSlots(Dessin& dessin);

} // namespace plotane::document
