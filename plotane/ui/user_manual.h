#pragma once

#include <QDir>
#include <QString>

#include <optional>

namespace plotane::ui {

// Where the user manual is: beside the program in a build, in the shared data
// folder once installed (PREFIX/bin/plotane, PREFIX/share/plotane/).
std::optional<QString> CheminModeEmploi(const QDir& dossierProgramme);

} // namespace plotane::ui
