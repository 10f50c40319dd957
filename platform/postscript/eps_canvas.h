#pragma once

#include "platform/canvas/canvas.h"

#include <functional>
#include <set>
#include <string>

namespace platform {

struct Picture;

// A canvas that writes an Encapsulated PostScript picture: lines, shapes and
// fills stay vectors, text is set in the standard PostScript fonts that match
// the faces asked for (Helvetica for Arial, Times for Times New Roman,
// Courier for Courier New, Symbol), so any PostScript reader shows it without
// embedded fonts. Coordinates are device pixels at `dpi`, y growing
// downwards; the bounding box is the picture's size in points.
//
// PostScript paints opaquely: the not-xor pen mode draws like copy, and the
// not-copy mode paints the pen's inverse colour.
class EpsCanvas final : public Canvas {
public:
    using TextMeasure = std::function<TextSize(const Font&, std::string_view)>;

    // Without a measure, text is taken as 0.6 em per character and 1.15 em high.
    EpsCanvas(int width, int height, int dpi = 96, TextMeasure measure = {},
              std::string title = "Picture");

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
    [[nodiscard]] TextSize MeasureText(std::string_view utf8) const override;
    // Stretches a raster picture over the rectangle as runs of filled
    // rectangles; transparent pixels leave what is beneath.
    void DrawPicture(const Rect& destination, const Picture& picture) override;

    // The whole file: header comments, prolog with the fonts used, the page.
    [[nodiscard]] std::string FileBytes() const;

private:
    // The current path is filled with the brush, then outlined with the pen.
    void FillAndStroke(const Rect& bounds);
    void Fill(const Rect& bounds);
    void Stroke();
    void SetColour(Colour colour);
    void Emit(const std::string& line);
    // The name under which the prolog defines a standard font, re-encoded.
    std::string FontResource(const Font& font, bool symbol);

    int width_;
    int height_;
    int dpi_;
    TextMeasure measure_;
    std::string title_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::string body_;
    std::set<std::string> fonts_;
};

} // namespace platform
