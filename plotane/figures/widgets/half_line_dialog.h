#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

namespace plotane::figures {

// "Demi-droite": an origin and a point, a direction vector or a polar angle.
class TfmDemiDroite : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmDemiDroite(QWidget* parent = nullptr);

    [[nodiscard]] TObjDemiDroite Donnees() const;
    void Charger(const TObjDemiDroite& demiDroite);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    NamesEdit* edOrigine_;
    RadioGroup* rgDefinition_;
    NamesEdit* edPoint_;
    NamesEdit* edVecteur_;
    QLineEdit* edAngle_;
    RadioGroup* rgUnite_;
    FormatGroup* format_;
};

} // namespace plotane::figures
