#pragma once

#include "plotane/frame/drawing_context.h"

namespace plotane::frame {

// Asks the default printer for its page again and keeps the answer in the
// context (the fallback page when there is no printer). Asking can be slow:
// called at start-up and after printer set-up, never on a redraw.
void RefreshPrinterMetrics(DrawingContext& context, bool portrait);

} // namespace plotane::frame
