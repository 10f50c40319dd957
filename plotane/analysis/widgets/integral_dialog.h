#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace plotane::analysis {

class ColourPanel;

// "Intégrale d'une fonction": the integral of f, or of f - g, between a and b,
// its value shown as the fields are left, and the look of its region.
class TfmIntegrale : public QDialog {
    Q_OBJECT
public:
    explicit TfmIntegrale(QWidget* parent = nullptr);

    void Charger(const ReglagesIntegrale& reglages);
    [[nodiscard]] ReglagesIntegrale Reglages() const;

    // mnIntegraleClick's dialog: selects type 1 when no type is chosen, shows
    // it modally and writes the settings back. "&Annuler" leaves no integral.
    // On OK, `message` receives why no value could be computed (or stays empty).
    bool Editer(ReglagesIntegrale& reglages, std::string& message);

    // Recomputes the value shown; a failure empties it.
    void ComputeIntegralValue();
    [[nodiscard]] QString ValeurAffichee() const;

private:
    void TypeChange();
    void Annuler();

    QRadioButton* rbIntegrale1_;
    QRadioButton* rbIntegrale2_;
    QLineEdit* edA_;
    QLineEdit* edB_;
    QLineEdit* edF_;
    QLineEdit* edG_;
    ColourPanel* pnCouleurIntegrale_;
    QSpinBox* udStyle_;
    QWidget* shStyleDomaine_;
    QLabel* lblValeurIntegrale_;
    QCheckBox* cbAfficherIntegrale_;
    std::string message_;
    // What was last loaded or confirmed: showing the dialog again for the same
    // settings keeps what was typed before a Cancel.
    std::optional<ReglagesIntegrale> charge_;
};

} // namespace plotane::analysis
