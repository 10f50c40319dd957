/*
 * Converts the printer page from pixels to millimetres and derives the ranges the page-layout
 * fields may take. PageInMm builds the PageMm that ComputePageLimits reads together with the
 * current size and margins. CentredMarginMm gives the margin of a centred drawing.
 */
#include "plotane/frame/page_limits.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plotane::frame {

namespace {

constexpr double kMmPerInch = 25.4;

double Mm(int pixels, int dpi) {
    // A non-positive dpi yields 0 mm instead of a division by zero.
    return dpi > 0 ? pixels * kMmPerInch / dpi : 0;
}

// Millimetres shown in centimetres with one decimal.
double TenthsOfCm(double mm) {
    // The value is rounded to whole millimetres first: 185.5 mm becomes 186 and is shown as 18.6
    // cm.
    return std::round(mm) / 10.0;
}

} // namespace

PageMm PageInMm(const DrawingContext& c, bool portrait) {
    PageMm page{.printableWidth = Mm(c.LargeurPagePx, c.DpiPageX),
                .printableHeight = Mm(c.HauteurPagePx, c.DpiPageY),
                .physicalWidth = Mm(c.LargeurPhysiquePx, c.DpiPageX),
                .physicalHeight = Mm(c.HauteurPhysiquePx, c.DpiPageY),
                .borderLeft = Mm(c.DecalageX, c.DpiPageX),
                .borderTop = Mm(c.DecalageY, c.DpiPageY)};
    const bool standing = page.physicalHeight >= page.physicalWidth;
    // The page is turned to the requested orientation only when there is no printer; a printer's
    // answer is kept as given.
    if (!c.ImprimanteDisponible && standing != portrait) {
        std::swap(page.printableWidth, page.printableHeight);
        std::swap(page.physicalWidth, page.physicalHeight);
        std::swap(page.borderLeft, page.borderTop);
    }
    return page;
}

PageLimits ComputePageLimits(const PageMm& page, const PageLayout& layout) {
    PageLimits limits;
    // Truncating the border and adding one keeps the minimum margin above the border: a 5.6 mm
    // border gives 6 mm.
    limits.margeGaucheMinMm = static_cast<int>(page.borderLeft) + 1;
    limits.margeHauteMinMm = static_cast<int>(page.borderTop) + 1;
    limits.margeGaucheMinCm = limits.margeGaucheMinMm / 10.0;
    limits.margeHauteMinCm = limits.margeHauteMinMm / 10.0;
    const double largeurMax = layout.centrerHorizontalement
                                  ? page.printableWidth
                                  : page.printableWidth - layout.margeGaucheMm;
    const double hauteurMax = layout.centrerVerticalement
                                  ? page.printableHeight
                                  : page.printableHeight - layout.margeHauteMm;
    limits.largeurMaxMm = static_cast<int>(largeurMax);
    limits.hauteurMaxMm = static_cast<int>(hauteurMax);
    limits.largeurMaxCm = TenthsOfCm(largeurMax);
    limits.hauteurMaxCm = TenthsOfCm(hauteurMax);
    // Truncation is toward zero, and the result is negative when the size exceeds the printable
    // area: 200.5 - 250 gives -49.
    limits.margeGaucheMaxMm = static_cast<int>(page.printableWidth - layout.largeurMm);
    limits.margeHauteMaxMm = static_cast<int>(page.printableHeight - layout.hauteurMm);
    return limits;
}

int CentredMarginMm(double physicalMm, int sizeMm) {
    // Halves round away from zero: (297 - 130) / 2 = 83.5 gives 84.
    return static_cast<int>(std::lround((physicalMm - sizeMm) / 2));
}

} // namespace plotane::frame
