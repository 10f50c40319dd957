/*
 * Checks that RecordingCanvas keeps each call with the pen, brush and font in force, measures text
 * from the font size alone, and stores text together with its font.
 */
#include "platform/canvas/recording_canvas.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

TEST(RecordingCanvas, KeepsEveryCallWithTheStateInForce) {
    RecordingCanvas canvas;
    const Pen red{.colour = colours::Red, .width = 3, .style = PenStyle::Dash};
    canvas.SetPen(red);
    canvas.SetBrush({.colour = colours::Blue, .style = BrushStyle::Clear});
    // Each LineTo is recorded as a Line from the previous pen position. So the first line runs
    // from (1, 2) to (5, 6), and the second starts where the first ended.
    canvas.MoveTo({1, 2});
    canvas.LineTo({5, 6});
    canvas.LineTo({7, 8});
    const std::array<Point, 3> triangle{{{0, 0}, {4, 0}, {0, 4}}};
    canvas.Polygon(triangle);
    canvas.Arc({0, 0, 10, 10}, {10, 5}, {5, 0});
    canvas.SetPixel({3, 3}, colours::Lime);

    const auto lines = canvas.CallsOf(CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<Point>{{1, 2}, {5, 6}}));
    EXPECT_EQ(lines[1].points, (std::vector<Point>{{5, 6}, {7, 8}}));
    EXPECT_EQ(lines[1].pen, red);
    EXPECT_EQ(lines[1].brush.style, BrushStyle::Clear);
    EXPECT_EQ(canvas.PenPosition(), (Point{7, 8}));
    EXPECT_EQ(canvas.CallsOf(CallKind::Polygon).at(0).points.size(), 3u);
    const auto arc = canvas.CallsOf(CallKind::Arc).at(0);
    EXPECT_EQ(arc.rect, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(arc.points, (std::vector<Point>{{10, 5}, {5, 0}}));
    EXPECT_EQ(canvas.CallsOf(CallKind::SetPixel).at(0).colour, colours::Lime);
    // Only the one explicit SetPen is counted; drawing calls record their pen without adding
    // SetPen entries.
    EXPECT_EQ(canvas.Count(CallKind::SetPen), 1u);
}

TEST(RecordingCanvas, MeasuresTextFromTheFontSizeAlone) {
    RecordingCanvas canvas(72); // one point is one pixel
    canvas.SetFont({.face = "Courier New", .size = 10});
    // At 72 dpi, 10 points is 10 pixels per em: each character is 6 wide and the line is 12 high,
    // so three characters give 18 by 12.
    EXPECT_EQ(canvas.MeasureText("abc"), (TextSize{18, 12}));
    // π is one character, two bytes.
    EXPECT_EQ(canvas.TextWidth("2\u03C0"), 12);
    EXPECT_EQ(canvas.TextWidth(""), 0);

    RecordingCanvas printer(360);
    printer.SetFont({.size = 10});
    // At 360 dpi, 10 points is 50 pixels, and 50 times 1.15 rounds to 58.
    EXPECT_EQ(printer.TextHeight("x"), 58); // 50 pixels a em
}

TEST(RecordingCanvas, RecordsTextWithItsFont) {
    RecordingCanvas canvas;
    const Font names{.face = "Times New Roman", .size = 12, .bold = true, .italic = true};
    canvas.SetFont(names);
    canvas.TextOut({10, 20}, "x");
    ASSERT_EQ(canvas.Texts(), std::vector<std::string>{"x"});
    const auto text = canvas.CallsOf(CallKind::TextOut).at(0);
    EXPECT_EQ(text.points.at(0), (Point{10, 20}));
    EXPECT_EQ(text.font, names);
}

} // namespace
} // namespace platform
