/*
 * Looks for Modeemploi.pdf beside the program, then in ../share/plotane/ from it, and returns the
 * first candidate that is a regular file, with its path cleaned, or nothing.
 */
#include "plotane/ui/user_manual.h"

#include <QFileInfo>

namespace plotane::ui {

std::optional<QString> CheminModeEmploi(const QDir& dossierProgramme) {
    const QString name = QStringLiteral("Modeemploi.pdf");
    for (const QString& candidate :
         {dossierProgramme.filePath(name),
          dossierProgramme.filePath(QStringLiteral("../share/plotane/") + name)}) {
        if (QFileInfo(candidate).isFile()) return QDir::cleanPath(candidate);
    }
    return std::nullopt;
}

} // namespace plotane::ui
