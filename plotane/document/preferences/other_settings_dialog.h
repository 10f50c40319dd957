#pragma once

#include "plotane/document/preferences/other_settings_panel.h"
#include "plotane/frame/document_state.h"

#include <QDialog>

namespace plotane::document {

// "Autres paramètres": the drawing options of the run, until the next new
// drawing or application of the preferences.
class TfmAutresParametres : public QDialog {
    Q_OBJECT
public:
    explicit TfmAutresParametres(QWidget* parent = nullptr);

    // Shows the current options; on OK stores them and answers true.
    bool Editer(frame::DocumentState& etat);
    [[nodiscard]] OtherSettingsPanel& Panneau() { return *panel_; }

private:
    OtherSettingsPanel* panel_;
};

// The options of a drawing state, and back.
[[nodiscard]] AutresParametres AutresParametresDe(const frame::DocumentState& etat);
void AppliquerAutresParametres(const AutresParametres& valeurs, frame::DocumentState& etat);

} // namespace plotane::document
