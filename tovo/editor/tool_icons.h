#pragma once

#include <QIcon>
#include <QString>

namespace tovo::editor {

/// The tool-bar picture of a command, by the command's action name ("AddPoint", "Fit", ...).
QIcon ToolIcon(const QString& commandName);

/// The program's own icon: a small graph. Windows and dialogs without one of their own show it.
QIcon ProgramIcon();

} // namespace tovo::editor
