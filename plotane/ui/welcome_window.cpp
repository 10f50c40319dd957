/*
 * Shows the splash picture as a frameless, always-on-top label sized to its image, centred on the
 * primary screen's free area, and closes it on any mouse press.
 */
#include "plotane/ui/welcome_window.h"

#include "plotane/ui/button_images.h"

#include <QGuiApplication>
#include <QScreen>

namespace plotane::ui {

TfmAccueil::TfmAccueil(QWidget* parent)
    : QLabel(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setPixmap(ImageAccueil());
    setFixedSize(pixmap().size());
}

void TfmAccueil::Montrer() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
    show();
    repaint();
}

void TfmAccueil::mousePressEvent(QMouseEvent*) {
    close();
}

} // namespace plotane::ui
