/*
 * Checks that hovering a toolbar button shows its action's status tip in the main window's status
 * bar, and that leaving the button clears it. The test picks the first tool button whose default
 * action has a non-empty tip. It sends synthetic enter and leave events straight to that button.
 */
#include "plotane/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace plotane::ui {
namespace {

TEST(StatusHints, TheHintOfAToolButtonGoesWhenTheMouseLeavesIt) {
    // A `QApplication` must exist before any widget, and only one may exist per process, so it is
    // created once in static storage and reused by later tests.
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "plotane_ui_test";
        static char* argv[] = {name, nullptr};
        static QApplication app(argc, argv);
    }
    TfmDessin window;
    window.show();
    QToolButton* button = nullptr;
    for (QToolButton* candidate : window.findChildren<QToolButton*>()) {
        if (candidate->defaultAction() != nullptr &&
            !candidate->defaultAction()->statusTip().isEmpty()) {
            button = candidate;
            break;
        }
    }
    ASSERT_NE(button, nullptr);
    const QString hint = button->defaultAction()->statusTip();

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(button, &enter);
    EXPECT_EQ(window.statusBar()->currentMessage(), hint);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());

    // The modified flag is cleared before the window goes out of scope, as the text tool tests do
    // in `TearDown`.
    window.Document().Modifie = false;
}

} // namespace
} // namespace plotane::ui
