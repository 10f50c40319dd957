#pragma once

#include <QIcon>
#include <QPixmap>

namespace plotane::ui {

// The picture of a tool-bar button, by its resource name ("NOUVEAU", "REPERE", ...).
QIcon ImageBouton(const QString& resource);

// The program's own icon: axes with a curve. Windows and dialogs without one of their own
// show it.
QIcon ProgramIcon();

// The welcome picture and the about box's picture.
QPixmap ImageAccueil();

} // namespace plotane::ui
