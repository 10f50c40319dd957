#pragma once

#include "plotane/analysis/rectangle_method.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace plotane::analysis {

class ChoiceGroup;
class ColourPanel;

// "Approximation d'une intégrale par la méthode des rectangles".
class TfmMethodeDesRectangles : public QDialog {
    Q_OBJECT
public:
    explicit TfmMethodeDesRectangles(QWidget* parent = nullptr);

    void Charger(const DefinitionRectangles& definition);
    [[nodiscard]] DefinitionRectangles Reglages() const;
    // Shows modally; on OK the settings are replaced and `message` says why
    // nothing can be drawn (or stays empty).
    bool Editer(DefinitionRectangles& definition, std::string& message);

private:
    QLineEdit* edFonction_;
    QLineEdit* edA_;
    QLineEdit* edB_;
    QSpinBox* udNbSegments_;
    ChoiceGroup* radioGroup1_;
    ColourPanel* shape1_;
    QCheckBox* cbAfficherEncadrement_;
    // What was last loaded or confirmed: showing the dialog again for the same
    // settings keeps what was typed before a Cancel.
    std::optional<DefinitionRectangles> charge_;
};

} // namespace plotane::analysis
