/*
 * Builds an Enhanced Metafile in memory. Each drawing call appends one or more records to
 * records_. FileBytes later wraps them between a header, computed from the final record count,
 * size and handle table, and an end-of-file record. A new pen, brush or font is created at the
 * lowest free entry of usedHandles_ and selected, and the object it replaces is deleted; selected_
 * keeps the current created handle of each slot. The constructor records the starting text
 * alignment, background mode, pen, brush and font. SetPen, SetBrush and SetFont record nothing
 * when the value is unchanged.
 */
#include "platform/metafile/emf_canvas.h"

#include "platform/metafile/emf_records.h"
#include "platform/metafile/metafile_common.h"
#include "platform/metafile/utf16_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

using namespace emf_records;

using metafile::Clamp32;
using metafile::PenStyleCode;
using metafile::Put32;
using metafile::Rop2Of;

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kNullPen = 0x80000008;   // stock object
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kOpaque = 2;
constexpr std::uint32_t kGeometricPen = 0x00010000; // round caps and joins: flags 0
constexpr std::uint32_t kGraphicsModeCompatible = 1;
constexpr std::size_t kHeaderFixedBytes = 108;
constexpr std::size_t kLogFontPanoseBytes = 320;

// The value passes through Clamp32 and is stored as its 32-bit two's-complement pattern.
void PutSigned(std::string& out, long long value) {
    Put32(out, static_cast<std::uint32_t>(Clamp32(value)));
}

void PutPoint(std::string& out, Point point) {
    PutSigned(out, point.x);
    PutSigned(out, point.y);
}

void PutRect(std::string& out, long long left, long long top, long long right, long long bottom) {
    PutSigned(out, left);
    PutSigned(out, top);
    PutSigned(out, right);
    PutSigned(out, bottom);
}

void PutRect(std::string& out, const Rect& rect) {
    PutRect(out, rect.left, rect.top, rect.right, rect.bottom);
}

void PutUtf16(std::string& out, const std::u16string& text) {
    for (const char16_t unit : text) metafile::Put16(out, unit);
}

// Appends 0 to 3 zero bytes so the size becomes a multiple of four. A size of 10 gets (4 - 2) % 4
// = 2 bytes, and a size of 8 gets (4 - 0) % 4 = 0.
void PadToFour(std::string& out) {
    out.append((4 - out.size() % 4) % 4, '\0');
}

// A point fits when Clamp16 leaves both coordinates unchanged.
bool FitsSixteenBits(Point point) {
    return point.x == metafile::Clamp16(point.x) && point.y == metafile::Clamp16(point.y);
}

// The face name as LOGFONTW keeps it: at most 31 UTF-16 units, never half a
// surrogate pair, then zeros up to 32.
std::u16string FaceName(std::string_view utf8) {
    std::u16string face = metafile::Utf16Of(utf8);
    // Cutting at 31 units can leave a high surrogate whose low half was dropped, and that
    // surrogate is removed. A 40-unit name therefore ends as 30 or 31 units, then zero-filled to
    // 32.
    if (face.size() > 31) {
        face.resize(31);
        if (face.back() >= 0xD800 && face.back() <= 0xDBFF) face.pop_back();
    }
    face.resize(32, u'\0');
    return face;
}

// Clamping to ±4e18 before llround keeps the result inside long long, whose range ends near
// 9.2e18.
long long Round(double value) {
    return std::llround(std::clamp(value, -4.0e18, 4.0e18));
}

} // namespace

// Width, height and resolution below 1 become 1, so the later divisions by dpi_ and the inclusive
// header bounds of width_ - 1 never go below zero.
EmfCanvas::EmfCanvas(int width, int height, int dpi, TextMeasure measure,
                     EmfDescription description)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), dpi_(std::max(dpi, 1)),
      measure_(std::move(measure)), description_(std::move(description)) {
    RecordValue(kSetTextAlign, 0); // TA_LEFT | TA_TOP: text placed by its top-left corner
    RecordValue(kSetBkMode, kTransparent);
    ApplyPen();
    ApplyBrush();
    // Passing font_ itself depends on fontCreated_ being false at this point, because otherwise
    // the equality check would skip the font record.
    SetFont(font_);
}

// Each record holds its type, then its total size including these two 4-byte fields, then the
// parameters padded to four bytes. For example, 6 bytes of parameters are stored as 8 and the
// record is sized 16. recordCount_ feeds the header's record count.
void EmfCanvas::Record(std::uint32_t type, const std::string& parameters) {
    std::string padded = parameters;
    PadToFour(padded);
    Put32(records_, type);
    Put32(records_, static_cast<std::uint32_t>(8 + padded.size()));
    records_ += padded;
    ++recordCount_;
}

void EmfCanvas::RecordValue(std::uint32_t type, std::uint32_t value) {
    std::string parameters;
    Put32(parameters, value);
    Record(type, parameters);
}

// Records the creation with the handle in front of the parameters, selects the new object (which
// deletes the slot's previous object), then stores the new handle as the slot's current one. With
// entries 0, 1 and 3 in use and 2 free, the new object takes 2; with no free entry the table grows
// by one.
void EmfCanvas::Replace(Slot slot, std::uint32_t createType, const std::string& parameters) {
    // A new object takes the lowest free handle, so the table stays small.
    const auto freeHandle = std::find(usedHandles_.begin(), usedHandles_.end(), false);
    const auto handle = static_cast<Handle>(freeHandle - usedHandles_.begin());
    if (freeHandle == usedHandles_.end())
        usedHandles_.push_back(true);
    else
        *freeHandle = true;
    std::string create;
    Put32(create, handle);
    Record(createType, create + parameters);
    // Select must run before selected_ is set, so that it deletes this slot's previous object
    // rather than the one just created.
    Select(slot, handle);
    selected_[static_cast<std::size_t>(slot)] = handle;
}

// The new object is selected first, so the old one is no longer selected when it is deleted and
// its handle is freed for reuse. The slot is then left at 0, so a stock object such as the null
// pen is never deleted later.
void EmfCanvas::Select(Slot slot, Handle object) {
    RecordValue(kSelectObject, object);
    Handle& previous = selected_[static_cast<std::size_t>(slot)];
    if (previous != 0) {
        RecordValue(kDeleteObject, previous);
        usedHandles_[previous] = false;
    }
    previous = 0;
}

void EmfCanvas::ApplyPen() {
    // Negative widths count as 0, and only the low 24 bits of the colour are kept. A dashed pen 3
    // wide takes the extended record, while a solid pen of any width or a dashed pen 1 wide takes
    // the simple one.
    const auto width = static_cast<std::uint32_t>(std::max(pen_.width, 0));
    const auto colour = pen_.colour & 0xFFFFFF;
    if (pen_.style == PenStyle::Clear) {
        Select(Slot::Pen, kNullPen);
    } else if (width > 1 && pen_.style != PenStyle::Solid) {
        // A simple pen wider than one pixel draws its dashes solid: a
        // geometric pen keeps them, as the screen shows them.
        std::string parameters;
        for (int i = 0; i < 4; ++i) Put32(parameters, 0); // no pattern bitmap
        Put32(parameters, kGeometricPen | PenStyleCode(pen_.style));
        Put32(parameters, width);
        Put32(parameters, 0); // BS_SOLID
        Put32(parameters, colour);
        Put32(parameters, 0); // hatch
        Put32(parameters, 0); // no custom dash entries
        Replace(Slot::Pen, kExtCreatePen, parameters);
    } else {
        std::string parameters;
        Put32(parameters, PenStyleCode(pen_.style));
        PutPoint(parameters, {static_cast<int>(width), 0});
        Put32(parameters, colour);
        Replace(Slot::Pen, kCreatePen, parameters);
    }
    // The pen's mode becomes the ROP2 mix. ApplyRop2 records it only when it differs from the last
    // mix recorded.
    ApplyRop2(Rop2Of(pen_.mode));
}

void EmfCanvas::ApplyBrush() {
    // A non-negative HatchCode marks a hatched style, stored as 2 with that code. Clear is stored
    // as 1, and any other style as 0 with hatch 0.
    const int hatch = HatchCode(brush_.style);
    std::string parameters;
    // BS_SOLID, BS_NULL or BS_HATCHED with its HS_ code.
    Put32(parameters, hatch >= 0 ? 2 : brush_.style == BrushStyle::Clear ? 1 : 0);
    Put32(parameters, brush_.colour & 0xFFFFFF);
    Put32(parameters, static_cast<std::uint32_t>(std::max(hatch, 0)));
    Replace(Slot::Brush, kCreateBrushIndirect, parameters);
}

void EmfCanvas::ApplyRop2(std::uint16_t rop2) {
    if (rop2 == rop2_) return;
    RecordValue(kSetRop2, rop2);
    rop2_ = rop2;
}

void EmfCanvas::SetPen(const Pen& pen) {
    if (pen == pen_) return;
    pen_ = pen;
    ApplyPen();
}

void EmfCanvas::SetBrush(const Brush& brush) {
    if (brush == brush_) return;
    brush_ = brush;
    ApplyBrush();
}

void EmfCanvas::SetFont(const Font& font) {
    if (fontCreated_ && font == font_) return;
    // Colour is set by a separate SetTextColor record and is not part of the font object. A change
    // of colour alone therefore keeps the current font, and any other change creates a new one.
    const bool colourOnly = fontCreated_ && font.face == font_.face && font.size == font_.size &&
                            font.bold == font_.bold && font.italic == font_.italic &&
                            font.underline == font_.underline &&
                            font.strikeOut == font_.strikeOut &&
                            font.rotationTenths == font_.rotationTenths;
    font_ = font;
    RecordValue(kSetTextColor, font_.colour & 0xFFFFFF);
    if (colourOnly) return;
    fontCreated_ = true;
    std::string logFont;
    // A negative height asks for the rounded EmPixels as the character height rather than the cell
    // height.
    PutSigned(logFont, -Round(metafile::EmPixels(font_, dpi_))); // character height
    PutSigned(logFont, 0);                                       // width: from the height
    PutSigned(logFont, font_.rotationTenths);                    // escapement
    PutSigned(logFont, font_.rotationTenths);                    // orientation
    PutSigned(logFont, font_.bold ? 700 : 400);
    logFont += static_cast<char>(font_.italic ? 1 : 0);
    logFont += static_cast<char>(font_.underline ? 1 : 0);
    logFont += static_cast<char>(font_.strikeOut ? 1 : 0);
    logFont += '\1'; // DEFAULT_CHARSET: the text is Unicode
    // Output precision, clip precision, quality and pitch-and-family stay 0.
    logFont += std::string(4, '\0');
    // The face name's 64 bytes follow the 28 bytes before it and end the 92-byte LOGFONTW.
    PutUtf16(logFont, FaceName(font_.face));
    // The full name, style and panose that follow stay empty.
    logFont.resize(kLogFontPanoseBytes, '\0');
    Replace(Slot::Font, kExtCreateFontIndirectW, logFont);
}

// A move followed by a line-to, which leaves the player's current position at the end point.
void EmfCanvas::Line(Point from, Point to) {
    std::string parameters;
    PutPoint(parameters, from);
    Record(kMoveToEx, parameters);
    parameters.clear();
    PutPoint(parameters, to);
    Record(kLineTo, parameters);
}

void EmfCanvas::Rectangle(const Rect& rect) {
    std::string parameters;
    PutRect(parameters, rect);
    Record(kRectangle, parameters);
}

void EmfCanvas::FillRect(const Rect& rect) {
    // An empty or inverted rectangle, or a clear brush, records nothing.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (brush_.style == BrushStyle::Clear) return;
    // A rectangle drawn with the null pen leaves out its last row and column
    // too: widen it by one so that it covers the rectangle. The brush paints
    // plainly whatever the pen's mode; the pen comes back afterwards.
    RecordValue(kSelectObject, kNullPen);
    const std::uint16_t rop2 = rop2_;
    ApplyRop2(metafile::kRop2CopyPen);
    std::string parameters;
    // The +1 is added in long long, so a right edge at the int maximum does not overflow before
    // the value is clamped.
    PutRect(parameters, rect.left, rect.top, rect.right + 1LL, rect.bottom + 1LL);
    Record(kRectangle, parameters);
    ApplyRop2(rop2);
    // The stored pen handle is selected again only when the pen is not clear, because a clear pen
    // already is the null pen.
    if (pen_.style != PenStyle::Clear)
        RecordValue(kSelectObject, selected_[static_cast<std::size_t>(Slot::Pen)]);
}

void EmfCanvas::Ellipse(const Rect& bounds) {
    std::string parameters;
    PutRect(parameters, bounds);
    Record(kEllipse, parameters);
}

void EmfCanvas::Arc(const Rect& bounds, Point start, Point end) {
    std::string parameters;
    PutRect(parameters, bounds);
    PutPoint(parameters, start);
    PutPoint(parameters, end);
    Record(kArc, parameters);
}

void EmfCanvas::Pie(const Rect& bounds, Point start, Point end) {
    std::string parameters;
    PutRect(parameters, bounds);
    PutPoint(parameters, start);
    PutPoint(parameters, end);
    Record(kPie, parameters);
}

void EmfCanvas::PolyPoints(std::uint32_t type16, std::uint32_t type32,
                           std::span<const Point> points) {
    // The compact 16-bit record when every point fits, else the 32-bit one:
    // coordinates are never clamped.
    const bool compact = std::all_of(points.begin(), points.end(), FitsSixteenBits);
    // Polygon and Polyline pass at least two points and PolyBezier at least four, so points[0]
    // exists. The bounds start there and widen to the minimum and maximum of all points.
    Rect bounds{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point p : points) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y),
                  std::max(bounds.right, p.x), std::max(bounds.bottom, p.y)};
    }
    std::string parameters;
    PutRect(parameters, bounds); // inclusive
    Put32(parameters, static_cast<std::uint32_t>(points.size()));
    for (const Point p : points) {
        if (compact) {
            // The casts keep the low 16 bits, which is exact here because compact means Clamp16
            // left every coordinate unchanged.
            metafile::Put16(parameters, static_cast<std::uint16_t>(p.x));
            metafile::Put16(parameters, static_cast<std::uint16_t>(p.y));
        } else {
            PutPoint(parameters, p);
        }
    }
    Record(compact ? type16 : type32, parameters);
}

void EmfCanvas::Polygon(std::span<const Point> points) {
    if (points.size() >= 2) PolyPoints(kPolygon16, kPolygon, points);
}

void EmfCanvas::Polyline(std::span<const Point> points) {
    if (points.size() >= 2) PolyPoints(kPolyline16, kPolyline, points);
}

void EmfCanvas::PolyBezier(std::span<const Point> points) {
    // A start point and whole cubic pieces only: a player rejects other counts.
    if (points.size() < 4) return;
    // The count is cut to one plus a multiple of three. For example, 9 points give 1 + (8 / 3) * 3
    // = 7, which drops the last two.
    PolyPoints(kPolyBezier16, kPolyBezier, points.first(1 + (points.size() - 1) / 3 * 3));
}

void EmfCanvas::SetPixel(Point at, Colour colour) {
    std::string parameters;
    PutPoint(parameters, at);
    Put32(parameters, colour & 0xFFFFFF);
    Record(kSetPixelV, parameters);
}

void EmfCanvas::TextOut(Point topLeft, std::string_view utf8) {
    const auto characters = metafile::ReadUtf8Characters(utf8);
    if (characters.empty()) return;
    // Players place each character by the advances stored with the text:
    // they come from the canvas's own measure, so the text keeps the width
    // the drawing was laid out with.
    std::u16string text;
    std::vector<int> advances;
    int previousRight = 0;
    for (const auto& character : characters) {
        const std::size_t unitsBefore = text.size();
        metafile::AppendUtf16(text, character.codePoint);
        // Each advance is the measured width of the prefix up to this character minus that of the
        // previous prefix. For example, prefixes measuring 7 and then 15 give advances of 7 and 8.
        const int right = MeasureText(utf8.substr(0, character.endByte)).width;
        advances.push_back(right - previousRight);
        // A character outside the BMP takes two UTF-16 units, and each unit needs an advance, so
        // the second unit gets 0.
        if (text.size() - unitsBefore == 2) advances.push_back(0); // low surrogate
        previousRight = right;
    }
    const TextSize size{previousRight, MeasureText(utf8).height};

    // The cell turns about its top-left corner, counter-clockwise.
    const double angle = font_.rotationTenths / 10.0 * std::numbers::pi / 180.0;
    const double c = std::cos(angle), s = std::sin(angle);
    double left = topLeft.x, top = topLeft.y, right = topLeft.x, bottom = topLeft.y;
    const std::array<std::pair<int, int>, 3> corners{
        {{size.width, 0}, {0, size.height}, {size.width, size.height}}};
    for (const auto& [u, v] : corners) {
        // Rotates the corner (u, v) with y pointing down. At 900 tenths, c = 0 and s = 1, so the
        // corner (w, 0) goes to (x, y - w) and the box grows upward.
        const double x = topLeft.x + u * c + v * s, y = topLeft.y - u * s + v * c;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }

    // Only a solid brush gives the text an opaque background in the brush colour. SetBkColor is
    // recorded only when that colour changes.
    const bool opaque = brush_.style == BrushStyle::Solid;
    if (opaque) {
        const Colour background = brush_.colour & 0xFFFFFF;
        if (backgroundColour_ != background) RecordValue(kSetBkColor, background);
        backgroundColour_ = background;
        RecordValue(kSetBkMode, kOpaque);
    }
    // This is the size of everything before the string: record type and size, bounds, mode, both
    // scales, reference point, count, this offset, options, rectangle and the advances' offset.
    constexpr std::size_t kStringOffset = 76;
    std::string parameters;
    // The bounds are inclusive: the floor of the rotated box's left and top, and the ceiling of
    // its right and bottom minus one. An unrotated text 10 wide at x = 5 spans 5 to 14.
    PutRect(parameters, Round(std::floor(left)), Round(std::floor(top)),
            Round(std::ceil(right)) - 1, Round(std::ceil(bottom)) - 1);
    Put32(parameters, kGraphicsModeCompatible);
    // At 96 dpi, a pixel is 2540 / 96 ≈ 26.46 hundredths of a millimetre, stored as the float's
    // bit pattern.
    const float scale = 2540.0F / static_cast<float>(dpi_); // pixels to 0.01 mm
    Put32(parameters, std::bit_cast<std::uint32_t>(scale));
    Put32(parameters, std::bit_cast<std::uint32_t>(scale));
    PutPoint(parameters, topLeft);
    Put32(parameters, static_cast<std::uint32_t>(text.size()));
    Put32(parameters, kStringOffset);
    Put32(parameters, 0); // no options: the rectangle below is unused
    PutRect(parameters, 0, 0, -1, -1);
    std::string string;
    PutUtf16(string, text);
    PadToFour(string);
    // The advances follow the padded string. For example, 3 UTF-16 units make 6 bytes padded to 8,
    // so the advances start at 76 + 8 = 84.
    Put32(parameters, static_cast<std::uint32_t>(kStringOffset + string.size()));
    parameters += string;
    for (const int advance : advances) PutSigned(parameters, advance);
    Record(kExtTextOutW, parameters);
    // Back to transparent: an opaque mode would also fill the gaps of dashed lines.
    if (opaque) RecordValue(kSetBkMode, kTransparent);
}

void EmfCanvas::DrawPicture(const Rect& destination, const Picture& picture) {
    // An invalid picture or an empty or inverted destination records nothing.
    if (!picture.Valid() || destination.right <= destination.left ||
        destination.bottom <= destination.top)
        return;
    constexpr std::uint32_t kBitmapOffset = 80; // from the record's start
    const std::string dib = metafile::Dib24(picture);
    std::string parameters;
    PutRect(parameters, destination.left, destination.top, destination.right - 1LL,
            destination.bottom - 1LL);
    PutPoint(parameters, {destination.left, destination.top});
    PutPoint(parameters, {0, 0});
    PutSigned(parameters, picture.width);
    PutSigned(parameters, picture.height);
    // The bitmap offset counts the 8 bytes of type and size plus the 72 bytes of fields before the
    // DIB. The pixel bits start right after the DIB header.
    Put32(parameters, kBitmapOffset);
    Put32(parameters, static_cast<std::uint32_t>(metafile::kDibHeaderBytes));
    Put32(parameters, kBitmapOffset + static_cast<std::uint32_t>(metafile::kDibHeaderBytes));
    Put32(parameters, static_cast<std::uint32_t>(dib.size() - metafile::kDibHeaderBytes));
    Put32(parameters, 0); // DIB_RGB_COLORS
    Put32(parameters, metafile::kRasterAnd);
    // The source size is the picture's and the destination size the rectangle's, so the player
    // stretches between them. The differences are taken in long long so that wide rectangles do
    // not overflow int.
    PutSigned(parameters, static_cast<long long>(destination.right) - destination.left);
    PutSigned(parameters, static_cast<long long>(destination.bottom) - destination.top);
    Record(kStretchDiBits, parameters + dib);
}

// TextOut takes both its advances and its bounds from this, so text widths follow the caller's
// measure when one was given, and otherwise the fallback's for the font and dpi.
TextSize EmfCanvas::MeasureText(std::string_view utf8) const {
    if (measure_) return measure_(font_, utf8);
    return metafile::FallbackTextSize(font_, dpi_, utf8);
}

std::string EmfCanvas::FileBytes() const {
    // The description is the application name, a NUL, the picture name and two NULs. The header
    // counts it in UTF-16 units and places it right after its fixed 108 bytes.
    std::u16string descriptionText = metafile::Utf16Of(description_.application);
    descriptionText += u'\0';
    descriptionText += metafile::Utf16Of(description_.picture);
    descriptionText += u'\0';
    descriptionText += u'\0';
    std::string description;
    PutUtf16(description, descriptionText);
    PadToFour(description);

    std::string end;
    Put32(end, kEof);
    // The end-of-file record takes 20 bytes: type, size, palette count, palette offset and the
    // size once more.
    Put32(end, 20);
    Put32(end, 0);  // no palette entries
    Put32(end, 16); // where they would start
    Put32(end, 20); // this record's size, read backwards

    // For example, 800 pixels at 96 dpi are 800 × 2540 / 96 ≈ 21167 hundredths of a millimetre.
    const auto toHundredthsOfMm = [this](int pixels) { return Round(pixels * 2540.0 / dpi_); };
    const std::size_t headerBytes = kHeaderFixedBytes + description.size();
    std::string header;
    Put32(header, kHeader);
    Put32(header, static_cast<std::uint32_t>(headerBytes));
    PutRect(header, 0, 0, width_ - 1LL, height_ - 1LL); // inclusive, in pixels
    PutRect(header, 0, 0, std::max(toHundredthsOfMm(width_) - 1, 0LL),
            std::max(toHundredthsOfMm(height_) - 1, 0LL)); // inclusive, in 0.01 mm
    Put32(header, kSignature);
    Put32(header, 0x10000); // version
    // The total size and the record count are known only here, once every drawing record exists.
    Put32(header, static_cast<std::uint32_t>(headerBytes + records_.size() + end.size()));
    // The count is two more than the drawing records, because the header and the end-of-file
    // record count too.
    Put32(header, recordCount_ + 2);
    // Counts every entry ever added to usedHandles_, whether freed or not.
    metafile::Put16(header, static_cast<std::uint16_t>(usedHandles_.size()));
    metafile::Put16(header, 0); // reserved
    Put32(header, static_cast<std::uint32_t>(descriptionText.size()));
    Put32(header, static_cast<std::uint32_t>(kHeaderFixedBytes));
    Put32(header, 0); // no palette
    // The reference device is the picture itself at its resolution.
    PutSigned(header, width_);
    PutSigned(header, height_);
    // The size in millimetres is at least 1. For example, 800 pixels at 96 dpi give 800 × 25.4 /
    // 96 ≈ 212.
    PutSigned(header, std::max(Round(width_ * 25.4 / dpi_), 1LL));
    PutSigned(header, std::max(Round(height_ * 25.4 / dpi_), 1LL));
    Put32(header, 0); // no pixel format
    Put32(header, 0);
    Put32(header, 0); // no OpenGL records
    // The same size in micrometres, 211667 for that example.
    PutSigned(header, Round(width_ * 25400.0 / dpi_));
    PutSigned(header, Round(height_ * 25400.0 / dpi_));
    header += description;
    return header + records_ + end;
}

} // namespace platform
