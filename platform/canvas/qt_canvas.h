#pragma once

#include "platform/canvas/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

namespace platform {

// Draws through a QPainter on whatever device it was opened on (an image, a
// printer, a PDF writer). On pixel devices (images, pixmaps, widgets) shapes
// are antialiased, with integer coordinates at pixel centres so that
// horizontal and vertical one-pixel lines stay sharp; exclusive-or drawing
// stays aliased so that drawing twice restores the picture. Printers, PDF
// writers and pictures get the same aliased shapes as before: their output
// is resolved by the device. Text is antialiased everywhere.
class QtCanvas final : public Canvas {
public:
    // fontDpi: the resolution that turns font points into device pixels.
    QtCanvas(QPainter& painter, int fontDpi);

    // Whether shapes are antialiased on this painter's device.
    [[nodiscard]] bool Smooth() const { return smooth_; }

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

private:
    void ApplyPen();
    void ApplyBrush();
    [[nodiscard]] QPointF At(Point p) const;
    [[nodiscard]] QRectF OutlineBox(const Rect& rect) const;
    [[nodiscard]] QPolygonF ToPolygonF(std::span<const Point> points) const;

    QPainter& painter_;
    int fontDpi_;
    bool smooth_;
    Pen pen_;
    Brush brush_;
    Font font_;
    QFont qtFont_;
};

// An image with a painter and a canvas on it, for pictures and tests.
class ImageCanvas {
public:
    ImageCanvas(int width, int height, int dpi, Colour background);
    ImageCanvas(const ImageCanvas&) = delete;
    ImageCanvas& operator=(const ImageCanvas&) = delete;

    [[nodiscard]] Canvas& Surface() { return canvas_; }
    // Ends the painting; the canvas must not be used afterwards.
    [[nodiscard]] QImage Finish();

private:
    QImage image_;
    QPainter painter_;
    QtCanvas canvas_;
};

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

} // namespace platform
