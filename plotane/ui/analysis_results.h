#pragma once

#include "plotane/ui/dessin.h"

namespace plotane::ui {

// The integral's value as a free text: "Intégrale = ..." replaces the
// previous one when the dialog is confirmed with its option ticked; no
// integral, or no value, leaves no such text on the drawing.
void EcrireResultatIntegrale(Dessin& dessin);

// The rectangle tool's bounds or approximation as a free text, rebuilt on
// every redraw while the tool has a function.
void EcrireResultatRectangles(Dessin& dessin);

} // namespace plotane::ui
