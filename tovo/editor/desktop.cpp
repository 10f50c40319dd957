#include "tovo/editor/desktop.h"

#include "tovo/editor/tool_icons.h"
#include "tovo/editor/tovo_form.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>
#include <iostream>

namespace tovo::editor {
namespace {

// Qt aborts when it cannot reach a display; say so and stop cleanly instead.
bool DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int RunDesktop(int& argc, char** argv, const std::vector<std::string>& files) {
    if (!DisplayAvailable()) {
        std::cerr << "tovo needs a display for its windows; see tovo --help for what the "
                     "command line can do without one.\n";
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovo"));
    QApplication::setWindowIcon(ProgramIcon());
    TTovoForm frame;
    // Without a window manager "maximised" means nothing: fill the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    for (const std::string& file : files) frame.OpenFile(QString::fromLocal8Bit(file.c_str()));
    return QApplication::exec();
}

} // namespace tovo::editor
