#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

class QSpinBox;

namespace plotane::figures {

// "Segment": by two existing points, two new points, or as a median or an
// altitude of a named triangle; its end marks, nature and format.
class TfmSegment : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmSegment(QWidget* parent = nullptr);

    [[nodiscard]] TObjSegment Donnees() const;
    void Charger(const TObjSegment& segment);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    RadioGroup* rgDefinition_;
    NamesEdit* edOrigine_;
    NamesEdit* edExtremite_;
    QLineEdit* edX1_;
    QLineEdit* edY1_;
    QLineEdit* edX2_;
    QLineEdit* edY2_;
    NamesEdit* edTriangle_;
    NamesEdit* edSommet_;
    RadioGroup* rgFormat_;
    RadioGroup* rgNature_;
    QSpinBox* udTailleFleches_;
    FormatGroup* format_;
};

} // namespace plotane::figures
