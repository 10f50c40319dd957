/*
 * Prints each line at the left edge on baselines one line spacing apart, moving to a new page once
 * a baseline would pass the printable height. Returns false if painting cannot begin, otherwise
 * the result of ending it.
 */
#include "tovo/simulation/text_printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace tovo::simulation {

bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    const QFontMetrics metrics(painter.font(), &printer);
    const int lineHeight = metrics.lineSpacing();
    const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    int y = metrics.ascent();
    for (const QString& line : lines) {
        if (y > pageHeight && y > lineHeight) {
            printer.newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y, line);
        y += lineHeight;
    }
    return painter.end();
}

} // namespace tovo::simulation
