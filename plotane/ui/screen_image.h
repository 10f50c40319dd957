#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/ui/redraw_pipeline.h"

#include <QImage>

#include <functional>

namespace plotane::ui {

// Paints every step of the redraw on `canvas`, whatever the drawing
// context's target: the screen, a picture file, the clipboard. The LaTeX
// labels come from `latex` and are left out without one.
void PeindreDessin(Dessin& dessin, const RedrawPipeline& pipeline, DrawingMessages& messages,
                   document::SourceLatex* latex, platform::Canvas& canvas,
                   const curves::Progression& progression = {});

// Shows the image while it is being painted, then waits that many milliseconds.
using MontrerImage = std::function<void(const QImage& image, int delayMs)>;

// The page image that the window shows at the drawing's zoom: every step of
// the redraw painted on the screen target.
QImage PeindreImageEcran(Dessin& dessin, const RedrawPipeline& pipeline, DrawingMessages& messages,
                         document::SourceLatex* latex, const MontrerImage& montrer = {});

// What a drawing just read needs before it is drawn: its functions compiled
// into the engine's slots, which the formulas refer to, and the analysis
// tools set from the document's records.
void PreparerDessinLu(Dessin& dessin);

// The resolution of the screen a drawing is drawn for without a window.
inline constexpr int kDpiEcranSansFenetre = 96;

// A drawing read from a file, ready to be painted, exported or printed
// without a window, as the window has it after opening the file: screen
// target at `dpi` pixels an inch, zoom 100 %, the default printer's page, its
// functions compiled and its analysis tools set from its records.
Dessin DessinSansFenetre(const document::Dessin& lu, int dpi = kDpiEcranSansFenetre);

} // namespace plotane::ui
