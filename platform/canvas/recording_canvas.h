#pragma once

#include "platform/canvas/canvas.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

enum class CallKind {
    SetPen,
    SetBrush,
    SetFont,
    Line,
    Rectangle,
    FillRect,
    Ellipse,
    Arc,
    Pie,
    Polygon,
    Polyline,
    PolyBezier,
    SetPixel,
    TextOut,
    DrawPicture,
};

// One call with its arguments and the pen, brush and font in force for it.
struct RecordedCall {
    CallKind kind{};
    std::vector<Point> points; // line ends, arc rays, vertices, pixel, text corner
    Rect rect{};
    std::string text;
    Colour colour = 0; // SetPixel
    Picture picture;   // DrawPicture, into rect
    Pen pen;
    Brush brush;
    Font font;
};

// A canvas that draws nothing and keeps every call for inspection. Text is
// measured from the font size alone, so results do not depend on installed fonts:
// each code point is 0.6 em wide and a line is 1.15 em high.
class RecordingCanvas final : public Canvas {
public:
    explicit RecordingCanvas(int fontDpi = 96) : fontDpi_(fontDpi) {}

    void SetPen(const Pen& pen) override;
    void SetBrush(const Brush& brush) override;
    void SetFont(const Font& font) override;
    [[nodiscard]] const Pen& CurrentPen() const override { return pen_; }
    [[nodiscard]] const Brush& CurrentBrush() const override { return brush_; }
    [[nodiscard]] const Font& CurrentFont() const override { return font_; }

    void Line(Point from, Point to) override;
    void Rectangle(const Rect& rect) override;
    void FillRect(const Rect& rect) override;
    void Ellipse(const Rect& bounds) override;
    void Arc(const Rect& bounds, Point start, Point end) override;
    void Pie(const Rect& bounds, Point start, Point end) override;
    void Polygon(std::span<const Point> points) override;
    void Polyline(std::span<const Point> points) override;
    void PolyBezier(std::span<const Point> points) override;
    void SetPixel(Point at, Colour colour) override;
    void TextOut(Point topLeft, std::string_view utf8) override;
    void DrawPicture(const Rect& destination, const Picture& picture) override;
    [[nodiscard]] TextSize MeasureText(std::string_view utf8) const override;

    [[nodiscard]] const std::vector<RecordedCall>& Calls() const { return calls_; }
    [[nodiscard]] std::vector<RecordedCall> CallsOf(CallKind kind) const;
    [[nodiscard]] std::size_t Count(CallKind kind) const;
    [[nodiscard]] std::vector<std::string> Texts() const;
    void Clear() { calls_.clear(); }

private:
    RecordedCall& Record(CallKind kind);

    int fontDpi_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::vector<RecordedCall> calls_;
};

} // namespace platform
