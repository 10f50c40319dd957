#pragma once

#include <QDialogButtonBox>
#include <QString>

namespace plotane::frame {

// The French name of a standard dialog button ("Annuler", "Oui", "Fermer"...).
QString FrenchButtonText(QDialogButtonBox::StandardButton button);

// Names every standard button of `buttons` in French. Qt names them in English
// unless its own translations are installed, and plotane speaks French either way.
void NameButtonsInFrench(QDialogButtonBox& buttons);

} // namespace plotane::frame
