#pragma once

// What the tests of both programs check on a main window's tool bars: every button shows a
// picture that really draws, keeps its text as tool tip and status hint, and no tool bar is cut
// off behind its extension button.

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStringList>
#include <QToolBar>
#include <QWidgetAction>

namespace platform::testing {

/// True when the icon paints at least a few pixels at tool-bar size (a missing file paints none).
inline bool IconDraws(const QIcon& icon, int size = 24) {
    if (icon.isNull()) return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
    }
    int painted = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++painted;
    return painted >= size;
}

/// The buttons of the window's tool bars (separators and embedded widgets left out).
inline QList<QAction*> ToolButtons(const QMainWindow& window) {
    QList<QAction*> buttons;
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && !qobject_cast<QWidgetAction*>(action)) buttons << action;
    return buttons;
}

/// The buttons whose picture does not draw or whose tool tip and status hint differ or are empty,
/// by their text.
inline QStringList ButtonsWithoutPictureOrHint(const QMainWindow& window) {
    QStringList faulty;
    for (const QAction* button : ToolButtons(window))
        if (!IconDraws(button->icon()) || button->toolTip().isEmpty() ||
            button->toolTip() != button->statusTip())
            faulty << button->text();
    return faulty;
}

/// The tool bars that hide buttons behind their extension button, by their title, once the
/// window is shown at its current size.
inline QStringList OverflowingToolBars(QMainWindow& window) {
    window.show();
    QApplication::processEvents();
    QStringList overflowing;
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
        const auto* extension = bar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
        if (extension != nullptr && extension->isVisible()) overflowing << bar->windowTitle();
    }
    return overflowing;
}

} // namespace platform::testing
