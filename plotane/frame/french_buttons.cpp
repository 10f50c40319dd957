/*
 * Gives French captions to Qt's standard dialog buttons. A fixed table pairs each standard button
 * value with its French caption, written in UTF-8. FrenchButtonText scans the table and returns an
 * empty string for any value it lacks. NameButtonsInFrench uses that empty result to leave such
 * buttons as they are.
 */
#include "plotane/frame/french_buttons.h"

#include <QAbstractButton>

#include <array>
#include <utility>

namespace plotane::frame {
namespace {

using Standard = QDialogButtonBox::StandardButton;

// The declared size must equal the number of entries. An extra entry added without raising 18 does
// not compile.
constexpr std::array<std::pair<Standard, const char*>, 18> kFrenchNames{{
    {QDialogButtonBox::Ok, "OK"},
    {QDialogButtonBox::Cancel, "Annuler"},
    {QDialogButtonBox::Yes, "Oui"},
    {QDialogButtonBox::No, "Non"},
    {QDialogButtonBox::YesToAll, "Oui pour tout"},
    {QDialogButtonBox::NoToAll, "Non pour tout"},
    {QDialogButtonBox::Close, "Fermer"},
    {QDialogButtonBox::Open, "Ouvrir"},
    {QDialogButtonBox::Save, "Enregistrer"},
    {QDialogButtonBox::SaveAll, "Tout enregistrer"},
    {QDialogButtonBox::Discard, "Ne pas enregistrer"},
    {QDialogButtonBox::Apply, "Appliquer"},
    {QDialogButtonBox::Reset, "Réinitialiser"},
    {QDialogButtonBox::RestoreDefaults, "Valeurs par défaut"},
    {QDialogButtonBox::Help, "Aide"},
    {QDialogButtonBox::Abort, "Abandonner"},
    {QDialogButtonBox::Retry, "Réessayer"},
    {QDialogButtonBox::Ignore, "Ignorer"},
}};

} // namespace

QString FrenchButtonText(Standard button) {
    for (const auto& [standard, name] : kFrenchNames)
        if (standard == button) return QString::fromUtf8(name);
    return {};
}

void NameButtonsInFrench(QDialogButtonBox& buttons) {
    for (QAbstractButton* button : buttons.buttons()) {
        // A button that is not one of the standard kinds is not in the table, so it gets an empty
        // name and keeps its own text.
        const QString name = FrenchButtonText(buttons.standardButton(button));
        if (!name.isEmpty()) button->setText(name);
    }
}

} // namespace plotane::frame
