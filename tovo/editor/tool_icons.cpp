#include "tovo/editor/tool_icons.h"

namespace tovo::editor {

QIcon ToolIcon(const QString& commandName) {
    // The SVG files of the compiled-in icon set are named after the commands in lower case, so
    // the command table stays the one list of buttons and their pictures.
    return QIcon(QStringLiteral(":/tovo/icons/%1.svg").arg(commandName.toLower()));
}

QIcon ProgramIcon() {
    return ToolIcon(QStringLiteral("tovo"));
}

} // namespace tovo::editor
