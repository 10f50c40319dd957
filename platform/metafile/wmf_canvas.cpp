/*
 * Builds a placeable Windows metafile in memory. Each drawing call appends a record to a byte
 * buffer, and FileBytes later prefixes the placeable and metafile headers and appends the end
 * record. Pens, brushes and fonts are table objects: Replace creates one in the lowest free slot,
 * selects it, then deletes the object it displaces. Table size and largest record size are tracked
 * as records are written. The constructor writes window setup and the first pen, brush and font
 * before any drawing, and text is stored as Windows-1252.
 */
#include "platform/metafile/wmf_canvas.h"

#include "platform/metafile/metafile_common.h"
#include "platform/text/windows1252.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

using metafile::Clamp16;
using metafile::PenStyleCode;
using metafile::Put16;
using metafile::Put32;
using metafile::Rop2Of;

// Record functions of the WMF format.
enum : std::uint16_t {
    kEof = 0x0000,
    kSetBkColor = 0x0201,
    kSetBkMode = 0x0102,
    kSetRop2 = 0x0104,
    kSetTextAlign = 0x012E,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kSelectObject = 0x012D,
    kDeleteObject = 0x01F0,
    kCreatePen = 0x02FA,
    kCreateBrush = 0x02FC,
    kCreateFont = 0x02FB,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kSetPixel = 0x041F,
    kTextOut = 0x0521,
    kArc = 0x0817,
    kPie = 0x081A,
    kPolygon = 0x0324,
    kPolyline = 0x0325,
    kStretchDib = 0x0F43,
};

constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

// A LOGBRUSH16: BS_SOLID, BS_NULL or BS_HATCHED with its HS_ code.
std::string LogBrush(const Brush& brush) {
    // A non-negative hatch code selects the hatched style (2). Otherwise Clear gives 1 and every
    // other style 0, and the hatch word is then written as 0.
    const int hatch = HatchCode(brush.style);
    std::string bytes;
    Put16(bytes, hatch >= 0 ? 2 : brush.style == BrushStyle::Clear ? 1 : 0);
    // Only the low 24 bits of the colour are stored.
    Put32(bytes, brush.colour & 0xFFFFFF);
    Put16(bytes, static_cast<std::uint16_t>(std::max(hatch, 0)));
    return bytes;
}

std::string StoredText(std::string_view utf8) {
    // The whole string is tried first. If that fails, each UTF-8 sequence is encoded on its own,
    // and any sequence without a Windows-1252 form becomes '?'.
    if (auto bytes = EncodeWindows1252(utf8)) return *bytes;
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The length comes from the lead byte: below 0x80 one byte, 110xxxxx two, 1110xxxx three,
        // anything else four. It is then clamped, so a truncated tail is encoded as one final
        // piece.
        std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        length = std::min(length, utf8.size() - i);
        const auto one = EncodeWindows1252(utf8.substr(i, length));
        out += one ? *one : std::string("?");
        i += length;
    }
    return out;
}

} // namespace

// Width, height and dpi are each raised to at least 1.
WmfCanvas::WmfCanvas(int width, int height, int dpi, TextMeasure measure)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), dpi_(std::max(dpi, 1)),
      measure_(std::move(measure)) {
    Record(kSetWindowOrg, {0, 0});
    // Parameters are listed last-first, so height precedes width, just as y precedes x in the
    // drawing records.
    Record(kSetWindowExt, {Clamp16(height_), Clamp16(width_)});
    Record(kSetTextAlign, {0}); // TA_LEFT | TA_TOP: text placed by its top-left corner
    // Mode 1 is the transparent background, the same value TextOut writes for a clear brush.
    Record(kSetBkMode, {1});
    SelectPenAndBrush();
    // SetFont receives font_ itself. Its equality shortcut is skipped while no font slot is
    // selected, so this call writes the first font.
    SetFont(font_);
}

void WmfCanvas::Record(std::uint16_t function, const std::vector<std::int16_t>& words) {
    std::string parameters;
    // Each word is written as its 16-bit pattern, so negative coordinates are kept as two's
    // complement.
    for (const auto w : words) Put16(parameters, static_cast<std::uint16_t>(w));
    RecordBytes(function, parameters);
}

void WmfCanvas::RecordBytes(std::uint16_t function, const std::string& parameters) {
    std::string padded = parameters;
    // Records are sized in 16-bit words, so odd-length data gets one zero byte. The size includes
    // the 3-word prefix: 4 parameter bytes make a 5-word record.
    if (padded.size() % 2 != 0) padded += '\0';
    const auto words = static_cast<std::uint32_t>(3 + padded.size() / 2);
    Put32(records_, words);
    Put16(records_, function);
    records_ += padded;
    // Feeds the metafile header's largest-record field.
    largestRecordWords_ = std::max(largestRecordWords_, words);
}

void WmfCanvas::Replace(Slot slot, std::uint16_t createFunction, const std::string& parameters) {
    // A new object takes the lowest free slot of the object table.
    const auto freeSlot = std::find(objectSlots_.begin(), objectSlots_.end(), false);
    const auto index = static_cast<int>(freeSlot - objectSlots_.begin());
    if (freeSlot == objectSlots_.end())
        objectSlots_.push_back(true);
    else
        *freeSlot = true;
    // The new object is created and selected before the old one is deleted. The old slot is freed
    // only afterwards, so the new object cannot land in it. Example: with the pen in slot 0 and
    // the brush in slot 1, a new pen takes slot 2 and slot 0 becomes free for the next object.
    RecordBytes(createFunction, parameters);
    Record(kSelectObject, {static_cast<std::int16_t>(index)});
    // selected_ holds the current table index for each object kind; a negative value means none
    // has been created yet.
    int& previous = selected_[static_cast<int>(slot)];
    if (previous >= 0) {
        Record(kDeleteObject, {static_cast<std::int16_t>(previous)});
        objectSlots_[static_cast<std::size_t>(previous)] = false;
    }
    previous = index;
}

void WmfCanvas::SelectPenAndBrush() {
    std::string pen;
    Put16(pen, PenStyleCode(pen_.style));
    // The pen record holds the style code, the width with negatives written as 0, a zero word and
    // the 24-bit colour.
    Put16(pen, static_cast<std::uint16_t>(std::max(pen_.width, 0)));
    Put16(pen, 0);
    Put32(pen, pen_.colour & 0xFFFFFF);
    Replace(Slot::Pen, kCreatePen, pen);
    Replace(Slot::Brush, kCreateBrush, LogBrush(brush_));
    // The raster mode is written only when it differs from the last one written, so pens sharing a
    // mode add no record.
    const std::uint16_t rop2 = Rop2Of(pen_.mode);
    if (rop2 != rop2_) {
        Record(kSetRop2, {static_cast<std::int16_t>(rop2)});
        rop2_ = rop2;
    }
}

void WmfCanvas::SetPen(const Pen& pen) {
    // An equal pen returns before writing anything, so repeated calls add nothing to the file.
    if (pen == pen_) return;
    pen_ = pen;
    std::string parameters;
    Put16(parameters, PenStyleCode(pen_.style));
    Put16(parameters, static_cast<std::uint16_t>(std::max(pen_.width, 0)));
    Put16(parameters, 0);
    Put32(parameters, pen_.colour & 0xFFFFFF);
    Replace(Slot::Pen, kCreatePen, parameters);
    const std::uint16_t rop2 = Rop2Of(pen_.mode);
    if (rop2 != rop2_) {
        Record(kSetRop2, {static_cast<std::int16_t>(rop2)});
        rop2_ = rop2;
    }
}

void WmfCanvas::SetBrush(const Brush& brush) {
    // An equal brush likewise writes nothing.
    if (brush == brush_) return;
    brush_ = brush;
    Replace(Slot::Brush, kCreateBrush, LogBrush(brush_));
}

void WmfCanvas::SetFont(const Font& font) {
    // While no font slot is selected, the equality shortcut is bypassed and a full font is
    // written.
    const bool first = selected_[static_cast<int>(Slot::Font)] < 0;
    if (!first && font == font_) return;
    // When only the colour differs, the text colour record suffices and no new font object is
    // created.
    const bool colourOnly =
        !first && font.face == font_.face && font.size == font_.size && font.bold == font_.bold &&
        font.italic == font_.italic && font.underline == font_.underline &&
        font.strikeOut == font_.strikeOut && font.rotationTenths == font_.rotationTenths;
    font_ = font;
    std::string colour;
    Put32(colour, font_.colour & 0xFFFFFF);
    // Text colour is written on every accepted change, because the font object carries no colour.
    RecordBytes(kSetTextColor, colour);
    if (colourOnly) return;
    std::string logFont;
    // The height is stored negated. Example: if EmPixels gave 10.6, llround yields 11 and -11 is
    // stored.
    const long long pixels = std::llround(metafile::EmPixels(font_, dpi_));
    Put16(logFont, static_cast<std::uint16_t>(Clamp16(-pixels))); // character height
    Put16(logFont, 0);                                            // width: from the height
    // Escapement and orientation both take the rotation in tenths of a degree.
    Put16(logFont, static_cast<std::uint16_t>(Clamp16(font_.rotationTenths)));
    Put16(logFont, static_cast<std::uint16_t>(Clamp16(font_.rotationTenths)));
    Put16(logFont, font_.bold ? 700 : 400);
    logFont += static_cast<char>(font_.italic ? 1 : 0);
    logFont += static_cast<char>(font_.underline ? 1 : 0);
    logFont += static_cast<char>(font_.strikeOut ? 1 : 0);
    logFont += '\0'; // ANSI character set: the text is Windows-1252
    // Output precision, clip precision, quality and pitch-and-family are all left at 0.
    logFont += std::string(4, '\0');
    // At most 31 bytes of the face name are kept, zero-padded to 32, so the name is always
    // terminated.
    std::string face = StoredText(font_.face).substr(0, 31);
    face.resize(32, '\0');
    logFont += face;
    Replace(Slot::Font, kCreateFont, logFont);
}

void WmfCanvas::Line(Point from, Point to) {
    // MoveTo then LineTo, each point written y first. Clamp16 pins out-of-range values to the
    // 16-bit limits.
    Record(kMoveTo, {Clamp16(from.y), Clamp16(from.x)});
    Record(kLineTo, {Clamp16(to.y), Clamp16(to.x)});
}

void WmfCanvas::Rectangle(const Rect& r) {
    // The bounds go out bottom, right, top, left.
    Record(kRectangle, {Clamp16(r.bottom), Clamp16(r.right), Clamp16(r.top), Clamp16(r.left)});
}

void WmfCanvas::FillRect(const Rect& rect) {
    // A rectangle without outline covers one pixel less: widen it by one.
    const Pen saved = pen_;
    // Switching to a clear pen and back adds up to two pen changes around the rectangle. Example:
    // {0, 150, 20, 170} is written as {0, 150, 21, 171}.
    SetPen({pen_.colour, 0, PenStyle::Clear, PenMode::Copy});
    Rectangle({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
    SetPen(saved);
}

void WmfCanvas::Ellipse(const Rect& r) {
    Record(kEllipse, {Clamp16(r.bottom), Clamp16(r.right), Clamp16(r.top), Clamp16(r.left)});
}

void WmfCanvas::Arc(const Rect& r, Point start, Point end) {
    // The end point comes first, then the start point, then the bounding box, each last-first.
    Record(kArc, {Clamp16(end.y), Clamp16(end.x), Clamp16(start.y), Clamp16(start.x),
                  Clamp16(r.bottom), Clamp16(r.right), Clamp16(r.top), Clamp16(r.left)});
}

void WmfCanvas::Pie(const Rect& r, Point start, Point end) {
    Record(kPie, {Clamp16(end.y), Clamp16(end.x), Clamp16(start.y), Clamp16(start.x),
                  Clamp16(r.bottom), Clamp16(r.right), Clamp16(r.top), Clamp16(r.left)});
}

void WmfCanvas::PolyPoints(std::uint16_t function, std::span<const Point> points) {
    // A record's point count is 16 bits: longer lists go in pieces.
    constexpr std::size_t kMaxPoints = 8000;
    for (std::size_t first = 0; first < points.size();) {
        const std::size_t count = std::min(kMaxPoints, points.size() - first);
        // Each record holds the point count followed by x, y pairs, unlike the single-point
        // records, which write y first.
        std::vector<std::int16_t> words{static_cast<std::int16_t>(count)};
        for (std::size_t i = first; i < first + count; ++i) {
            words.push_back(Clamp16(points[i].x));
            words.push_back(Clamp16(points[i].y));
        }
        Record(function, words);
        // A polygon is written as one record of at most 8000 points; only a polyline continues
        // into further pieces. Example: 10000 polyline points become pieces 0–7999 and 7999–9999.
        if (first + count >= points.size() || function == kPolygon) break;
        first += count - 1; // the next piece starts where this one ended
    }
}

void WmfCanvas::Polygon(std::span<const Point> points) {
    // Fewer than two points write nothing.
    if (points.size() >= 2) PolyPoints(kPolygon, points);
}

void WmfCanvas::Polyline(std::span<const Point> points) {
    if (points.size() >= 2) PolyPoints(kPolyline, points);
}

void WmfCanvas::PolyBezier(std::span<const Point> points) {
    // The old format has no curves: flatten each cubic piece into 16 segments.
    if (points.size() < 4) return;
    // Consecutive pieces share an end point, so i steps by three, and each piece adds only t =
    // 1/16 to 1 after the first point. Example: 7 points make two pieces and 1 + 32 points.
    // Trailing points short of a full piece add nothing.
    std::vector<Point> flat{points[0]};
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        const Point p0 = points[i], p1 = points[i + 1], p2 = points[i + 2], p3 = points[i + 3];
        for (int step = 1; step <= 16; ++step) {
            const double t = step / 16.0, u = 1 - t;
            const double x =
                u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
            const double y =
                u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
            flat.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
        }
    }
    Polyline(flat);
}

void WmfCanvas::SetPixel(Point at, Colour colour) {
    std::string parameters;
    // The parameters are the colour, then y and x.
    Put32(parameters, colour & 0xFFFFFF);
    Put16(parameters, static_cast<std::uint16_t>(Clamp16(at.y)));
    Put16(parameters, static_cast<std::uint16_t>(Clamp16(at.x)));
    RecordBytes(kSetPixel, parameters);
}

void WmfCanvas::TextOut(Point topLeft, std::string_view utf8) {
    std::string text = StoredText(utf8);
    // Text that encodes to nothing writes no record.
    if (text.empty()) return;
    // Text is capped at 32000 bytes, which keeps the length in the 16-bit count word.
    if (text.size() > 32000) text.resize(32000);
    // A clear brush leaves the text background transparent. Any other brush colour is written as
    // an opaque background (mode 2) before each text-out.
    if (brush_.style == BrushStyle::Clear) {
        Record(kSetBkMode, {1});
    } else {
        std::string colour;
        Put32(colour, brush_.colour & 0xFFFFFF);
        RecordBytes(kSetBkColor, colour);
        Record(kSetBkMode, {2});
    }
    std::string parameters;
    Put16(parameters, static_cast<std::uint16_t>(text.size()));
    parameters += text;
    // Padding after odd-length text keeps y and x word-aligned, while the count still holds the
    // unpadded length.
    if (parameters.size() % 2 != 0) parameters += '\0';
    Put16(parameters, static_cast<std::uint16_t>(Clamp16(topLeft.y)));
    Put16(parameters, static_cast<std::uint16_t>(Clamp16(topLeft.x)));
    RecordBytes(kTextOut, parameters);
}

void WmfCanvas::DrawPicture(const Rect& destination, const Picture& picture) {
    // An invalid picture, or an empty or inverted destination, writes nothing.
    if (!picture.Valid() || destination.right <= destination.left ||
        destination.bottom <= destination.top)
        return;
    const auto word = [](long long value) { return static_cast<std::uint16_t>(Clamp16(value)); };
    std::string parameters;
    // The AND raster operation combines the bitmap with what is already drawn instead of replacing
    // it.
    Put32(parameters, metafile::kRasterAnd);
    Put16(parameters, 0); // DIB_RGB_COLORS
    Put16(parameters, word(picture.height));
    Put16(parameters, word(picture.width));
    // Source x and y of 0, so the whole bitmap is the source.
    Put16(parameters, 0);
    Put16(parameters, 0);
    // The differences are taken in long long, so extreme bounds cannot overflow int before
    // clamping.
    Put16(parameters, word(static_cast<long long>(destination.bottom) - destination.top));
    Put16(parameters, word(static_cast<long long>(destination.right) - destination.left));
    Put16(parameters, word(destination.top));
    Put16(parameters, word(destination.left));
    // The bitmap header and pixel rows from Dib24 follow the fixed parameters in the same record.
    RecordBytes(kStretchDib, parameters + metafile::Dib24(picture));
}

TextSize WmfCanvas::MeasureText(std::string_view utf8) const {
    // The measuring callback is used when one is set; otherwise the fallback estimates from the
    // current font and dpi.
    if (measure_) return measure_(font_, utf8);
    return metafile::FallbackTextSize(font_, dpi_, utf8);
}

// The file is assembled anew on each call from records_, which stays unchanged, so drawing may
// continue afterwards.
std::string WmfCanvas::FileBytes() const {
    std::string header;
    Put32(header, kPlaceableKey);
    Put16(header, 0); // handle, always 0 in a file
    // The bounding box runs from (0, 0) to the width and height.
    Put16(header, 0);
    Put16(header, 0);
    Put16(header, static_cast<std::uint16_t>(Clamp16(width_)));
    Put16(header, static_cast<std::uint16_t>(Clamp16(height_)));
    // Units per inch, capped to fit 16 bits.
    Put16(header, static_cast<std::uint16_t>(std::min(dpi_, 0xFFFF)));
    Put32(header, 0);
    // The checksum is the XOR of the ten 16-bit words of the 20-byte header.
    std::uint16_t checksum = 0;
    for (std::size_t i = 0; i < header.size(); i += 2)
        checksum ^= static_cast<std::uint16_t>(static_cast<unsigned char>(header[i]) |
                                               (static_cast<unsigned char>(header[i + 1]) << 8));
    Put16(header, checksum);

    std::string end;
    Put32(end, 3);
    Put16(end, kEof);
    // The size in words counts the 9-word metafile header, the records and the 3-word end record.
    // Example: 100 record bytes give 9 + 106 / 2 = 62.
    const auto totalWords = static_cast<std::uint32_t>(9 + (records_.size() + end.size()) / 2);
    std::string meta;
    Put16(meta, 1);      // memory metafile type, which files carry too
    Put16(meta, 9);      // header size in words
    Put16(meta, 0x0300); // Windows 3.0 records
    Put32(meta, totalWords);
    // The object count is the table's peak size, at least 1.
    Put16(meta, static_cast<std::uint16_t>(std::max<std::size_t>(objectSlots_.size(), 1)));
    Put32(meta, largestRecordWords_);
    // The final word of the header is written as 0.
    Put16(meta, 0);
    return header + meta + records_ + end;
}

} // namespace platform
