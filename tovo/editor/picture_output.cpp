/*
 * Gives the network window and the Gantt chart two shared tools. One measures text as the screen
 * does. The other prints a picture scaled to fit the printer page.
 */
#include "tovo/editor/picture_output.h"

#include "platform/canvas/qt_canvas.h"
#include "tovo/editor/network_surface.h"
#include "tovo/editor/print_fit.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <memory>

namespace tovo::editor {
namespace {

/// A painter on a one-pixel image: only its font metrics are used.
struct MeasuringSurface {
    MeasuringSurface()
        : image(1, 1, QImage::Format_RGB32), painter(&image), canvas(painter, kSurfaceDpi) {}
    QImage image;
    QPainter painter;
    platform::QtCanvas canvas;
};

} // namespace

TextMeasure ScreenTextMeasure() {
    // The shared_ptr keeps the image, painter and canvas at one address for as long as any copy of
    // the returned function lives; the painter is bound to that image.
    auto surface = std::make_shared<MeasuringSurface>();
    return [surface](const platform::Font& font, std::string_view text) {
        surface->canvas.SetFont(font);
        return surface->canvas.MeasureText(text);
    };
}

bool PrintPicture(QPrinter& printer, QSize size,
                  const std::function<void(platform::Canvas&)>& paint) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The page's printable area, in the printer's own device pixels.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = PrintScale(size.width(), size.height(), page.width(), page.height());
    painter.scale(scale, scale);
    platform::QtCanvas canvas(painter, kSurfaceDpi);
    // The callback draws in screen-pixel coordinates at kSurfaceDpi; the painter's scale maps them
    // onto the page.
    paint(canvas);
    painter.end();
    return true;
}

} // namespace tovo::editor
