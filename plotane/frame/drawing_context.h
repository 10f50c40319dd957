#pragma once

#include "platform/canvas/canvas.h"
#include "platform/canvas/printer_metrics.h"
#include "plotane/frame/font_sizes.h"

#include <optional>

namespace plotane::frame {

// An A4 page at 360 dpi, used whenever no printer answers.
inline constexpr platform::PrinterPageMetrics kPageDeSecours{
    .dpiX = 360,
    .dpiY = 360,
    .printableWidth = 2880,
    .printableHeight = 4067,
    .physicalWidth = 2976,
    .physicalHeight = 4209,
    .offsetX = 48,
    .offsetY = 42,
};

// Where and how the current redraw paints.
struct DrawingContext {
    CibleDessin Cible = CibleDessin::Ecran;
    int DpiPageX = kPageDeSecours.dpiX;
    int DpiPageY = kPageDeSecours.dpiY;
    int LargeurPagePx = kPageDeSecours.printableWidth;
    int HauteurPagePx = kPageDeSecours.printableHeight;
    int LargeurPhysiquePx = kPageDeSecours.physicalWidth;
    int HauteurPhysiquePx = kPageDeSecours.physicalHeight;
    int DecalageX = kPageDeSecours.offsetX;
    int DecalageY = kPageDeSecours.offsetY;
    bool ImprimanteDisponible = false;
    int DpiEcranX = 96;
    int DpiEcranY = 96;
    platform::Canvas* CanvasCourant = nullptr; // not owned
    TableTaillesPolices TaillesPolices;
};

// Takes the page of a printer, or the fallback page when there is none. Called
// at start-up and after printer set-up, not on every redraw.
void ApplyPrinterMetrics(DrawingContext& context,
                         const std::optional<platform::PrinterPageMetrics>& printer);

// Side of the square screen image: the zoomed A4 height plus 4 mm.
int ScreenImageSidePx(const DrawingContext& context, int zoom);

// Resolution that turns font points into pixels on the current target.
int FontDpi(const DrawingContext& context);

} // namespace plotane::frame
