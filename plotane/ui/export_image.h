#pragma once

#include "plotane/ui/dessin.h"

#include <QImage>

#include <string>
#include <vector>

namespace plotane::ui {

// A drawing read from a file, ready to be painted without a window: screen
// target at 96 dpi, zoom 100 %, the default printer's page, its functions
// compiled.
Dessin DessinSansFenetre(const document::Dessin& lu);

// The page image of the drawing as the screen shows it at 100 %; the
// messages the drawing gave are added to `messages` (UTF-8).
QImage ImageEcranExportee(const document::Dessin& lu, std::vector<std::string>& messages);

} // namespace plotane::ui
