#pragma once

#include "platform/canvas/canvas.h"
#include "plotane/frame/mapping.h"
#include "plotane/frame/repere.h"

#include <optional>

namespace plotane::frame {

// "Augmenter les unités de 0,5 cm": both unit lengths grow by 5 mm while the
// first graduations stay inside the drawing area; beyond, the units become
// ten times smaller at the small-square length. A logarithmic axis grows its
// decade instead.
void AugmenterUnites(Repere& repere);
// "Diminuer les unités de 0,5 cm", the reverse.
void DiminuerUnites(Repere& repere);

// The zoom items of the zoom box: 25 % to 200 % in steps of 25 %.
inline constexpr int kZoomPas = 25;
inline constexpr int kZoomMin = 25;
inline constexpr int kZoomMax = 200;
// The next zoom item up (steps > 0) or down; the ends stay where they are.
int ZoomVoisin(int zoom, int steps);

// The frame before the last zoom on a selection.
struct ZoomPrecedent {
    int DistanceAxeOxMm = 0;
    int DistanceAxeOyMm = 0;
    int LongueurUniteXMm = 0;
    int LongueurUniteYMm = 0;
};

// "Zoomer sur la sélection": the selected rectangle (device pixels of the
// mapping) fills the drawing area and the frame before is kept in
// `precedent`. Without a selection (empty, or a side of zero), the frame
// kept by the last zoom comes back, once. True when the frame changed.
bool ZoomerSurSelection(Repere& repere, const FrameMapping& map,
                        const std::optional<platform::Rect>& selection,
                        std::optional<ZoomPrecedent>& precedent);

} // namespace plotane::frame
