#pragma once

// The Gantt chart of a critical path, drawn through the canvas so that the
// window, the printer and the picture files share one drawing. Each job is a
// horizontal bar on its own row (row 0 at the bottom) from its early start
// to its early finish; the left axis names the jobs, the bottom axis is
// graduated in time.

#include "platform/canvas/canvas.h"
#include "tovo/algorithms/critical_path.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovo::editor {

inline constexpr std::string_view kGanttAxisTitle = "Job's Length & Start";
inline constexpr std::string_view kGanttNothingSelected = "***";

/// A graduated range: ticks at every multiple of `step` from `low` to `high`.
struct AxisScale {
    double low = 0.0;
    double high = 1.0;
    double step = 1.0;
    [[nodiscard]] int TickCount() const;
    [[nodiscard]] double Tick(int k) const;
};

/// Round steps (1, 2 or 5 times a power of ten) covering [low, high] with at
/// most about `maxTicks` intervals. An empty or non-finite range gets a unit one.
[[nodiscard]] AxisScale NiceAxis(double low, double high, int maxTicks);

/// What the user chose to see.
struct GanttView {
    bool showStartTimes = false;
    std::optional<std::size_t> selected;
};

/// Where everything goes in a width x height picture.
struct GanttLayout {
    platform::Rect plot;
    AxisScale axis;
    double rowHeight = 0.0;
    std::vector<platform::Rect> bars; ///< one per bar, in the bars' order
    [[nodiscard]] int XOf(double value) const;
    /// The vertical centre of a row.
    [[nodiscard]] int YOfRow(int row) const;
};

[[nodiscard]] GanttLayout LayOutGanttChart(platform::Canvas& canvas,
                                           const std::vector<algorithms::GanttBar>& bars, int width,
                                           int height);

void PaintGanttChart(platform::Canvas& canvas, const std::vector<algorithms::GanttBar>& bars,
                     int width, int height, const GanttView& view);

/// The bar under a point, if any.
[[nodiscard]] std::optional<std::size_t> GanttBarAt(const GanttLayout& layout, platform::Point at);

/// The values the panel beside the chart shows for the selected bar, or
/// "***" each when nothing is selected. Texts are UTF-8.
struct GanttPanel {
    std::string job;
    std::string length;
    std::string reserve;
    std::string critical; ///< "Yes" or "No"
};
[[nodiscard]] GanttPanel GanttPanelFor(const std::vector<algorithms::GanttBar>& bars,
                                       std::optional<std::size_t> selected);

/// The name a chart is saved under: `chosen` as typed when its extension is
/// the picked filter's in any case, else with its extension replaced by that
/// filter's (0 ".BMP", 1 ".WMF", 2 ".EMF").
[[nodiscard]] std::string GanttFileName(std::string_view chosen, int filterIndex);

} // namespace tovo::editor
