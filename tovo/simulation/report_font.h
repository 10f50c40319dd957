#pragma once

#include <QFont>

namespace tovo::simulation {

/// Reports line their columns up with blanks: when the chosen face is not
/// installed, fall back to a fixed-pitch face rather than the default one.
inline QFont FixedPitchFallback(QFont font) {
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace tovo::simulation
