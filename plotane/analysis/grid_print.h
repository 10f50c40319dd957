#pragma once

#include "platform/canvas/canvas.h"

#include <string>
#include <vector>

namespace plotane::analysis {

// Prints rows of cells on a page as the dialogs' "Imprimer la grille" does:
// "Courier New" 10, each cell 20 mm by 6 mm from 5 mm left and 15 mm down the
// page, texts centred; the first row and the first column filled silver and
// bold. `pixelsPerMm` is the page's resolution.
void DrawGridForPrint(platform::Canvas& canvas, double pixelsPerMm,
                      const std::vector<std::vector<std::string>>& rows);

} // namespace plotane::analysis
