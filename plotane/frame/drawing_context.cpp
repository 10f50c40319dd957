/*
 * Fills the printer fields of a DrawingContext from reported page metrics, or from the fallback A4
 * page when none are reported or they are unusable. It also derives the side of the screen image
 * from the zoom and chooses the resolution for turning font points into pixels.
 */
#include "plotane/frame/drawing_context.h"

#include "plotane/frame/rounding.h"

namespace plotane::frame {

namespace {

// Rejects non-positive resolutions or sizes, a printable area larger than the physical page, and
// negative offsets.
bool Usable(const platform::PrinterPageMetrics& m) {
    return m.dpiX > 0 && m.dpiY > 0 && m.printableWidth > 0 && m.printableHeight > 0 &&
           m.physicalWidth >= m.printableWidth && m.physicalHeight >= m.printableHeight &&
           m.offsetX >= 0 && m.offsetY >= 0;
}

} // namespace

void ApplyPrinterMetrics(DrawingContext& context,
                         const std::optional<platform::PrinterPageMetrics>& printer) {
    const bool usable = printer.has_value() && Usable(*printer);
    // Either page is copied field by field, so the fields always come from one consistent page.
    const platform::PrinterPageMetrics& page = usable ? *printer : kPageDeSecours;
    context.ImprimanteDisponible = usable;
    context.DpiPageX = page.dpiX;
    context.DpiPageY = page.dpiY;
    context.LargeurPagePx = page.printableWidth;
    context.HauteurPagePx = page.printableHeight;
    context.LargeurPhysiquePx = page.physicalWidth;
    context.HauteurPhysiquePx = page.physicalHeight;
    context.DecalageX = page.offsetX;
    context.DecalageY = page.offsetY;
}

int ScreenImageSidePx(const DrawingContext& context, int zoom) {
    // Zoom is a percentage of the A4 height of 29.7 cm; at zoom 100 and 96 dpi, 30.1 cm / 2.54 *
    // 96 gives about 1137.6 pixels before clamping.
    const double sideCm = zoom * 29.7 / 100.0 + 0.4;
    return ClampedPixel(sideCm / 2.54 * context.DpiEcranX);
}

int FontDpi(const DrawingContext& context) {
    // The printer and image targets both use the page resolution.
    return context.Cible == CibleDessin::Ecran ? context.DpiEcranY : context.DpiPageY;
}

} // namespace plotane::frame
