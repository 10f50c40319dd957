#pragma once

#include <QIcon>
#include <QPixmap>

namespace plotane::ui {

// The picture of a tool-bar button, by its resource name ("NOUVEAU", "REPERE", ...).
QIcon ImageBouton(const QString& resource);

// The welcome picture and the about box's picture.
QPixmap ImageAccueil();

} // namespace plotane::ui
