#pragma once

#include "plotane/frame/drawing_context.h"

namespace plotane::frame {

// The page a drawing is laid out on, in millimetres.
struct PageMm {
    double printableWidth = 0;
    double printableHeight = 0;
    double physicalWidth = 0;
    double physicalHeight = 0;
    double borderLeft = 0; // unprintable border
    double borderTop = 0;
};

// The page of the context's printer (or of the fallback page, turned for a
// landscape layout since it stands for a sheet in either orientation).
[[nodiscard]] PageMm PageInMm(const DrawingContext& context, bool portrait);

// Size and place of the drawing on the page, in millimetres.
struct PageLayout {
    int largeurMm = 0;
    int hauteurMm = 0;
    int margeGaucheMm = 0;
    int margeHauteMm = 0;
    bool centrerHorizontalement = false;
    bool centrerVerticalement = false;
};

// What the page allows: the ranges of the size and margin fields (mm) and
// the centimetres their labels show.
struct PageLimits {
    int largeurMaxMm = 0;
    int hauteurMaxMm = 0;
    int margeGaucheMinMm = 0;
    int margeGaucheMaxMm = 0;
    int margeHauteMinMm = 0;
    int margeHauteMaxMm = 0;
    double largeurMaxCm = 0;
    double hauteurMaxCm = 0;
    double margeGaucheMinCm = 0;
    double margeHauteMinCm = 0;
};

// A margin stays clear of the unprintable border by at least a millimetre
// and leaves room for the drawing; a size fits in the printable area, less
// the margin unless the drawing is centred.
[[nodiscard]] PageLimits ComputePageLimits(const PageMm& page, const PageLayout& layout);

// The margin that centres `sizeMm` on a sheet `physicalMm` wide.
[[nodiscard]] int CentredMarginMm(double physicalMm, int sizeMm);

} // namespace plotane::frame
