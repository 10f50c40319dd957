#pragma once

#include "platform/canvas/colour.h"
#include "platform/canvas/picture.h"

#include <span>
#include <string>
#include <string_view>

namespace platform {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Device rectangle; the right column and the bottom row lie outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct TextSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextSize&, const TextSize&) = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear };

// How the pen's colour combines with the pixels already there.
enum class PenMode {
    Copy,    // the pen colour
    NotCopy, // the inverse of the pen colour
    NotXor,  // not (pen xor destination): drawing twice restores the picture
};

struct Pen {
    Colour colour = colours::Black;
    int width = 1; // device pixels; 0 draws one pixel wide
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    friend bool operator==(const Pen&, const Pen&) = default;
};

// Hatched styles draw parallel lines in the brush colour over a transparent
// background, like the hatch brushes of Windows drawings.
enum class BrushStyle {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    ForwardDiagonal,  // \\ falling to the right
    BackwardDiagonal, // // rising to the right
    Cross,
    DiagonalCross,
};

// The metafiles' hatch code (HS_*) of a hatched style; -1 for solid and clear.
constexpr int HatchCode(BrushStyle style) {
    switch (style) {
    case BrushStyle::Horizontal:
        return 0;
    case BrushStyle::Vertical:
        return 1;
    case BrushStyle::ForwardDiagonal:
        return 2;
    case BrushStyle::BackwardDiagonal:
        return 3;
    case BrushStyle::Cross:
        return 4;
    case BrushStyle::DiagonalCross:
        return 5;
    default:
        return -1;
    }
}

struct Brush {
    Colour colour = colours::White;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
    std::string face = "Arial";
    int size = 10; // points, at the canvas's font resolution
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int rotationTenths = 0; // counter-clockwise, tenths of a degree
    Colour colour = colours::Black;
    friend bool operator==(const Font&, const Font&) = default;
};

// Device-level drawing surface. Shapes are outlined with the pen and filled
// with the brush; text is placed by the top-left corner of its cell, in UTF-8,
// over a background filled with the brush unless the brush is clear.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPen(const Pen& pen) = 0;
    virtual void SetBrush(const Brush& brush) = 0;
    virtual void SetFont(const Font& font) = 0;
    [[nodiscard]] virtual const Pen& CurrentPen() const = 0;
    [[nodiscard]] virtual const Brush& CurrentBrush() const = 0;
    [[nodiscard]] virtual const Font& CurrentFont() const = 0;

    virtual void Line(Point from, Point to) = 0;
    virtual void Rectangle(const Rect& rect) = 0;
    // Fills with the brush only, no outline.
    virtual void FillRect(const Rect& rect) = 0;
    virtual void Ellipse(const Rect& bounds) = 0;
    // The arc of the ellipse inscribed in bounds, counter-clockwise from the
    // ray towards start to the ray towards end; equal rays give the whole ellipse.
    virtual void Arc(const Rect& bounds, Point start, Point end) = 0;
    virtual void Pie(const Rect& bounds, Point start, Point end) = 0;
    virtual void Polygon(std::span<const Point> points) = 0;
    virtual void Polyline(std::span<const Point> points) = 0;
    // A start point then three points per cubic piece.
    virtual void PolyBezier(std::span<const Point> points) = 0;
    virtual void SetPixel(Point at, Colour colour) = 0;
    virtual void TextOut(Point topLeft, std::string_view utf8) = 0;
    // Stretches the picture over the rectangle; transparent pixels leave what
    // is beneath.
    virtual void DrawPicture(const Rect& destination, const Picture& picture) = 0;
    [[nodiscard]] virtual TextSize MeasureText(std::string_view utf8) const = 0;

    [[nodiscard]] int TextWidth(std::string_view utf8) const { return MeasureText(utf8).width; }
    [[nodiscard]] int TextHeight(std::string_view utf8) const { return MeasureText(utf8).height; }

    void MoveTo(Point at) { penPosition_ = at; }
    void LineTo(Point to) {
        Line(penPosition_, to);
        penPosition_ = to;
    }
    [[nodiscard]] Point PenPosition() const { return penPosition_; }

protected:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

private:
    Point penPosition_{};
};

} // namespace platform
