/*
 * Paints the standard colours as a grid of 22-pixel cells, four per row, and marks the cell of the
 * first colour with "T" and the cell of the second with "F". A left click on a cell sets the first
 * colour and a right click sets the second; either one repaints and emits coloursChanged.
 * SetColours sets both colours and repaints without emitting.
 */
#include "plotane/curves/widgets/two_colour_grid.h"

#include <QMouseEvent>
#include <QPainter>

namespace plotane::curves {

namespace {

constexpr int kColonnes = 4;
constexpr int kCote = 22; // pixels per cell

QColor ToQColor(platform::Colour c) {
    return {platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)};
}

} // namespace

TwoColourGrid::TwoColourGrid(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setToolTip(QStringLiteral("Bouton gauche : couleur de la courbe ; bouton droit : couleur des "
                              "points"));
}

QSize TwoColourGrid::sizeHint() const {
    // With sixteen colours there are 16 / 4 = 4 rows, so the widget is 4 * 22 + 1 = 89 pixels each
    // way; the extra pixel lets the outline of the last column and row show.
    const int rows = static_cast<int>(platform::kStandardColours.size()) / kColonnes;
    return {kColonnes * kCote + 1, rows * kCote + 1};
}

void TwoColourGrid::SetColours(platform::Colour first, platform::Colour second) {
    first_ = first;
    second_ = second;
    update();
}

QRect TwoColourGrid::CellRect(int index) const {
    // Index 5 gives column 5 % 4 = 1 and row 5 / 4 = 1, which is the rect (22, 22, 22, 22).
    return {(index % kColonnes) * kCote, (index / kColonnes) * kCote, kCote, kCote};
}

void TwoColourGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (std::size_t i = 0; i < platform::kStandardColours.size(); ++i) {
        const platform::Colour colour = platform::kStandardColours[i];
        const QRect cell = CellRect(static_cast<int>(i));
        painter.fillRect(cell, ToQColor(colour));
        painter.setPen(Qt::gray);
        painter.drawRect(cell);
        QString mark;
        // When both colours are the same the cell shows "TF".
        if (colour == first_) mark += QLatin1Char('T');
        if (colour == second_) mark += QLatin1Char('F');
        if (mark.isEmpty()) continue;
        // Readable on dark and light colours alike.
        const int light =
            platform::RedOf(colour) + platform::GreenOf(colour) + platform::BlueOf(colour);
        // The channel sum is compared with 3 * 128. Yellow gives 255 + 255 + 0 = 510, so its mark
        // is black; navy gives 0 + 0 + 128 = 128, so its mark is white.
        painter.setPen(light > 3 * 128 ? Qt::black : Qt::white);
        painter.drawText(cell, Qt::AlignCenter, mark);
    }
}

void TwoColourGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    for (std::size_t i = 0; i < platform::kStandardColours.size(); ++i) {
        if (!CellRect(static_cast<int>(i)).contains(at)) continue;
        const platform::Colour colour = platform::kStandardColours[i];
        // Any button other than left or right returns with no change and no signal; a press
        // outside every cell does nothing.
        if (event->button() == Qt::LeftButton) {
            first_ = colour;
        } else if (event->button() == Qt::RightButton) {
            second_ = colour;
        } else {
            return;
        }
        update();
        emit coloursChanged();
        return;
    }
}

} // namespace plotane::curves
