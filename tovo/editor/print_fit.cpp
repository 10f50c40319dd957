/*
 * Computes the ratio-keeping scale of a picture onto a page, returning 1.0 when any size is zero
 * or negative.
 */
#include "tovo/editor/print_fit.h"

#include <algorithm>

namespace tovo::editor {

double PrintScale(int width, int height, int pageWidth, int pageHeight) {
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) return 1.0;
    const double w = width, h = height, pw = pageWidth, ph = pageHeight;
    double scale = 1.0;
    if (w < pw && h < ph) scale = w > h ? pw / w : ph / h;
    return std::min({scale, pw / w, ph / h});
}

} // namespace tovo::editor
