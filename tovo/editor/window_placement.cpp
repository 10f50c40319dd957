#include "tovo/editor/window_placement.h"

#include <algorithm>

namespace tovo::editor {

QRect PlaceNewWindow(QSize area, QSize wanted, int index) {
    const QSize size = wanted.boundedTo(area).expandedTo(QSize(1, 1));
    // The cascade positions that keep the whole window inside the area.
    const int stepsAcross = (area.width() - size.width()) / kCascadeStep;
    const int stepsDown = (area.height() - size.height()) / kCascadeStep;
    const int positions = std::max(0, std::min(stepsAcross, stepsDown)) + 1;
    const int step = std::max(0, index) % positions;
    return {QPoint(step * kCascadeStep, step * kCascadeStep), size};
}

} // namespace tovo::editor
