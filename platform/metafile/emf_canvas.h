#pragma once

#include "platform/canvas/canvas.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The header's description of an enhanced metafile: the program that drew
// the picture, then the picture's name.
struct EmfDescription {
    std::string application = "Drawing";
    std::string picture = "Picture";
};

// A canvas that writes an enhanced Windows metafile (EMF) in device pixels at
// the given resolution. Coordinates keep their 32 bits and text is stored as
// UTF-16, so nothing is clamped or lost to a code page.
class EmfCanvas final : public Canvas {
public:
    using TextMeasure = std::function<TextSize(const Font&, std::string_view)>;

    // The picture spans width x height pixels at `dpi` pixels per inch.
    // Without a measure, text is taken as 0.6 em per character and 1.15 em high.
    EmfCanvas(int width, int height, int dpi = 96, TextMeasure measure = {},
              EmfDescription description = {});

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

    // The whole file: header, records, end record.
    [[nodiscard]] std::string FileBytes() const;

private:
    enum class Slot { Pen, Brush, Font };
    // A handle of the object table, or a stock object's number.
    using Handle = std::uint32_t;

    void Record(std::uint32_t type, const std::string& parameters);
    void RecordValue(std::uint32_t type, std::uint32_t value);
    // Creates an object in the lowest free handle, selects it for `slot` and
    // deletes the object it replaces.
    void Replace(Slot slot, std::uint32_t createType, const std::string& parameters);
    // Selects `object` (a handle or a stock object) for `slot` and deletes the
    // created object it replaces.
    void Select(Slot slot, Handle object);
    void ApplyPen();
    void ApplyBrush();
    void ApplyRop2(std::uint16_t rop2);
    void PolyPoints(std::uint32_t type16, std::uint32_t type32, std::span<const Point> points);

    int width_;
    int height_;
    int dpi_;
    TextMeasure measure_;
    EmfDescription description_;
    Pen pen_;
    Brush brush_;
    Font font_;
    std::string records_;
    std::uint32_t recordCount_ = 0;
    std::vector<bool> usedHandles_{true}; // handle 0 stands for the metafile itself
    std::array<Handle, 3> selected_{};    // 0 while a slot holds a stock object or nothing
    bool fontCreated_ = false;
    std::uint16_t rop2_ = 13;
    std::optional<Colour> backgroundColour_; // until text first paints its background
};

} // namespace platform
