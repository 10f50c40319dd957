/*
 * Lays out and paints a Gantt chart of job bars through the platform canvas, and also provides hit
 * testing, panel texts and save names for it. LayOutGanttChart measures the labels and the time
 * range, picks a rounded axis with NiceAxis and computes one pixel rectangle per bar.
 * PaintGanttChart rebuilds that layout and draws, in order: background, dotted grid, axes, tick
 * labels, title, row labels, bars, selection frame and optional start-time marks. GanttBarAt
 * searches a layout's rectangles, so a click must be tested against a layout built for the same
 * size and bars as the painted one.
 */
#include "tovo/editor/gantt_chart.h"

#include "platform/text/windows1252.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tovo::editor {
namespace {

using platform::Point;
using platform::Rect;

const platform::Font kChartFont{"Arial", 8};
constexpr int kMargin = 8;
constexpr int kTickLength = 4;
// Ticks about every 70 pixels along the bottom axis.
constexpr int kPixelsPerTick = 70;
// Bars fill 60% of a row's height and are centred on the row's line.
constexpr double kBarFraction = 0.6;
constexpr platform::Colour kMarkBackground = platform::MakeColour(0xFF, 0xFF, 0xE1);

// Pixels stay well inside int (and any metafile's range) whatever the values.
int ClampPixel(double value) {
    // The negated comparisons also catch NaN, which maps to the low bound; a value of 2e6 becomes
    // 1000000.
    if (!(value > -1e6)) return -1000000;
    if (!(value < 1e6)) return 1000000;
    return static_cast<int>(std::lround(value));
}

std::string TickText(double value, double step) {
    // Multiples of a step like 0.1 carry binary noise; snap to the step's digits.
    const double digits = std::max(0.0, -std::floor(std::log10(step))) + 1;
    const double unit = std::pow(10.0, digits);
    const double snapped = std::round(value * unit) / unit;
    return network::FormatReal(snapped == 0.0 ? 0.0 : snapped);
}

} // namespace

int AxisScale::TickCount() const {
    const double intervals = (high - low) / step;
    // A NaN or negative interval count gives a single tick, and the count is capped at 1001 ticks.
    // For example, low 0, high 10 and step 2 give 5 intervals and 6 ticks.
    if (!(intervals >= 0.0)) return 1;
    return static_cast<int>(std::lround(std::min(intervals, 1000.0))) + 1;
}

double AxisScale::Tick(int k) const {
    return low + k * step;
}

AxisScale NiceAxis(double low, double high, int maxTicks) {
    // Non-finite input returns the default scale from 0 to 1 with step 1.
    if (!std::isfinite(low) || !std::isfinite(high)) return {};
    if (low > high) std::swap(low, high);
    // A zero or negligible span is widened on each side by half of max(1, |end|). So 4..4 becomes
    // 2..6 and 0..0 becomes -0.5..0.5.
    if (high - low <= std::abs(high) * 1e-12 || high == low) {
        low -= 0.5 * std::max(1.0, std::abs(low));
        high += 0.5 * std::max(1.0, std::abs(high));
    }
    const double rough = (high - low) / std::max(1, maxTicks);
    if (!std::isfinite(rough) || rough <= 0.0) return {};
    // The step is the first of 1, 2 or 5 times the power of ten that reaches the rough step,
    // falling back to 10 times it. For a range of 0..37 with maxTicks 5, rough is 7.4 and
    // magnitude is 1; 1, 2 and 5 fall short, so the step is 10 and the axis runs 0..40.
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10.0 * magnitude;
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= rough) {
            step = factor * magnitude;
            break;
        }
    // The ends are floored and ceiled to multiples of the step, so the axis covers every value.
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

int GanttLayout::XOf(double value) const {
    const double span = axis.high - axis.low;
    // Linear mapping that puts axis.low at plot.left and axis.high at plot.right - 1.
    return ClampPixel(plot.left + (value - axis.low) / span * (plot.right - 1 - plot.left));
}

int GanttLayout::YOfRow(int row) const {
    // Row 0 sits half a row above the bottom edge, and higher rows go up. With bottom 200 and
    // rowHeight 20, row 0 is at 189 and row 1 at 169.
    return ClampPixel(plot.bottom - 1 - (row + 0.5) * rowHeight);
}

GanttLayout LayOutGanttChart(platform::Canvas& canvas,
                             const std::vector<algorithms::GanttBar>& bars, int width, int height) {
    canvas.SetFont(kChartFont);
    const int textHeight = canvas.TextHeight("0");
    int labelWidth = 0;
    int rows = 0;
    // Starting both ends at 0 keeps zero on the time axis even when every bar starts later.
    double low = 0.0;
    double high = 0.0;
    for (const auto& bar : bars) {
        labelWidth = std::max(labelWidth,
                              canvas.TextWidth(platform::DecodeWindows1252ForDisplay(bar.label)));
        rows = std::max(rows, bar.row + 1);
        // Both ends of each bar count, so a bar with negative length still lies inside the range.
        low = std::min({low, bar.start, bar.start + bar.length});
        high = std::max({high, bar.start, bar.start + bar.length});
    }
    // At most half the picture's width is reserved for job labels.
    labelWidth = std::min(labelWidth, width / 2);

    GanttLayout layout;
    // Room above the top row for its start-time mark.
    layout.plot.top = kMargin + textHeight + 6;
    layout.plot.left = kMargin + labelWidth + kTickLength + 4;
    // The bottom margin leaves room for the tick marks, one line of tick labels and the axis title
    // line.
    layout.plot.bottom = height - (kMargin + 2 * textHeight + kTickLength + 6);
    // The axis is chosen from a provisional plot width first. The right edge is then pulled in so
    // the last tick label, centred on the axis end, fits inside the picture.
    const int provisionalWidth = std::max(1, width - kMargin - layout.plot.left);
    layout.axis = NiceAxis(low, high, std::max(1, provisionalWidth / kPixelsPerTick));
    const int lastLabel = canvas.TextWidth(TickText(layout.axis.high, layout.axis.step));
    layout.plot.right = width - std::max(2 * kMargin, lastLabel / 2 + kMargin);
    // Keeps the plot at least 2 pixels wide and high in very small pictures.
    layout.plot.right = std::max(layout.plot.right, layout.plot.left + 2);
    layout.plot.bottom = std::max(layout.plot.bottom, layout.plot.top + 2);
    layout.rowHeight =
        static_cast<double>(layout.plot.bottom - layout.plot.top) / std::max(1, rows);

    const int halfBar = std::max(1, ClampPixel(layout.rowHeight * kBarFraction / 2));
    layout.bars.reserve(bars.size());
    for (const auto& bar : bars) {
        const int a = layout.XOf(bar.start);
        const int b = layout.XOf(bar.start + bar.length);
        const int y = layout.YOfRow(bar.row);
        // Each rectangle runs from the smaller x to one past the larger, and is at least 2 pixels
        // wide so zero-length bars stay visible. Its height is 2*halfBar+1 around the row centre.
        // The right and bottom edges are exclusive, as GanttBarAt expects.
        layout.bars.push_back({std::min(a, b), y - halfBar,
                               std::max({a, b, std::min(a, b) + 1}) + 1, y + halfBar + 1});
    }
    return layout;
}

void PaintGanttChart(platform::Canvas& canvas, const std::vector<algorithms::GanttBar>& bars,
                     int width, int height, const GanttView& view) {
    // The layout is rebuilt on every paint. Building it also sets the chart font, which the
    // textHeight measurement below relies on.
    const GanttLayout layout = LayOutGanttChart(canvas, bars, width, height);
    const Rect& plot = layout.plot;
    const int textHeight = canvas.TextHeight("0");

    canvas.SetBrush({platform::colours::White, platform::BrushStyle::Solid});
    canvas.FillRect({0, 0, width, height});

    // Grid behind the bars: one dotted line per tick and per row.
    canvas.SetPen({platform::colours::Silver, 1, platform::PenStyle::Dot});
    const int ticks = layout.axis.TickCount();
    for (int k = 0; k < ticks; ++k) {
        const int x = layout.XOf(layout.axis.Tick(k));
        canvas.Line({x, plot.top}, {x, plot.bottom - 1});
    }
    int rows = 0;
    for (const auto& bar : bars) rows = std::max(rows, bar.row + 1);
    // Labels only on rows far enough apart to be read.
    const int labelEvery =
        std::max(1, static_cast<int>(std::ceil(textHeight / std::max(layout.rowHeight, 1e-9))));
    for (int row = 0; row < rows; row += labelEvery) {
        const int y = layout.YOfRow(row);
        canvas.Line({plot.left, y}, {plot.right - 1, y});
    }

    canvas.SetPen({platform::colours::Black, 1});
    canvas.Line({plot.left, plot.top}, {plot.left, plot.bottom - 1});
    canvas.Line({plot.left, plot.bottom - 1}, {plot.right - 1, plot.bottom - 1});

    // The clear brush draws tick and title text without a filled background.
    canvas.SetBrush({platform::colours::White, platform::BrushStyle::Clear});
    for (int k = 0; k < ticks; ++k) {
        const double value = layout.axis.Tick(k);
        const int x = layout.XOf(value);
        canvas.Line({x, plot.bottom - 1}, {x, plot.bottom - 1 + kTickLength});
        const std::string text = TickText(value, layout.axis.step);
        canvas.TextOut({x - canvas.TextWidth(text) / 2, plot.bottom + kTickLength + 2}, text);
    }
    const std::string title(kGanttAxisTitle);
    canvas.TextOut({(plot.left + plot.right - canvas.TextWidth(title)) / 2,
                    plot.bottom + kTickLength + 4 + textHeight},
                   title);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Uses the same labelEvery filter as the grid, so labels appear only on rows that have a
        // grid line.
        if (bars[i].row % labelEvery != 0) continue;
        const int y = layout.YOfRow(bars[i].row);
        canvas.Line({plot.left - kTickLength, y}, {plot.left, y});
        const std::string label = platform::DecodeWindows1252ForDisplay(bars[i].label);
        canvas.TextOut({plot.left - kTickLength - 3 - canvas.TextWidth(label), y - textHeight / 2},
                       label);
    }

    for (std::size_t i = 0; i < bars.size(); ++i) {
        canvas.SetPen({platform::colours::Black, 1});
        canvas.SetBrush({bars[i].critical ? platform::colours::Red : platform::colours::Green,
                         platform::BrushStyle::Solid});
        canvas.Rectangle(layout.bars[i]);
    }
    // A selection index outside the bars is ignored.
    if (view.selected && *view.selected < bars.size()) {
        const Rect& bar = layout.bars[*view.selected];
        canvas.SetPen({platform::colours::Navy, 2});
        canvas.SetBrush({platform::colours::White, platform::BrushStyle::Clear});
        canvas.Rectangle({bar.left - 2, bar.top - 2, bar.right + 2, bar.bottom + 2});
    }

    if (!view.showStartTimes) return;
    canvas.SetPen({platform::colours::Black, 1});
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const std::string text = network::FormatReal(bars[i].start);
        const int w = canvas.TextWidth(text) + 4;
        const Rect& bar = layout.bars[i];
        // The mark box is centred on the bar's start x and sits just above the bar's top edge.
        const int left = layout.XOf(bars[i].start) - w / 2;
        const Rect box{left, bar.top - textHeight - 5, left + w, bar.top - 3};
        canvas.SetBrush({kMarkBackground, platform::BrushStyle::Solid});
        canvas.Rectangle(box);
        // The box is filled first; the brush is then switched to clear so the text does not
        // repaint a background.
        canvas.SetBrush({kMarkBackground, platform::BrushStyle::Clear});
        canvas.TextOut({box.left + 2, box.top + 1}, text);
    }
}

std::optional<std::size_t> GanttBarAt(const GanttLayout& layout, Point at) {
    // The search runs from the last bar to the first, so where bars overlap, the one painted last
    // (on top) is found.
    for (std::size_t i = layout.bars.size(); i-- > 0;) {
        const Rect& bar = layout.bars[i];
        if (at.x >= bar.left && at.x < bar.right && at.y >= bar.top && at.y < bar.bottom) return i;
    }
    return std::nullopt;
}

GanttPanel GanttPanelFor(const std::vector<algorithms::GanttBar>& bars,
                         std::optional<std::size_t> selected) {
    if (!selected || *selected >= bars.size()) {
        const std::string none(kGanttNothingSelected);
        return {none, none, none, none};
    }
    const auto& bar = bars[*selected];
    return {platform::DecodeWindows1252ForDisplay(bar.label), network::FormatReal(bar.length),
            network::FormatReal(bar.reserve), bar.critical ? "Yes" : "No"};
}

std::string GanttFileName(std::string_view chosen, int filterIndex) {
    static constexpr std::string_view kExtensions[] = {".BMP", ".WMF", ".EMF"};
    // An out-of-range index is clamped; -1, which QStringList::indexOf returns for an unknown
    // filter, gives ".BMP".
    const std::string_view extension = kExtensions[std::clamp(filterIndex, 0, 2)];
    // Only '/' counts as a separator, and a dot counts only after the last slash, so a dot in a
    // folder name is not taken as an extension.
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t dot = chosen.find_last_of('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    // Each typed character is uppercased before comparing. So "chart.bmp" with filter 0 is kept,
    // "chart.png" with filter 1 becomes "chart.WMF", and "chart" with filter 0 becomes
    // "chart.BMP".
    if (hasExtension && chosen.size() - dot == extension.size() &&
        std::equal(extension.begin(), extension.end(), chosen.begin() + static_cast<long>(dot),
                   [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); }))
        return std::string(chosen);
    std::string name(hasExtension ? chosen.substr(0, dot) : chosen);
    return name.append(extension);
}

} // namespace tovo::editor
