/*
 * Records drawing calls as PostScript text and assembles an EPS file from them. Each shape method
 * builds a path in `body_` and ends with Stroke, Fill or both. These read the current pen and
 * brush and emit colour, dash and width settings. Fill keeps the path for the following Stroke.
 * Text is split into runs for a re-encoded Latin font or Symbol, and every font used is noted in
 * `fonts_`. FileBytes wraps the body in the header, a prolog that defines those fonts and a flip
 * to y-down pixel space, so it must be called after all drawing.
 */
#include "platform/postscript/eps_canvas.h"

#include "platform/text/utf8.h"

#if __has_include("platform/canvas/picture.h")
#include "platform/canvas/picture.h"
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Lengths in the file: device pixels, three decimals at most.
std::string Num(double value) {
    // NaN or infinity would make invalid PostScript, so they print as 0.
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string Pt(double x, double y) {
    return Num(x) + " " + Num(y);
}

// The centre of a device pixel, where one-pixel lines are drawn.
std::string Centre(Point p) {
    return Pt(p.x + 0.5, p.y + 0.5);
}

// Characters past Latin-1 that the encoding vector places in 128..159, as
// the Windows code page of the drawings does.
struct ExtraGlyph {
    char32_t code;
    // Byte value in the re-encoded font; FileBytes writes each glyph name into this slot of the
    // encoding vector.
    unsigned char slot;
    const char* name;
};
constexpr std::array<ExtraGlyph, 13> kExtraGlyphs{{
    {U'\u2018', 128, "quoteleft"},
    {U'\u2019', 129, "quoteright"},
    {U'\u201C', 130, "quotedblleft"},
    {U'\u201D', 131, "quotedblright"},
    {U'\u2026', 132, "ellipsis"},
    {U'\u2013', 133, "endash"},
    {U'\u2014', 134, "emdash"},
    {U'\u0152', 135, "OE"},
    {U'\u0153', 136, "oe"},
    {U'\u2022', 137, "bullet"},
    {U'\u2122', 138, "trademark"},
    {U'\u0160', 139, "Scaron"},
    {U'\u0161', 140, "scaron"},
}};

// Greek letters as the Symbol font places them.
char SymbolLetter(char32_t c) {
    static constexpr std::string_view kLower = "abgdezhqiklmnxoprVstufcyw";
    static constexpr std::string_view kUpper = "ABGDEZHQIKLMNXOPR?STUFCYW";
    // The index is the offset from alpha, so the 25 letters match the 25 characters of each table.
    if (c >= U'\u03B1' && c <= U'\u03C9') return kLower[c - U'\u03B1'];
    // U+03A2 has no capital letter, so it is excluded; its '?' in the table only keeps the
    // following capitals aligned.
    if (c >= U'\u0391' && c <= U'\u03A9' && c != U'\u03A2') return kUpper[c - U'\u0391'];
    return 0;
}

// A run of text in one font: the Latin font or Symbol for Greek letters.
struct TextRun {
    bool symbol = false;
    std::string bytes;
};

std::vector<TextRun> Runs(std::string_view utf8) {
    std::vector<TextRun> runs;
    const auto put = [&runs](bool symbol, char byte) {
        // A new run starts only when the font changes, so consecutive letters of one kind share a
        // single show.
        if (runs.empty() || runs.back().symbol != symbol) runs.push_back({symbol, {}});
        runs.back().bytes += byte;
    };
    std::size_t at = 0;
    while (at < utf8.size()) {
        const std::optional<char32_t> c = ReadUtf8(utf8, at);
        // A byte that does not decode becomes '?' and scanning resumes at the next byte.
        if (!c) {
            ++at;
            put(false, '?');
            continue;
        }
        // ASCII and Latin-1 from 0xA0 map to themselves; 0x80..0x9F fall through, and the ones
        // with no extra glyph become '?'.
        if (*c < 0x80 || (*c >= 0xA0 && *c <= 0xFF)) {
            put(false, static_cast<char>(*c));
        } else if (const char letter = SymbolLetter(*c)) {
            put(true, letter);
        } else {
            const auto extra = std::find_if(kExtraGlyphs.begin(), kExtraGlyphs.end(),
                                            [&c](const ExtraGlyph& g) { return g.code == *c; });
            put(false, extra != kExtraGlyphs.end() ? static_cast<char>(extra->slot) : '?');
        }
    }
    return runs;
}

std::string PsString(std::string_view bytes) {
    std::string out = "(";
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        // Parentheses and backslash are string delimiters in PostScript and must be escaped.
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 32 || c > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += ch;
        }
    }
    return out + ")";
}

// The standard font that stands for a face, with its share of the em above
// the baseline.
struct StandardFace {
    std::string name;
    double ascent;
};

StandardFace StandardFaceOf(const Font& font, bool symbol) {
    if (symbol) return {"Symbol", 0.86};
    std::string face;
    for (const char c : font.face)
        face += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool bold = font.bold;
    const bool italic = font.italic;
    // Monospace is checked before serif, so a face naming both maps to Courier.
    if (face.find("courier") != std::string::npos || face.find("mono") != std::string::npos) {
        const char* names[] = {"Courier", "Courier-Oblique", "Courier-Bold", "Courier-BoldOblique"};
        return {names[(bold ? 2 : 0) + (italic ? 1 : 0)], 0.83};
    }
    if (face.find("times") != std::string::npos || face.find("serif") != std::string::npos ||
        face.find("roman") != std::string::npos) {
        // A face containing "serif" but also "sans" falls through to Helvetica.
        if (face.find("sans") == std::string::npos) {
            // Index is bold·2 + italic, matching the order of the names.
            const char* names[] = {"Times-Roman", "Times-Italic", "Times-Bold", "Times-BoldItalic"};
            return {names[(bold ? 2 : 0) + (italic ? 1 : 0)], 0.89};
        }
    }
    if (face == "symbol") return {"Symbol", 0.86};
    const char* names[] = {"Helvetica", "Helvetica-Oblique", "Helvetica-Bold",
                           "Helvetica-BoldOblique"};
    return {names[(bold ? 2 : 0) + (italic ? 1 : 0)], 0.905};
}

double EmPixels(const Font& font, int dpi) {
    // Font size is taken in points, whatever its sign: 12 pt at 96 dpi gives 16 pixels.
    return std::abs(font.size) * static_cast<double>(dpi) / 72.0;
}

std::string HatchPath(BrushStyle style, const Rect& b) {
    constexpr int kStep = 8;
    std::string path;
    const auto line = [&path](double x1, double y1, double x2, double y2) {
        path += Pt(x1, y1) + " moveto " + Pt(x2, y2) + " lineto\n";
    };
    const bool horizontal = style == BrushStyle::Horizontal || style == BrushStyle::Cross;
    const bool vertical = style == BrushStyle::Vertical || style == BrushStyle::Cross;
    const bool falling = style == BrushStyle::ForwardDiagonal || style == BrushStyle::DiagonalCross;
    const bool rising = style == BrushStyle::BackwardDiagonal || style == BrushStyle::DiagonalCross;
    const int w = b.right - b.left;
    const int h = b.bottom - b.top;
    // The hatch is aligned on the page so that neighbouring shapes match.
    const int x0 = b.left - ((b.left % kStep) + kStep) % kStep;
    const int y0 = b.top - ((b.top % kStep) + kStep) % kStep;
    if (horizontal)
        for (int y = y0; y <= b.bottom; y += kStep) line(b.left, y + 0.5, b.right, y + 0.5);
    if (vertical)
        for (int x = x0; x <= b.right; x += kStep) line(x + 0.5, b.top, x + 0.5, b.bottom);
    if (falling)
        for (int x = x0 - h; x <= b.right; x += kStep) line(x, b.top, x + h + 1, b.bottom + 1);
    if (rising)
        for (int x = x0; x <= b.right + h; x += kStep) line(x, b.top, x - h - 1, b.bottom + 1);
    (void)w;
    return path;
}

// Needs a non-empty span. Each point counts as its whole pixel, so right and bottom are exclusive.
Rect BoundsOf(std::span<const Point> points) {
    Rect r{points[0].x, points[0].y, points[0].x + 1, points[0].y + 1};
    for (const Point& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x + 1);
        r.bottom = std::max(r.bottom, p.y + 1);
    }
    return r;
}

// Ellipse parameters of a bounding rectangle and the angle, in degrees on
// the unit circle of that ellipse, of the ray towards a point (y down).
struct EllipseShape {
    double cx;
    double cy;
    double rx;
    double ry;
    [[nodiscard]] double AngleTo(Point p) const {
        // A zero radius gives that component 0 rather than dividing by zero.
        const double ux = rx > 0 ? (p.x - cx) / rx : 0;
        const double uy = ry > 0 ? (p.y - cy) / ry : 0;
        return std::atan2(uy, ux) * 180.0 / std::numbers::pi;
    }
};

EllipseShape ShapeOf(const Rect& b) {
    const double left = std::min(b.left, b.right);
    const double right = std::max(b.left, b.right);
    const double top = std::min(b.top, b.bottom);
    const double bottom = std::max(b.top, b.bottom);
    return {(left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2};
}

// The arc path: counter-clockwise on the picture, which is `arcn` once y
// points down. Equal rays give the whole ellipse.
std::string ArcPath(const EllipseShape& e, Point start, Point end, bool fromCentre) {
    double a1 = e.AngleTo(start);
    double a2 = e.AngleTo(end);
    // Equal rays would make arcn draw nothing, so a full turn is swept instead.
    if (start == end || a1 == a2) a2 = a1 - 360;
    // Saving the matrix and restoring it at the end keeps the later stroke width unscaled. The
    // 0.01 minimum avoids a singular scale for a flat ellipse.
    std::string path = "matrix currentmatrix " + Pt(e.cx, e.cy) + " translate " +
                       Num(std::max(e.rx, 0.01)) + " " + Num(std::max(e.ry, 0.01)) + " scale ";
    if (fromCentre) path += "0 0 moveto ";
    path += "0 0 1 " + Num(a1) + " " + Num(a2) + " arcn ";
    if (fromCentre) path += "closepath ";
    return path + "setmatrix\n";
}

} // namespace

EpsCanvas::EpsCanvas(int width, int height, int dpi, TextMeasure measure, std::string title)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), dpi_(dpi > 0 ? dpi : 96),
      measure_(std::move(measure)), title_(std::move(title)) {}

void EpsCanvas::Emit(const std::string& line) {
    body_ += line;
}

void EpsCanvas::SetPen(const Pen& pen) {
    pen_ = pen;
}
void EpsCanvas::SetBrush(const Brush& brush) {
    brush_ = brush;
}
void EpsCanvas::SetFont(const Font& font) {
    font_ = font;
}

void EpsCanvas::SetColour(Colour colour) {
    Emit(Num(RedOf(colour) / 255.0) + " " + Num(GreenOf(colour) / 255.0) + " " +
         Num(BlueOf(colour) / 255.0) + " setrgbcolor\n");
}

void EpsCanvas::Stroke() {
    // A clear pen draws nothing but still discards the path, so the next shape starts afresh.
    if (pen_.style == PenStyle::Clear) {
        Emit("newpath\n");
        return;
    }
    // Only the 24 colour bits are inverted, e.g. 0x0000FF becomes 0xFFFF00.
    const Colour colour = pen_.mode == PenMode::NotCopy ? (~pen_.colour & 0xFFFFFF) : pen_.colour;
    SetColour(colour);
    // Widths below 1 become 1; widths and dash lengths are in device pixels because the page is
    // scaled to pixels.
    const double width = std::max(pen_.width, 1);
    std::string dash = "[]";
    switch (pen_.style) {
    case PenStyle::Dash:
        dash = "[18 6]";
        break;
    case PenStyle::Dot:
        dash = "[3 3]";
        break;
    case PenStyle::DashDot:
        dash = "[9 6 3 6]";
        break;
    case PenStyle::DashDotDot:
        dash = "[9 3 3 3 3 3]";
        break;
    default:
        break;
    }
    Emit(Num(width) + " setlinewidth " + dash + " 0 setdash stroke\n");
}

void EpsCanvas::Fill(const Rect& bounds) {
    switch (brush_.style) {
    case BrushStyle::Clear:
        return;
    case BrushStyle::Solid:
        SetColour(brush_.colour);
        // gsave/grestore keep the current path after fill, so Stroke can still outline it.
        Emit("gsave fill grestore\n");
        return;
    default:
        SetColour(brush_.colour);
        // Hatch lines are clipped to the shape's path; grestore then restores the path and removes
        // the clip.
        Emit("gsave clip newpath\n" + HatchPath(brush_.style, bounds) +
             "1 setlinewidth [] 0 setdash stroke grestore\n");
        return;
    }
}

void EpsCanvas::FillAndStroke(const Rect& bounds) {
    Fill(bounds);
    Stroke();
}

void EpsCanvas::Line(Point from, Point to) {
    Emit("newpath " + Centre(from) + " moveto " + Centre(to) + " lineto\n");
    Stroke();
}

void EpsCanvas::Rectangle(const Rect& r) {
    const Rect n{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom)};
    // With a clear brush no fill path is built, because Fill would do nothing with it.
    if (brush_.style != BrushStyle::Clear) {
        Emit("newpath " + Pt(n.left, n.top) + " moveto " + Pt(n.right, n.top) + " lineto " +
             Pt(n.right, n.bottom) + " lineto " + Pt(n.left, n.bottom) + " lineto closepath\n");
        Fill(n);
    }
    // The outline runs through the pixels just inside the rectangle.
    Emit("newpath " + Pt(n.left + 0.5, n.top + 0.5) + " moveto " + Pt(n.right - 0.5, n.top + 0.5) +
         " lineto " + Pt(n.right - 0.5, n.bottom - 0.5) + " lineto " +
         Pt(n.left + 0.5, n.bottom - 0.5) + " lineto closepath\n");
    Stroke();
}

void EpsCanvas::FillRect(const Rect& r) {
    Emit("newpath " + Pt(r.left, r.top) + " moveto " + Pt(r.right, r.top) + " lineto " +
         Pt(r.right, r.bottom) + " lineto " + Pt(r.left, r.bottom) + " lineto closepath\n");
    Fill(r);
    // Fill leaves the path in place and FillRect never strokes, so it is cleared here.
    Emit("newpath\n");
}

void EpsCanvas::Ellipse(const Rect& bounds) {
    const EllipseShape e = ShapeOf(bounds);
    // Empty start and end points are equal, which makes ArcPath draw the full ellipse.
    Emit("newpath " + ArcPath(e, {}, {}, false) + "closepath\n");
    FillAndStroke(bounds);
}

void EpsCanvas::Arc(const Rect& bounds, Point start, Point end) {
    Emit("newpath " + ArcPath(ShapeOf(bounds), start, end, false));
    Stroke();
}

void EpsCanvas::Pie(const Rect& bounds, Point start, Point end) {
    Emit("newpath " + ArcPath(ShapeOf(bounds), start, end, true));
    FillAndStroke(bounds);
}

void EpsCanvas::Polygon(std::span<const Point> points) {
    if (points.empty()) return;
    std::string path = "newpath " + Centre(points[0]) + " moveto";
    for (std::size_t i = 1; i < points.size(); ++i) path += " " + Centre(points[i]) + " lineto";
    Emit(path + " closepath\n");
    FillAndStroke(BoundsOf(points));
}

void EpsCanvas::Polyline(std::span<const Point> points) {
    if (points.size() < 2) return;
    std::string path = "newpath " + Centre(points[0]) + " moveto";
    for (std::size_t i = 1; i < points.size(); ++i) {
        path += " " + Centre(points[i]) + " lineto";
        // A line break every 8 points keeps long polylines from producing overlong lines.
        if (i % 8 == 0) path += "\n";
    }
    Emit(path + "\n");
    Stroke();
}

void EpsCanvas::PolyBezier(std::span<const Point> points) {
    if (points.size() < 4) return;
    std::string path = "newpath " + Centre(points[0]) + " moveto";
    // Each curve uses the next three points; leftovers are dropped, e.g. 5 points give one curve
    // and point 4 is ignored.
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        path += " " + Centre(points[i]) + " " + Centre(points[i + 1]) + " " +
                Centre(points[i + 2]) + " curveto\n";
    }
    Emit(path);
    Stroke();
}

void EpsCanvas::SetPixel(Point at, Colour colour) {
    SetColour(colour);
    // rectfill does not touch the current path, and no Stroke follows.
    Emit(Pt(at.x, at.y) + " 1 1 rectfill\n");
}

TextSize EpsCanvas::MeasureText(std::string_view utf8) const {
    if (measure_) return measure_(font_, utf8);
    const double em = EmPixels(font_, dpi_);
    std::size_t characters = 0;
    // Counts bytes that are not UTF-8 continuation bytes, i.e. one per character. At 16 pixels per
    // em, "Héllo" gives 16·0.6·5 = 48 by lround(18.4) = 18.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return {static_cast<int>(std::lround(em * 0.6 * static_cast<double>(characters))),
            static_cast<int>(std::lround(em * 1.15))};
}

std::string EpsCanvas::FontResource(const Font& font, bool symbol) {
    const StandardFace face = StandardFaceOf(font, symbol);
    // Recording the face makes FileBytes define it in the prolog; the "-Latin" name is the one its
    // Reencode line creates.
    fonts_.insert(face.name);
    return face.name == "Symbol" ? std::string("/Symbol") : "/" + face.name + "-Latin";
}

void EpsCanvas::TextOut(Point topLeft, std::string_view utf8) {
    if (utf8.empty()) return;
    const TextSize size = MeasureText(utf8);
    const double angle = font_.rotationTenths / 10.0;
    // The background box is only painted for unrotated text.
    if (brush_.style != BrushStyle::Clear && angle == 0) {
        SetColour(brush_.colour);
        Emit(Pt(topLeft.x, topLeft.y) + " " + Num(size.width) + " " + Num(size.height) +
             " rectfill\n");
    }
    const double em = EmPixels(font_, dpi_);
    // The ascent always comes from the Latin face, so Symbol runs share the same baseline.
    const double ascent = StandardFaceOf(font_, false).ascent * em;
    SetColour(font_.colour);
    // Local space: origin at the top-left corner, y up, turned counter-clockwise.
    std::string text = "gsave " + Pt(topLeft.x, topLeft.y) + " translate 1 -1 scale " + Num(angle) +
                       " rotate 0 " + Num(-ascent) + " moveto\n";
    // Each show advances the current point, so runs chain along the baseline.
    for (const TextRun& run : Runs(utf8)) {
        text += FontResource(font_, run.symbol) + " findfont " + Num(em) + " scalefont setfont " +
                PsString(run.bytes) + " show\n";
    }
    const double thickness = std::max(em / 16, 1.0);
    if (font_.underline) {
        // Underline lies 0.11 em below the baseline, strike-out 0.3 em above it, both at least one
        // pixel thick.
        text += "newpath 0 " + Num(-ascent - em * 0.11) + " moveto " + Num(size.width) +
                " 0 rlineto " + Num(thickness) + " setlinewidth [] 0 setdash stroke\n";
    }
    if (font_.strikeOut) {
        text += "newpath 0 " + Num(-ascent + em * 0.3) + " moveto " + Num(size.width) +
                " 0 rlineto " + Num(thickness) + " setlinewidth [] 0 setdash stroke\n";
    }
    Emit(text + "grestore\n");
}

#if __has_include("platform/canvas/picture.h")
void EpsCanvas::DrawPicture(const Rect& destination, const Picture& picture) {
    if (!picture.Valid()) return;
    const double sx = static_cast<double>(destination.right - destination.left) / picture.width;
    const double sy = static_cast<double>(destination.bottom - destination.top) / picture.height;
    // Runs of one opaque colour along each row, as filled rectangles: the
    // picture stays sharp at any size and transparent pixels show what is beneath.
    std::optional<Colour> current;
    for (int y = 0; y < picture.height; ++y) {
        int x = 0;
        while (x < picture.width) {
            const std::uint32_t argb = picture.At(x, y);
            // Alpha below 128 counts as transparent and is skipped, leaving what is beneath.
            if ((argb >> 24) < 128) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < picture.width && picture.At(end, y) == argb) ++end;
            const Colour colour = OverBackground(argb | 0xFF000000u, colours::White);
            // setrgbcolor is emitted only when the colour changes between runs.
            if (current != colour) {
                SetColour(colour);
                current = colour;
            }
            // With 100 pixels of destination over a 50-pixel-wide picture, sx is 2, so a run from
            // x 3 to 6 becomes a rectangle at left + 6 and 6 wide.
            Emit(Pt(destination.left + x * sx, destination.top + y * sy) + " " +
                 Num((end - x) * sx) + " " + Num(sy) + " rectfill\n");
            x = end;
        }
    }
}
#endif

std::string EpsCanvas::FileBytes() const {
    // At 96 dpi the scale is 0.75, so 800 pixels become 600 points.
    const double scale = 72.0 / dpi_;
    const double widthPt = width_ * scale;
    const double heightPt = height_ * scale;
    std::string title;
    // Line breaks would end the DSC comment early, so they become spaces.
    for (const char c : title_) title += (c == '\r' || c == '\n') ? ' ' : c;
    std::string out = "%!PS-Adobe-3.0 EPSF-3.0\n";
    out += "%%BoundingBox: 0 0 " + std::to_string(static_cast<int>(std::ceil(widthPt))) + " " +
           std::to_string(static_cast<int>(std::ceil(heightPt))) + "\n";
    out += "%%HiResBoundingBox: 0 0 " + Num(widthPt) + " " + Num(heightPt) + "\n";
    out += "%%Title: " + title + "\n";
    out += "%%LanguageLevel: 2\n%%Pages: 1\n";
    if (!fonts_.empty()) {
        out += "%%DocumentNeededResources:";
        for (const std::string& font : fonts_) out += " font " + font;
        out += "\n";
    }
    out += "%%EndComments\n%%BeginProlog\n";
    // Latin-1 with the extra quotes, dashes and ligatures of the drawings.
    out += "/LatinEncoding ISOLatin1Encoding 256 array copy def\n";
    for (const ExtraGlyph& glyph : kExtraGlyphs)
        out += "LatinEncoding " + std::to_string(glyph.slot) + " /" + glyph.name + " put\n";
    // Reencode copies a font's dictionary except FID, swaps in LatinEncoding and defines the
    // result under a new name.
    out +=
        "/Reencode { findfont dup length dict begin { 1 index /FID ne { def } { pop pop } "
        "ifelse } forall /Encoding LatinEncoding def currentdict end definefont pop } bind def\n";
    for (const std::string& font : fonts_)
        if (font != "Symbol") out += "/" + font + "-Latin /" + font + " Reencode\n";
    out += "%%EndProlog\n%%Page: 1 1\n";
    // Moving the origin to the top and scaling by minus the scale vertically makes the body's
    // coordinates y-down device pixels.
    out += "save\n0 " + Num(heightPt) + " translate " + Num(scale) + " " + Num(-scale) +
           " scale\n1 setlinejoin 1 setlinecap\n";
    // Clipping to the picture keeps drawing outside it from spilling beyond the bounding box.
    out += "0 0 moveto " + std::to_string(width_) + " 0 lineto " + std::to_string(width_) + " " +
           std::to_string(height_) + " lineto 0 " + std::to_string(height_) +
           " lineto closepath clip newpath\n";
    out += body_;
    out += "restore\nshowpage\n%%Trailer\n%%EOF\n";
    return out;
}

} // namespace platform
