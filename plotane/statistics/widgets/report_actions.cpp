/*
 * Turns a list of result lines into output in two ways: joined with newlines onto the clipboard,
 * or drawn on a printer page after the user accepts the print dialog. Printing positions
 * everything in millimetres converted to device pixels from the printer's resolution.
 */
#include "plotane/statistics/widgets/report_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace plotane::statistics {

void CopyLines(const QStringList& lines) {
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void PrintLines(QWidget* parent, const QString& fontFace, const QString& title,
                const QStringList& lines) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    // Cancelling the dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted) return;
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    // At 1200 dpi this gives 1200 / 25.4 ≈ 47.2 dots per mm, so 10 mm is about 472 device pixels.
    const double dotsPerMm = printer.resolution() / 25.4;
    // Millimetres from the paper's edges, not the printable area's.
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    // If the printable area starts 5 mm inside the paper, origin is −5 mm on that axis, which
    // pulls each offset back to the paper's edge.
    const QPointF origin = paper.topLeft() - page.topLeft();
    QFont font(fontFace, 12);
    font.setBold(true);
    painter.setFont(font);
    // Half this width is subtracted from the 100 mm mark so the title is centred on it; ascent is
    // added because drawText places the baseline at the given point.
    const double titleWidth = painter.fontMetrics().horizontalAdvance(title);
    painter.drawText(QPointF(origin.x() + 100 * dotsPerMm - titleWidth / 2,
                             origin.y() + 10 * dotsPerMm + painter.fontMetrics().ascent()),
                     title);
    font.setBold(false);
    font.setPointSize(10);
    painter.setFont(font);
    // Line i sits at 20 + 6·i mm, so the third line (i = 2) lands 32 mm down.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(
            QPointF(origin.x() + 10 * dotsPerMm,
                    origin.y() + (20 + 6 * i) * dotsPerMm + painter.fontMetrics().ascent()),
            QString(lines[i]).replace(QLatin1Char('\t'), QStringLiteral("    ")));
}

} // namespace plotane::statistics
