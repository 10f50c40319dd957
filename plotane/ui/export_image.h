#pragma once

#include "plotane/document/texts/latex_source.h"
#include "plotane/ui/dessin.h"
#include "plotane/ui/picture_formats.h"
#include "plotane/ui/screen_image.h"

#include <QImage>

#include <optional>
#include <string>
#include <vector>

namespace plotane::ui {

// The page image of the drawing as the screen shows it at 100 %, without its
// LaTeX labels; the messages the drawing gave are added to `messages` (UTF-8).
QImage ImageEcranExportee(const document::Dessin& lu, std::vector<std::string>& messages);

// The picture file of a drawing read from a file, as "Enregistrer l'image"
// writes it from a window at 100 %: a bitmap of the drawing area painted at
// `dpi` pixels an inch, or the drawing area drawn again as vectors. LaTeX
// labels come from `latex`; the drawing's messages are added to `messages`.
// Nothing when the picture could not be encoded.
std::optional<std::string> ExporterDessin(const document::Dessin& lu, FormatImage format, int dpi,
                                          document::SourceLatex* latex,
                                          std::vector<std::string>& messages);

} // namespace plotane::ui
