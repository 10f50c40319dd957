#pragma once

// The one QApplication of a widget test program, made by the first test that
// needs it and never destroyed: a window shown or given mouse events registers
// Qt's pointing device, which must not outlive an application destroyed among
// the statics at exit.

#include <QApplication>

namespace platform::testing {

inline void EnsureTestApplication() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "widget_test";
    static char* argv[] = {name, nullptr};
    static QApplication* const application = new QApplication(argc, argv);
    (void)application;
}

} // namespace platform::testing
