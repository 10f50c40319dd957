#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace plotane::figures {

// "Vecteur": by its coordinates or by two points, drawn as an arrow with its
// name when asked.
class TfmVecteur : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmVecteur(QWidget* parent = nullptr);

    [[nodiscard]] TObjVecteur Donnees() const;
    void Charger(const TObjVecteur& vecteur);
    [[nodiscard]] RadioGroup* rgNature() const { return rgNature_; }

private:
    void ShowNature(int nature);

    NamesEdit* edNom_;
    RadioGroup* rgNature_;
    QLineEdit* edX_;
    QLineEdit* edY_;
    NamesEdit* edOrigine_;
    NamesEdit* edExtremite_;
    QLineEdit* edX0_;
    QLineEdit* edY0_;
    QCheckBox* cbFleche_;
    QSpinBox* udTailleFleche_;
    RadioGroup* rgStyleFleche_;
    QComboBox* cbPositionNom_;
    FormatGroup* format_;
};

} // namespace plotane::figures
