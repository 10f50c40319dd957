#pragma once

#include "plotane/ui/redraw_pipeline.h"

#include <optional>
#include <string>

class QPrinter;

namespace plotane::ui {

// The job title: "Plotane - " and the drawing's name.
std::string TitreImpression(const Dessin& dessin);

// Prints the drawing on one page at true scale: the redraw painted on the
// printer (or PDF writer) in its own pixels, positions in millimetres from
// the paper's edges. The drawing context comes back as it was, whether the
// job ran or not. Nothing, or why the job could not be printed (French).
std::optional<std::string> ImprimerDessin(Dessin& dessin, const RedrawPipeline& pipeline,
                                          QPrinter& printer, document::SourceLatex* latex,
                                          DrawingMessages& messages);

// A printer that writes one A4 PDF page in the drawing's orientation, the
// paper's corner as its origin, at `dpi`.
void PreparerImprimantePdf(QPrinter& printer, const Dessin& dessin, const std::string& fichier,
                           int dpi = 600);

} // namespace plotane::ui
