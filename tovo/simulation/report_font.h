#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace tovo::simulation {

/// Reports line their columns up with blanks: when the chosen face is not
/// installed, fall back to a face the font database knows to be fixed-pitch.
/// The style hint alone is not enough: fontconfig may answer it with a
/// "mono" face that does not declare fixed spacing.
inline QFont FixedPitchFallback(QFont font) {
    font.setStyleHint(QFont::TypeWriter);
    if (QFontInfo(font).fixedPitch()) return font;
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
