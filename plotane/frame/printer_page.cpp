/*
 * Asks the platform for the default printer's metrics in the given orientation and stores them in
 * the context.
 */
#include "plotane/frame/printer_page.h"

#include "platform/canvas/qt_printer_metrics.h"

namespace plotane::frame {

void RefreshPrinterMetrics(DrawingContext& context, bool portrait) {
    ApplyPrinterMetrics(context, platform::QueryDefaultPrinterMetrics(portrait));
}

} // namespace plotane::frame
