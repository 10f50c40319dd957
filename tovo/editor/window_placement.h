#pragma once

// Where a new window of the MDI area opens: wholly inside what the area
// shows, so that no part of it (a chart's axis title, a report's last
// lines) starts out of sight.

#include <QRect>
#include <QSize>

namespace tovo::editor {

/// How far each new window opens below and to the right of the one before.
inline constexpr int kCascadeStep = 28;

/// The window's rectangle in the area's coordinates: the size it asks for,
/// no larger than the area, placed `index` cascade steps from the top-left
/// corner; the cascade starts again at the corner when the window would
/// reach past the area's right or bottom edge.
[[nodiscard]] QRect PlaceNewWindow(QSize area, QSize wanted, int index);

} // namespace tovo::editor
