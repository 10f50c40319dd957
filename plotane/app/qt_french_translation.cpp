#include "plotane/app/qt_french_translation.h"

#include <QCoreApplication>

namespace plotane::app {

QtFrenchTranslation::QtFrenchTranslation(const QString& folder) {
    // qtbase holds every module the program shows: widgets, printing, gui.
    installed_ = translator_.load(QStringLiteral("qtbase_fr"), folder) &&
                 QCoreApplication::installTranslator(&translator_);
}

QtFrenchTranslation::~QtFrenchTranslation() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

} // namespace plotane::app
