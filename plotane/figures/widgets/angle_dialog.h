#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

class QSpinBox;

namespace plotane::figures {

// "Définir un angle ou un arc": by three points or by a vertex and the
// directions of its two rays, with its style, orientation and size.
class TfmAngle : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmAngle(QWidget* parent = nullptr);

    [[nodiscard]] TObjAngle Donnees() const;
    void Charger(const TObjAngle& angle);
    [[nodiscard]] RadioGroup* rgGenre() const { return rgGenre_; }

private:
    void ShowGenre(int genre);

    RadioGroup* rgGenre_;
    NamesEdit* edPoints_;
    NamesEdit* edSommet_;
    QSpinBox* udDebut_;
    QSpinBox* udFin_;
    RadioGroup* rgStyle_;
    RadioGroup* rgOrientation_;
    QSpinBox* udTaille_;
    FormatGroup* format_;
};

} // namespace plotane::figures
