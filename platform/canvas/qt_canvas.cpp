/*
 * Implements the device-level canvas on a QPainter, plus an off-screen image canvas built on it.
 * QtCanvas keeps its own pen, brush and font and copies them onto the painter through ApplyPen,
 * ApplyBrush and SetFont, so between calls the painter holds the current values. The constructor
 * decides once whether the device is an image, pixmap or widget; there shapes are antialiased and
 * shifted to pixel centres, elsewhere they stay aliased on whole pixels. The constructor and every
 * drawing call hold an UpperVectorStateReset for their whole run.
 */
#include "platform/canvas/qt_canvas.h"

#include "platform/canvas/vector_state.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Example: Rect{2, 0, 6, 3} becomes QRect(2, 0, 3, 2), whose outline covers columns 2 to 5 and
// rows 0 to 2, leaving column 6 and row 3 untouched.
QRect DeviceRect(const Rect& rect) {
    // Qt's aliased outline covers width + 1 pixels; the canvas excludes the far edges.
    return QRect(rect.left, rect.top, rect.right - rect.left - 1, rect.bottom - rect.top - 1);
}

QPolygon ToPolygon(std::span<const Point> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon.append(QPoint(p.x, p.y));
    return polygon;
}

// Pixel devices show the picture as it is drawn; other devices (printers, PDF,
// recorded pictures) keep the aliased shapes they have always had.
bool IsPixelDevice(const QPaintDevice* device) {
    // A painter with no device counts as a non-pixel device, so it draws aliased.
    if (device == nullptr) return false;
    const int type = device->devType();
    return type == QInternal::Image || type == QInternal::Pixmap || type == QInternal::Widget;
}

// In antialiased drawing pixel (x, y) spans x..x+1: its centre is half a pixel in.
constexpr double kPixelCentre = 0.5;

Qt::PenStyle ToQtStyle(PenStyle style) {
    switch (style) {
    case PenStyle::Solid:
        return Qt::SolidLine;
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Clear:
        return Qt::NoPen;
    }
    // Reached only for a value outside the enumeration; it falls back to a solid line.
    return Qt::SolidLine;
}

Qt::BrushStyle ToQtBrushStyle(BrushStyle style) {
    switch (style) {
    case BrushStyle::Solid:
        return Qt::SolidPattern;
    case BrushStyle::Clear:
        return Qt::NoBrush;
    case BrushStyle::Horizontal:
        return Qt::HorPattern;
    case BrushStyle::Vertical:
        return Qt::VerPattern;
    case BrushStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case BrushStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case BrushStyle::Cross:
        return Qt::CrossPattern;
    case BrushStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

// Qt measures elliptic arcs by the parametric angle, the canvas by the ray
// from the centre through a point: convert the ray into the parametric angle.
double ParametricDegrees(const QRectF& box, Point through) {
    const QPointF centre = box.center();
    // Clamping each radius to at least half a pixel keeps a box of zero or negative size from
    // dividing by zero.
    const double rx = std::max(box.width() / 2.0, 0.5);
    const double ry = std::max(box.height() / 2.0, 0.5);
    // Example: for a box centred at (5, 5) with radii 5 and 2.5, the point (5, 0) gives dx 0 and
    // dy 2, so 90 degrees, straight up.
    const double dx = (through.x - centre.x()) / rx;
    const double dy = -(through.y - centre.y()) / ry; // device rows grow downwards
    return std::atan2(dy, dx) * 180.0 / std::numbers::pi;
}

double CounterClockwiseSweep(double startDegrees, double endDegrees) {
    // The two angles lie between -180 and 180, so the result is in (0, 360]. From 90 to 0 gives
    // -90, raised to 270; equal rays give 0, raised to 360, which is the whole ellipse.
    double sweep = std::fmod(endDegrees - startDegrees, 360.0);
    if (sweep <= 1e-9) sweep += 360.0;
    return sweep;
}

} // namespace

// Only the three channels are passed, so the QColor is always fully opaque.
QColor ToQColor(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

Colour FromQColor(const QColor& colour) {
    return MakeColour(static_cast<std::uint8_t>(colour.red()),
                      static_cast<std::uint8_t>(colour.green()),
                      static_cast<std::uint8_t>(colour.blue()));
}

QtCanvas::QtCanvas(QPainter& painter, int fontDpi)
    : painter_(painter), fontDpi_(fontDpi), smooth_(IsPixelDevice(painter.device())) {
    // The initial pen and brush have to be applied directly: SetPen and SetBrush return early when
    // handed the values they already hold.
    const UpperVectorStateReset reset;
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    ApplyPen();
    ApplyBrush();
    SetFont(font_);
}

// Marks drawn by the thousand set the same pen and brush again and again: the
// painter already holds them, as every call that changes it puts it back.
void QtCanvas::SetPen(const Pen& pen) {
    if (pen == pen_) return;
    pen_ = pen;
    ApplyPen();
}

void QtCanvas::ApplyPen() {
    // NotCopy is done by drawing the inverted colour: red 0x0000FF becomes 0xFFFF00, which is
    // Aqua.
    const Colour colour = pen_.mode == PenMode::NotCopy ? (~pen_.colour & 0xFFFFFF) : pen_.colour;
    QPen qtPen(ToQColor(colour));
    // Widths 0 and 1 both give a one-pixel pen.
    qtPen.setWidth(std::max(1, pen_.width));
    qtPen.setStyle(ToQtStyle(pen_.style));
    // Square ends put a blended one-pixel line's end points in full, as aliased lines do.
    qtPen.setCapStyle(pen_.width > 1 ? Qt::RoundCap : (smooth_ ? Qt::SquareCap : Qt::FlatCap));
    qtPen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(qtPen);
    const bool rasterOps = painter_.paintEngine() != nullptr &&
                           painter_.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    // When the engine lacks raster operations, NotXor falls back to plain source-over drawing, the
    // same as Copy.
    painter_.setCompositionMode(pen_.mode == PenMode::NotXor && rasterOps
                                    ? QPainter::RasterOp_NotSourceXorDestination
                                    : QPainter::CompositionMode_SourceOver);
    // Blended edges would not cancel out when exclusive-or drawing is repeated.
    painter_.setRenderHint(QPainter::Antialiasing, smooth_ && pen_.mode != PenMode::NotXor);
}

QPointF QtCanvas::At(Point p) const {
    // Example: on a pixel device the point (3, 4) maps to (3.5, 4.5), the centre of that pixel, so
    // a one-pixel antialiased line lands on a single pixel row or column.
    const double shift = smooth_ ? kPixelCentre : 0.0;
    return {p.x + shift, p.y + shift};
}

QRectF QtCanvas::OutlineBox(const Rect& rect) const {
    const QRectF box(DeviceRect(rect));
    // Example: Rect{0, 0, 10, 10} becomes QRectF(0, 0, 9, 9), and on a pixel device QRectF(0.5,
    // 0.5, 9, 9).
    return smooth_ ? box.translated(kPixelCentre, kPixelCentre) : box;
}

void QtCanvas::SetBrush(const Brush& brush) {
    if (brush == brush_) return;
    brush_ = brush;
    ApplyBrush();
}

void QtCanvas::ApplyBrush() {
    QBrush brush(ToQColor(brush_.colour), ToQtBrushStyle(brush_.style));
    if (HatchCode(brush_.style) >= 0) {
        // Hatch lines keep the spacing they have on a screen (8 pixels at 96 dpi)
        // on a printer or an exported picture.
        const double scale = std::max(1.0, std::round(fontDpi_ / 96.0));
        brush.setTransform(QTransform::fromScale(scale, scale));
    }
    painter_.setBrush(brush);
}

void QtCanvas::SetFont(const Font& font) {
    font_ = font;
    qtFont_ = QFont(QString::fromStdString(font.face));
    // Points to device pixels: size 10 at 96 dpi is 13.33, rounded to 13. A size of 0 still gets
    // one pixel through the max below.
    const long pixels = std::lround(font.size * fontDpi_ / 72.0);
    qtFont_.setPixelSize(static_cast<int>(std::max(1L, pixels)));
    qtFont_.setBold(font.bold);
    qtFont_.setItalic(font.italic);
    qtFont_.setUnderline(font.underline);
    qtFont_.setStrikeOut(font.strikeOut);
    painter_.setFont(qtFont_);
}

void QtCanvas::Line(Point from, Point to) {
    const UpperVectorStateReset reset;
    if (smooth_) {
        painter_.drawLine(At(from), At(to));
    } else {
        painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    }
}

void QtCanvas::Rectangle(const Rect& rect) {
    const UpperVectorStateReset reset;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (smooth_) {
        painter_.drawRect(OutlineBox(rect));
    } else {
        painter_.drawRect(DeviceRect(rect));
    }
}

void QtCanvas::FillRect(const Rect& rect) {
    const UpperVectorStateReset reset;
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (brush_.style == BrushStyle::Clear) return;
    // Unlike the outline calls, this fills the full rectangle: Rect{0, 0, 16, 16} covers exactly
    // 16 by 16 pixels. It fills with the painter's brush, so a hatched brush keeps its scale
    // transform.
    painter_.fillRect(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
                      painter_.brush());
}

void QtCanvas::Ellipse(const Rect& bounds) {
    const UpperVectorStateReset reset;
    const QRect box = DeviceRect(bounds);
    // DeviceRect yields a width or height of zero once the bounds are only one pixel across, and
    // those boxes go to the fallback below.
    if (box.width() > 0 && box.height() > 0) {
        if (smooth_) {
            painter_.drawEllipse(OutlineBox(bounds));
        } else {
            painter_.drawEllipse(box);
        }
        return;
    }
    // Qt draws nothing for an ellipse one pixel across; the canvas draws that pixel.
    if (bounds.right <= bounds.left || bounds.bottom <= bounds.top) return;
    // Example: Rect{5, 5, 6, 20} fills the one-pixel column from row 5 to row 19, in the pen
    // colour, or in the brush colour when the pen is clear.
    const QColor colour =
        pen_.style != PenStyle::Clear ? painter_.pen().color() : painter_.brush().color();
    painter_.fillRect(
        QRect(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top),
        colour);
}

void QtCanvas::Arc(const Rect& bounds, Point start, Point end) {
    const UpperVectorStateReset reset;
    const QRectF box = OutlineBox(bounds);
    const double from = ParametricDegrees(box, start);
    const double sweep = CounterClockwiseSweep(from, ParametricDegrees(box, end));
    QPainterPath path;
    // Moving to the arc's start first keeps the path from drawing a line from the origin to the
    // arc.
    path.arcMoveTo(box, from);
    path.arcTo(box, from, sweep);
    // An arc is a line: the brush never fills it.
    painter_.strokePath(path, painter_.pen());
}

void QtCanvas::Pie(const Rect& bounds, Point start, Point end) {
    const UpperVectorStateReset reset;
    const QRectF box = OutlineBox(bounds);
    const double from = ParametricDegrees(box, start);
    const double sweep = CounterClockwiseSweep(from, ParametricDegrees(box, end));
    QPainterPath path;
    // Starting at the centre and closing the path gives the wedge two straight edges, so drawPath
    // outlines it with the pen and fills it with the brush.
    path.moveTo(box.center());
    path.arcTo(box, from, sweep);
    path.closeSubpath();
    painter_.drawPath(path);
}

void QtCanvas::Polygon(std::span<const Point> points) {
    const UpperVectorStateReset reset;
    // Fewer than two points draw nothing.
    if (points.size() < 2) return;
    if (smooth_) {
        painter_.drawPolygon(ToPolygonF(points));
    } else {
        painter_.drawPolygon(ToPolygon(points));
    }
}

void QtCanvas::Polyline(std::span<const Point> points) {
    const UpperVectorStateReset reset;
    if (points.size() < 2) return;
    if (smooth_) {
        painter_.drawPolyline(ToPolygonF(points));
    } else {
        painter_.drawPolyline(ToPolygon(points));
    }
}

QPolygonF QtCanvas::ToPolygonF(std::span<const Point> points) const {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) polygon.append(At(p));
    return polygon;
}

void QtCanvas::PolyBezier(std::span<const Point> points) {
    const UpperVectorStateReset reset;
    if (points.size() < 4) return;
    QPainterPath path(At(points[0]));
    // Each step uses three points, and points that do not complete a piece are ignored: with 7
    // points the pieces use 1 to 3 and 4 to 6, while with 6 points points 4 and 5 are dropped.
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(At(points[i]), At(points[i + 1]), At(points[i + 2]));
    // The brush is cleared only inside save and restore, so the curve is never filled and the
    // canvas's brush is back on the painter afterwards.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.restore();
}

void QtCanvas::SetPixel(Point at, Colour colour) {
    const UpperVectorStateReset reset;
    // A pixel is set whatever the pen mode.
    const auto mode = painter_.compositionMode();
    if (mode != QPainter::CompositionMode_SourceOver) {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // The pixel is filled on whole device coordinates, with no half-pixel shift, even on pixel
    // devices.
    painter_.fillRect(QRect(at.x, at.y, 1, 1), ToQColor(colour));
    if (mode != QPainter::CompositionMode_SourceOver) painter_.setCompositionMode(mode);
}

void QtCanvas::TextOut(Point topLeft, std::string_view utf8) {
    const UpperVectorStateReset reset;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QFontMetrics metrics(qtFont_, painter_.device());
    painter_.save();
    painter_.translate(topLeft.x, topLeft.y);
    // Qt turns clockwise as rows grow downwards, so the angle is negated: 900 tenths turns the
    // text 90 degrees counter-clockwise, reading upwards.
    if (font_.rotationTenths != 0) painter_.rotate(-font_.rotationTenths / 10.0);
    // Only a solid brush paints the text cell's background; clear and hatched brushes leave what
    // is beneath.
    if (brush_.style == BrushStyle::Solid) {
        painter_.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()),
                          ToQColor(brush_.colour));
    }
    // The pen change stays inside save and restore, so the canvas's pen is back on the painter
    // afterwards.
    painter_.setPen(ToQColor(font_.colour));
    // The baseline sits one ascent below the origin, so topLeft is the top of the text cell rather
    // than its baseline.
    painter_.drawText(QPoint(0, metrics.ascent()), text);
    painter_.restore();
}

void QtCanvas::DrawPicture(const Rect& destination, const Picture& picture) {
    const UpperVectorStateReset reset;
    if (!picture.Valid() || destination.right <= destination.left ||
        destination.bottom <= destination.top)
        return;
    // Wraps the pixels without copying them; the image lives only for this call.
    const QImage image(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width,
                       picture.height, picture.width * 4, QImage::Format_ARGB32);
    painter_.save();
    // Source-over is forced for the picture, whatever the pen mode, so transparent pixels keep
    // what lies beneath; restore puts the pen's mode back.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRect(destination.left, destination.top,
                             destination.right - destination.left,
                             destination.bottom - destination.top),
                       image);
    painter_.restore();
}

TextSize QtCanvas::MeasureText(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // Measured against the painter's device, so the sizes match what TextOut draws there.
    const QFontMetrics metrics(qtFont_, painter_.device());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

namespace {

QImage BlankImage(int width, int height, int dpi, Colour background) {
    // Sizes below one pixel are raised to one.
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    // Example: 96 dpi is 96 / 0.0254 = 3779.5 dots per metre, rounded to 3780.
    const int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(ToQColor(background));
    return image;
}

} // namespace

// Each member is built on the previous one: the painter paints on image_, and canvas_ draws
// through that painter.
ImageCanvas::ImageCanvas(int width, int height, int dpi, Colour background)
    : image_(BlankImage(width, height, dpi, background)), painter_(&image_),
      canvas_(painter_, dpi) {}

QImage ImageCanvas::Finish() {
    // Ending the painter completes any pending drawing before the image is returned; a second call
    // finds the painter inactive and just returns the image again.
    if (painter_.isActive()) painter_.end();
    return image_;
}

} // namespace platform
