/*
 * Turns a QPrinter's page layout into PrinterPageMetrics in device pixels at the printer's own
 * resolution. It can also build a high-resolution printer for the system default and measure that.
 */
#include "platform/canvas/qt_printer_metrics.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {

std::optional<PrinterPageMetrics> PrinterMetricsOf(const QPrinter& printer) {
    if (!printer.isValid()) return std::nullopt;
    const int resolution = printer.resolution();
    const QRect paper = printer.pageLayout().fullRectPixels(resolution);
    const QRect printable = printer.pageLayout().paintRectPixels(resolution);
    // A non-positive resolution, or an empty paper or printable rectangle, counts as no usable
    // page.
    if (resolution <= 0 || paper.isEmpty() || printable.isEmpty()) return std::nullopt;
    // Both axes use the single reported resolution. The offsets place the printable area's
    // top-left corner relative to the paper's.
    return PrinterPageMetrics{
        .dpiX = resolution,
        .dpiY = resolution,
        .printableWidth = printable.width(),
        .printableHeight = printable.height(),
        .physicalWidth = paper.width(),
        .physicalHeight = paper.height(),
        .offsetX = printable.left() - paper.left(),
        .offsetY = printable.top() - paper.top(),
    };
}

std::optional<PrinterPageMetrics> QueryDefaultPrinterMetrics(bool portrait) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    // The orientation is set before measuring, so width and height come out swapped for landscape.
    printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    return PrinterMetricsOf(printer);
}

} // namespace platform
