#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace tovo::simulation {

/// The fixed-pitch faces installed with the program, in the order a missing
/// face is replaced by them. Liberation Mono has the metrics of Courier New,
/// the face the reports were laid out in.
inline QStringList InstalledFixedPitchFaces() {
    return {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")};
}

/// Reports line their columns up with blanks: a face that is not installed is
/// replaced by a fixed-pitch one named explicitly. A style hint is not
/// enough: fontconfig may answer it with a "mono" face that Qt reports as
/// proportional. A face that is installed is the user's choice and stays.
inline QFont FixedPitchFallback(QFont font) {
    if (QFontDatabase::hasFamily(font.family())) return font;
    for (const QString& family : InstalledFixedPitchFaces()) {
        if (QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family)) {
            font.setFamily(family);
            return font;
        }
    }
    // Neither is there: any face the font database knows to be fixed-pitch.
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (QFontInfo(system).fixedPitch()) {
        font.setFamily(system.family());
        return font;
    }
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isFixedPitch(family)) {
            font.setFamily(family);
            return font;
        }
    }
    return font;
}

} // namespace tovo::simulation
