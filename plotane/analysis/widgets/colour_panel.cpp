/*
 * Shows a colour as the frame's window background and lets a click replace it through the colour
 * dialog. SetColour stores the colour and repaints through the palette, and colourChanged is
 * emitted only after a pick.
 */
#include "plotane/analysis/widgets/colour_panel.h"

#include "platform/canvas/qt_canvas.h"

#include <QColorDialog>

namespace plotane::analysis {

ColourPanel::ColourPanel(const QString& hint, QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setToolTip(hint);
    setMinimumSize(48, 24);
    setAutoFillBackground(true);
    // Applies the white default so the background matches colour_ before any SetColour call.
    SetColour(colour_);
}

void ColourPanel::SetColour(platform::Colour colour) {
    colour_ = colour;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, platform::ToQColor(colour));
    setPalette(palette);
}

void ColourPanel::mousePressEvent(QMouseEvent*) {
    const QColor chosen = QColorDialog::getColor(platform::ToQColor(colour_), this);
    // A cancelled dialog returns an invalid colour, which leaves the colour unchanged and emits no
    // signal.
    if (!chosen.isValid()) return;
    SetColour(platform::FromQColor(chosen));
    emit colourChanged(colour_);
}

} // namespace plotane::analysis
