/*
 * Supplies the program's pictures. Tool-bar icons and the program icon are loaded from the
 * compiled-in SVG set. The welcome picture is painted in code on a fixed-size pixmap.
 */
#include "plotane/ui/button_images.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace plotane::ui {

QIcon ImageBouton(const QString& resource) {
    // Each picture is an SVG file of the compiled-in icon set, named after the resource in
    // lower case, so the tool-bar code that names a resource is the one list of icons.
    return QIcon(QStringLiteral(":/plotane/icons/%1.svg").arg(resource.toLower()));
}

QIcon ProgramIcon() {
    return ImageBouton(QStringLiteral("PLOTANE"));
}

QPixmap ImageAccueil() {
    constexpr int kLargeur = 664;
    constexpr int kHauteur = 323;
    QPixmap pixmap(kLargeur, kHauteur);
    pixmap.fill(QColor(250, 250, 245));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Squared paper, axes and a few curves, as on a teacher's sheet.
    painter.setPen(QColor(215, 200, 230));
    // Grid lines every 16 pixels; 323 is not a multiple of 16, so the bottom row of squares is cut
    // short.
    for (int x = 0; x < kLargeur; x += 16) painter.drawLine(x, 0, x, kHauteur);
    for (int y = 0; y < kHauteur; y += 16) painter.drawLine(0, y, kLargeur, y);
    // The origin is at pixel (330, 200), below the middle, which leaves room for the titles drawn
    // above.
    const QPointF origin(330, 200);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(20, origin.y()), QPointF(kLargeur - 20, origin.y()));
    painter.drawLine(QPointF(origin.x(), kHauteur - 10), QPointF(origin.x(), 10));
    // Samples x from -9.5 to 9.5 in steps of 0.05 at 32 pixels per unit. A point within 5 pixels
    // of the top or bottom breaks the path, so the next visible point starts a new piece instead
    // of joining across the gap. For x*x/4-2 at x=9.5, y is about 20.6, which maps far above the
    // pixmap, so the parabola's arms end where they leave the image.
    const auto plot = [&](QColor colour, auto f) {
        QPainterPath path;
        bool started = false;
        for (double x = -9.5; x <= 9.5; x += 0.05) {
            const double y = f(x);
            const QPointF p(origin.x() + x * 32, origin.y() - y * 32);
            if (p.y() < 5 || p.y() > kHauteur - 5) {
                started = false;
                continue;
            }
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
        }
        painter.setPen(QPen(colour, 2.5));
        painter.drawPath(path);
    };
    plot(QColor(30, 80, 200), [](double x) { return x * x / 4 - 2; });
    plot(QColor(200, 40, 40), [](double x) { return 2 * std::sin(x); });
    plot(QColor(20, 140, 60), [](double x) { return std::exp(x / 3) - 3; });
    QFont title(QStringLiteral("Liberation Serif"));
    // Pixel sizes, not point sizes, keep the titles the same on the pixmap whatever the screen's
    // resolution.
    title.setPixelSize(64);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.setPen(QColor(40, 40, 90));
    painter.drawText(QRect(0, 10, kLargeur, 90), Qt::AlignCenter, QStringLiteral("Plotane"));
    QFont subtitle(QStringLiteral("Liberation Sans"));
    subtitle.setPixelSize(18);
    painter.setFont(subtitle);
    painter.drawText(QRect(0, 90, kLargeur, 30), Qt::AlignCenter,
                     QStringLiteral("Tracé de courbes dans un repère du plan"));
    painter.setPen(QColor(120, 120, 120));
    // One pixel less in each direction keeps the right and bottom edges of the border inside the
    // pixmap.
    painter.drawRect(0, 0, kLargeur - 1, kHauteur - 1);
    return pixmap;
}

} // namespace plotane::ui
