#pragma once

// What the network window and the Gantt chart share when they put a picture
// on paper or in a metafile.

#include "platform/canvas/canvas.h"

#include <QSize>

#include <functional>
#include <string_view>

class QPrinter;

namespace tovo::editor {

using TextMeasure = std::function<platform::TextSize(const platform::Font&, std::string_view)>;

/// Measures text as the screen does, so that labels in a metafile sit where
/// they show on screen.
[[nodiscard]] TextMeasure ScreenTextMeasure();

/// Paints a picture of `size` pixels onto the printer, scaled to the page.
/// False when the printer could not be started.
bool PrintPicture(QPrinter& printer, QSize size,
                  const std::function<void(platform::Canvas&)>& paint);

inline constexpr std::string_view kPrinterNotStarted = "The printer could not be started.";

} // namespace tovo::editor
