#pragma once

#include "platform/canvas/printer_metrics.h"

#include <optional>

class QPrinter;

namespace platform {

// The page of a configured printer (or PDF writer) in its own pixels; nullopt
// when it reports no usable page.
std::optional<PrinterPageMetrics> PrinterMetricsOf(const QPrinter& printer);

// Asks the system's default printer for its page; nullopt when there is none.
// Slow on some systems: callers keep the answer until the printer set-up changes.
std::optional<PrinterPageMetrics> QueryDefaultPrinterMetrics(bool portrait);

} // namespace platform
