/*
 * Provides a colour picker made of two swatch labels, old and new, and a button that opens the Qt
 * colour dialog seeded with the current colour. SetColour repaints both swatches. A choice made in
 * the dialog repaints only the new swatch and emits colourChanged, so the old swatch keeps showing
 * the colour last set.
 */
#include "tovo/editor/colour_button.h"

#include "platform/canvas/qt_canvas.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tovo::editor {

ColourChooser::ColourChooser(const QString& title, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    old_ = new QLabel(this);
    new_ = new QLabel(this);
    for (QLabel* swatch : {old_, new_}) {
        swatch->setFixedSize(24, 18);
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
    }
    button_ = new QPushButton(title, this);
    layout->addWidget(old_);
    layout->addWidget(new_);
    layout->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(platform::ToQColor(colour_), this);
        // A cancelled dialog returns an invalid colour, which leaves the colour and both swatches
        // unchanged.
        if (!chosen.isValid()) return;
        colour_ = platform::FromQColor(chosen);
        Paint(new_, colour_);
        emit colourChanged(colour_);
    });
}

// Because the swatches auto-fill their background from the Window palette role, setting that role
// is what shows the colour.
void ColourChooser::Paint(QLabel* swatch, network::Colour colour) {
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(colour));
    swatch->setPalette(palette);
}

void ColourChooser::SetColour(network::Colour colour) {
    colour_ = colour;
    Paint(old_, colour);
    Paint(new_, colour);
}

void ColourChooser::setEnabled(bool enabled) {
    button_->setEnabled(enabled);
    QWidget::setEnabled(enabled);
}

} // namespace tovo::editor
