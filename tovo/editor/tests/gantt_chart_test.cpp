/*
 * Checks the Gantt chart helpers with no window: axis rounding, the bar layout, what gets painted,
 * finding the bar under a click, the text of the side panel, and naming saved files. Most tests
 * use a five-job project. They lay it out or paint it on a recording canvas, and then compare the
 * recorded rectangles and texts with the layout. The layout comes from LayOutGanttChart, and both
 * GanttBarAt and the pixel checks depend on it. So a test that paints and then lays out again
 * expects both calls to give the same geometry for the same bars and size.
 */
#include "tovo/editor/gantt_chart.h"

#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tovo::editor {
namespace {

using algorithms::GanttBar;
using platform::CallKind;
using platform::RecordingCanvas;

// The jobs of a five-event project whose critical path is 1-2-4-5 (length 9).
std::vector<GanttBar> Project() {
    // The fields are, in order: row, start, length, label, critical flag and reserve. The critical
    // jobs chain 0→3, 3→7 and 7→9, so the chart spans 0 to 9.
    return {{0, 0, 3, "(1,2) - Frame", true, 0},
            {1, 0, 2, "(1,3) - Wires", false, 4},
            {2, 3, 4, "(2,4) - Roof", true, 0},
            {3, 2, 1, "(3,4) - No Name", false, 4},
            {4, 7, 2, "(4,5) - Paint", true, 0}};
}

constexpr int kWidth = 640;
constexpr int kHeight = 400;

TEST(NiceAxis, PicksRoundStepsCoveringTheRange) {
    struct Case {
        double low, high;
        int maxTicks;
        AxisScale expected;
    };
    // In {0,9,8} a step of 1 would need ten ticks, which is more than 8, so the step grows to 2
    // and the axis becomes 0..10. With 10 ticks allowed, the step of 1 fits exactly on 0..9. The
    // empty range 2..2 is widened to 1..3 with a step of 0.5.
    const Case cases[] = {
        {0, 9, 8, {0, 10, 2}},    {0, 9, 10, {0, 9, 1}},      {0, 37, 5, {0, 40, 10}},
        {-3, 12, 4, {-5, 15, 5}}, {0, 0.7, 5, {0, 0.8, 0.2}}, {2, 2, 4, {1, 3, 0.5}},
    };
    for (const auto& c : cases) {
        const AxisScale axis = NiceAxis(c.low, c.high, c.maxTicks);
        EXPECT_NEAR(axis.low, c.expected.low, 1e-12) << c.low << ".." << c.high;
        EXPECT_NEAR(axis.high, c.expected.high, 1e-12) << c.low << ".." << c.high;
        EXPECT_NEAR(axis.step, c.expected.step, 1e-12) << c.low << ".." << c.high;
        // A few ticks beyond maxTicks are tolerated, because rounding the ends outward can add
        // ticks.
        EXPECT_LE(axis.TickCount(), c.maxTicks + 3);
    }
    // A NaN bound must still give an ordered axis rather than a NaN or reversed one.
    const AxisScale broken = NiceAxis(std::nan(""), 1, 5);
    EXPECT_LT(broken.low, broken.high);
    // A span near 2.55e40 must still produce more than one tick, so the step computation has to
    // stay finite for huge ranges.
    EXPECT_GT(NiceAxis(0, 1e38 * 255, 6).TickCount(), 1);
}

TEST(GanttChart, BarsRunFromStartToFinishOnTheirRowsInTheirColours) {
    const auto bars = Project();
    RecordingCanvas canvas;
    const GanttLayout layout = LayOutGanttChart(canvas, bars, kWidth, kHeight);
    ASSERT_EQ(layout.bars.size(), bars.size());
    // Row 0 at the bottom, each row higher than the one before.
    for (std::size_t i = 1; i < bars.size(); ++i)
        EXPECT_LT(layout.bars[i].bottom, layout.bars[i - 1].top + 1) << i;
    // Jobs starting at 0 begin at the axis; lengths scale alike.
    EXPECT_EQ(layout.bars[0].left, layout.plot.left);
    // Job 2 starts at 3, where job 0 ends. Right edges are exclusive, so the shared pixel is right
    // - 1.
    EXPECT_EQ(layout.bars[2].left, layout.bars[0].right - 1);
    const auto width = [&](std::size_t i) { return layout.bars[i].right - layout.bars[i].left; };
    // The lengths are 4 and 3, so width(2)/width(0) should be 4/3. The 8-pixel tolerance absorbs
    // pixel rounding.
    EXPECT_NEAR(width(2) * 3.0, width(0) * 4.0, 8);
    EXPECT_LE(layout.bars[4].right, layout.plot.right);

    // The canvas is cleared so that only the paint calls are checked, not anything recorded while
    // laying out.
    canvas.Clear();
    PaintGanttChart(canvas, bars, kWidth, kHeight, {});
    std::vector<platform::RecordedCall> drawnBars;
    // Solid-brush rectangles are taken as the bars. They must appear in bar order and match the
    // layout rectangles exactly.
    for (const auto& call : canvas.CallsOf(CallKind::Rectangle))
        if (call.brush.style == platform::BrushStyle::Solid) drawnBars.push_back(call);
    ASSERT_EQ(drawnBars.size(), bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(drawnBars[i].rect, layout.bars[i]);
        EXPECT_EQ(drawnBars[i].brush.colour,
                  bars[i].critical ? platform::colours::Red : platform::colours::Green);
    }
    const auto texts = canvas.Texts();
    for (const auto& bar : bars)
        EXPECT_NE(std::find(texts.begin(), texts.end(), bar.label), texts.end()) << bar.label;
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Job's Length & Start"), texts.end());
    // For a chart ending at 9, the axis is expected to carry a tick labelled 8.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "8"), texts.end()) << "a tick label";
}

TEST(GanttChart, StartTimeMarksShowOnlyWhenAsked) {
    auto bars = Project();
    // The start 2.5 appears nowhere else in the project, so each mark drawn adds exactly one "2.5"
    // text.
    bars[3].start = 2.5;
    const auto marks = [&](bool shown) {
        RecordingCanvas canvas;
        PaintGanttChart(canvas, bars, kWidth, kHeight, {shown, std::nullopt});
        const auto texts = canvas.Texts();
        return std::count(texts.begin(), texts.end(), "2.5");
    };
    EXPECT_EQ(marks(false), 0);
    EXPECT_EQ(marks(true), 1);
}

TEST(GanttChart, ManyJobsKeepEveryBarButThinTheirLabels) {
    std::vector<GanttBar> bars;
    // 250 rows in a 200-pixel chart leaves well under a pixel per row. Every bar is still laid
    // out, but only some labels can be drawn.
    for (int row = 0; row < 250; ++row) {
        std::string label = std::to_string(row);
        label.append(",x) - J");
        // Row k starts at k with length -2, so bar 10 covers 8..10.
        bars.push_back({row, row * 1.0, -2.0, label, false, 1});
    }
    RecordingCanvas canvas;
    PaintGanttChart(canvas, bars, kWidth, 200, {});
    const GanttLayout layout = LayOutGanttChart(canvas, bars, kWidth, 200);
    std::size_t labels = 0;
    for (const auto& text : canvas.Texts()) labels += text.ends_with(") - J");
    EXPECT_GT(labels, 5u);
    EXPECT_LT(labels, 40u);
    // A negative length runs from the finish back to the start.
    EXPECT_EQ(layout.bars[10].left, layout.XOf(8.0));
    EXPECT_EQ(layout.bars[10].right - 1, layout.XOf(10.0));
}

TEST(GanttChart, ClicksFindTheBarUnderThemAndThePanelDescribesIt) {
    auto bars = Project();
    bars[1].label = "(1,3) - C\xE2"
                    "bles"; // stored in Windows-1252
    RecordingCanvas canvas;
    const GanttLayout layout = LayOutGanttChart(canvas, bars, kWidth, kHeight);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& r = layout.bars[i];
        // The centre of each bar's rectangle must map back to that bar's index.
        EXPECT_EQ(GanttBarAt(layout, {(r.left + r.right) / 2, (r.top + r.bottom) / 2}), i);
    }
    // Near the plot's top-left corner there is no bar: the top row's job starts at 7, away from
    // the left edge.
    EXPECT_EQ(GanttBarAt(layout, {layout.plot.left + 1, layout.plot.top + 1}), std::nullopt);
    // Five pixels past the last bar's right end, on its own row, must hit nothing.
    EXPECT_EQ(GanttBarAt(layout, {layout.bars[4].right + 5, layout.YOfRow(4)}), std::nullopt);

    const GanttPanel none = GanttPanelFor(bars, std::nullopt);
    // With no bar chosen, every panel field reads "***".
    EXPECT_EQ(none.job, "***");
    EXPECT_EQ(none.critical, "***");
    const GanttPanel wires = GanttPanelFor(bars, 1);
    EXPECT_EQ(wires.job, "(1,3) - Câbles");
    EXPECT_EQ(wires.length, "2");
    EXPECT_EQ(wires.reserve, "4");
    EXPECT_EQ(wires.critical, "No");
    EXPECT_EQ(GanttPanelFor(bars, 2).critical, "Yes");
}

TEST(GanttChart, SavedNamesKeepOrTakeTheExtensionOfTheChosenFilter) {
    struct Case {
        const char* chosen;
        int filter;
        const char* expected;
    };
    // Filters 0, 1 and 2 mean BMP, WMF and EMF, and the out-of-range 7 falls back to EMF. An
    // extension matching the filter in any case is kept as typed. A different extension, such as
    // .emf under filter 0 or .bmpx, is replaced. A dot inside a folder name, as in plan.v2, is not
    // an extension, so one is appended.
    const Case cases[] = {
        {"/tmp/GanttChart.BMP", 1, "/tmp/GanttChart.WMF"},
        {"/tmp/plan.v2/chart", 2, "/tmp/plan.v2/chart.EMF"},
        {"/tmp/plan.v2/chart.emf", 0, "/tmp/plan.v2/chart.BMP"},
        {"chart", 7, "chart.EMF"},
        {"/tmp/g.bmp", 0, "/tmp/g.bmp"},
        {"/tmp/g.Wmf", 1, "/tmp/g.Wmf"},
        {"/tmp/g.bmp", 2, "/tmp/g.EMF"},
        {"/tmp/g.bmpx", 0, "/tmp/g.BMP"},
    };
    for (const auto& c : cases) EXPECT_EQ(GanttFileName(c.chosen, c.filter), c.expected);
}

} // namespace
} // namespace tovo::editor
