#pragma once

#include "plotane/frame/repere.h"

#include <QImage>

namespace plotane::frame {

// A small square of paper with the grid style, square size, dash length and
// grid colour of the given frame, drawn by the frame's own grid routine.
QImage RenderGridPreview(const Repere& settings, int sidePixels);

} // namespace plotane::frame
