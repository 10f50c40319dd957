#pragma once

#include "platform/canvas/canvas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// A canvas that writes an old-style Windows metafile (WMF) with a placeable
// header, in device pixels at the given resolution. Coordinates are clamped
// to the format's 16 bits. Text is stored in Windows-1252; characters the
// code page lacks become '?'.
class WmfCanvas final : public Canvas {
public:
    using TextMeasure = std::function<TextSize(const Font&, std::string_view)>;

    // The picture spans width x height pixels at `dpi` pixels per inch.
    // Without a measure, text is taken as 0.6 em per character and 1.15 em high.
    WmfCanvas(int width, int height, int dpi = 96, TextMeasure measure = {});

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

    // The whole file: placeable header, metafile header, records, end record.
    [[nodiscard]] std::string FileBytes() const;

private:
    enum class Slot { Pen, Brush, Font };
    void Record(std::uint16_t function, const std::vector<std::int16_t>& words);
    void RecordBytes(std::uint16_t function, const std::string& parameters);
    // Creates the object for `slot`, selects it and deletes the one it replaces.
    void Replace(Slot slot, std::uint16_t createFunction, const std::string& parameters);
    void SelectPenAndBrush();
    void PolyPoints(std::uint16_t function, std::span<const Point> points);

    int width_;
    int height_;
    int dpi_;
    TextMeasure measure_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::string records_;
    std::uint32_t largestRecordWords_ = 3;
    std::vector<bool> objectSlots_;
    int selected_[3] = {-1, -1, -1};
    std::uint16_t rop2_ = 13;
};

} // namespace platform
