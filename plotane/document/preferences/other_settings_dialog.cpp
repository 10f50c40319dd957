/*
 * Edits the run's drawing options in a modal dialog that wraps an OtherSettingsPanel.
 * AutresParametresDe and AppliquerAutresParametres copy the eight values between a DocumentState
 * and an AutresParametres: seven come from the drawing options, and the dash length comes from the
 * frame. Editer fills the panel, runs the dialog, and writes back only when the user accepts.
 */
#include "plotane/document/preferences/other_settings_dialog.h"

#include "plotane/frame/french_buttons.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::document {

AutresParametres AutresParametresDe(const frame::DocumentState& etat) {
    const frame::OptionsTrace& o = etat.optionsTrace;
    return {o.TaillePointsArretMm, o.EpaisseurLignesCote,     o.EpaisseurTangentes,
            o.EpaisseurNormales,   o.EpaisseurFleches,        o.EpaisseurAxes,
            o.DiametrePoints,      etat.repere.LongueurTirets};
}

void AppliquerAutresParametres(const AutresParametres& v, frame::DocumentState& etat) {
    frame::OptionsTrace& o = etat.optionsTrace;
    o.TaillePointsArretMm = v.TaillePointsArretMm;
    o.EpaisseurLignesCote = v.EpaisseurLignesCote;
    o.EpaisseurTangentes = v.EpaisseurTangentes;
    o.EpaisseurNormales = v.EpaisseurNormales;
    o.EpaisseurFleches = v.EpaisseurFleches;
    o.EpaisseurAxes = v.EpaisseurAxes;
    o.DiametrePoints = v.DiametrePoints;
    etat.repere.LongueurTirets = v.LongueurTirets;
}

TfmAutresParametres::TfmAutresParametres(QWidget* parent)
    : QDialog(parent), panel_(new OtherSettingsPanel(this)) {
    setObjectName(QStringLiteral("TfmAutresParametres"));
    setWindowTitle(QStringLiteral("Autres paramètres"));
    // accepted and rejected end exec with the result that Editer tests; the buttons are relabelled
    // in French.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    frame::NameButtonsInFrench(*buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addWidget(buttons);
}

bool TfmAutresParametres::Editer(frame::DocumentState& etat) {
    panel_->Afficher(AutresParametresDe(etat));
    // Cancel or closing the window leaves etat untouched and answers false.
    if (exec() != QDialog::Accepted) return false;
    AppliquerAutresParametres(panel_->Valeurs(), etat);
    return true;
}

} // namespace plotane::document
