#pragma once

#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace plotane::app {

// Qt's own French texts (file, print, colour and font dialogs, the overwrite
// question, the buttons Qt names itself), installed in the running application
// for the lifetime of this object. Without the files in `folder` nothing is
// installed and those dialogs stay in English: the program runs all the same.
class QtFrenchTranslation {
public:
    explicit QtFrenchTranslation(
        const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ~QtFrenchTranslation();
    QtFrenchTranslation(const QtFrenchTranslation&) = delete;
    QtFrenchTranslation& operator=(const QtFrenchTranslation&) = delete;

    [[nodiscard]] bool Installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace plotane::app
