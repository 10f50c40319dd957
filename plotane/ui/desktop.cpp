#include "plotane/ui/desktop.h"

#include "plotane/ui/button_images.h"
#include "plotane/ui/main_window.h"
#include "plotane/ui/welcome_window.h"

#include <QApplication>

namespace plotane::ui {

int LancerPlotane(const std::string& fichier) {
    QApplication::setWindowIcon(ProgramIcon());

    TfmAccueil accueil;
    accueil.Montrer();
    QApplication::processEvents();
    QApplication::setApplicationName(QStringLiteral("Plotane"));
    // No display name: the desktop would append it to every window title,
    // which already reads "Plotane - " and the drawing's name.

    TfmDessin fenetre;
    if (!fichier.empty()) fenetre.OuvrirAuDemarrage(QString::fromStdString(fichier));
    accueil.close();
    fenetre.showMaximized();
    return QApplication::exec();
}

} // namespace plotane::ui
