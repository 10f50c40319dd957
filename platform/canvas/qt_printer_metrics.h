#pragma once

#include "platform/canvas/printer_metrics.h"

#include <optional>

namespace platform {

// Asks the system's default printer for its page; nullopt when there is none.
// Slow on some systems: callers keep the answer until the printer set-up changes.
std::optional<PrinterPageMetrics> QueryDefaultPrinterMetrics(bool portrait);

} // namespace platform
