/*
 * Implements RecordingCanvas. Each drawing or state call appends a RecordedCall holding a snapshot
 * of the pen, brush and font at that moment, then stores its arguments in it. Setters change the
 * current state before recording, so their own entry already shows the new value. MeasureText
 * derives sizes with integer arithmetic from the font size and resolution alone. The query helpers
 * filter the call list by kind, keeping the recorded order.
 */
#include "platform/canvas/recording_canvas.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace platform {

namespace {

// Counts UTF-8 code points by skipping continuation bytes, whose top two bits are 10. "π" is two
// bytes but one code point, and an empty string gives 0.
std::size_t CodePointCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

// The returned reference points into calls_ and is only valid until the next append may
// reallocate. Every caller therefore fills it in at once.
RecordedCall& RecordingCanvas::Record(CallKind kind) {
    RecordedCall call;
    call.kind = kind;
    call.pen = pen_;
    call.brush = brush_;
    call.font = font_;
    return calls_.emplace_back(std::move(call));
}

void RecordingCanvas::SetPen(const Pen& pen) {
    // The state is updated first, so the SetPen record carries the new pen.
    pen_ = pen;
    Record(CallKind::SetPen);
}

void RecordingCanvas::SetBrush(const Brush& brush) {
    brush_ = brush;
    Record(CallKind::SetBrush);
}

void RecordingCanvas::SetFont(const Font& font) {
    font_ = font;
    Record(CallKind::SetFont);
}

void RecordingCanvas::Line(Point from, Point to) {
    Record(CallKind::Line).points = {from, to};
}

void RecordingCanvas::Rectangle(const Rect& rect) {
    Record(CallKind::Rectangle).rect = rect;
}

void RecordingCanvas::FillRect(const Rect& rect) {
    Record(CallKind::FillRect).rect = rect;
}

void RecordingCanvas::Ellipse(const Rect& bounds) {
    Record(CallKind::Ellipse).rect = bounds;
}

void RecordingCanvas::Arc(const Rect& bounds, Point start, Point end) {
    auto& call = Record(CallKind::Arc);
    call.rect = bounds;
    call.points = {start, end};
}

void RecordingCanvas::Pie(const Rect& bounds, Point start, Point end) {
    auto& call = Record(CallKind::Pie);
    call.rect = bounds;
    call.points = {start, end};
}

void RecordingCanvas::Polygon(std::span<const Point> points) {
    Record(CallKind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::Polyline(std::span<const Point> points) {
    Record(CallKind::Polyline).points.assign(points.begin(), points.end());
}

void RecordingCanvas::PolyBezier(std::span<const Point> points) {
    Record(CallKind::PolyBezier).points.assign(points.begin(), points.end());
}

void RecordingCanvas::SetPixel(Point at, Colour colour) {
    auto& call = Record(CallKind::SetPixel);
    call.points = {at};
    call.colour = colour;
}

void RecordingCanvas::TextOut(Point topLeft, std::string_view utf8) {
    auto& call = Record(CallKind::TextOut);
    call.points = {topLeft};
    call.text = std::string(utf8);
}

void RecordingCanvas::DrawPicture(const Rect& destination, const Picture& picture) {
    auto& call = Record(CallKind::DrawPicture);
    call.rect = destination;
    call.picture = picture;
}

TextSize RecordingCanvas::MeasureText(std::string_view utf8) const {
    // Integer arithmetic keeps the measures free of floating-point ties.
    const long emPixels = (static_cast<long>(font_.size) * fontDpi_ + 36) / 72;
    const long charWidth = std::max(1L, (emPixels * 6 + 5) / 10);
    const long height = std::max(1L, (emPixels * 115 + 50) / 100);
    const auto width = static_cast<long>(CodePointCount(utf8)) * charWidth;
    return {static_cast<int>(width), static_cast<int>(height)};
}

// Returns copies, so the result stays valid after later calls or Clear.
std::vector<RecordedCall> RecordingCanvas::CallsOf(CallKind kind) const {
    std::vector<RecordedCall> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [kind](const RecordedCall& call) { return call.kind == kind; });
    return matching;
}

std::size_t RecordingCanvas::Count(CallKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(),
                      [kind](const RecordedCall& call) { return call.kind == kind; }));
}

// Only the text strings of TextOut calls, in drawing order; positions and fonts are left out.
std::vector<std::string> RecordingCanvas::Texts() const {
    std::vector<std::string> texts;
    for (const auto& call : calls_) {
        if (call.kind == CallKind::TextOut) texts.push_back(call.text);
    }
    return texts;
}

} // namespace platform
