#pragma once

#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

namespace plotane::figures {

// "Droite": a named line by two points, a point and a direction or normal
// vector, parallel or perpendicular to another line, a perpendicular bisector
// or an angle bisector.
class TfmObjDroite : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmObjDroite(QWidget* parent = nullptr);

    // The fields; the direction and point are worked out by BuildDroite.
    [[nodiscard]] TObjDroite Donnees() const;
    void Charger(const TObjDroite& droite);
    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }

private:
    void ShowDefinition(int definition);

    NamesEdit* edNom_;
    RadioGroup* rgDefinition_;
    NamesEdit* edPoint1_;
    NamesEdit* edPoint2_;
    NamesEdit* edVecteurDirecteur_;
    NamesEdit* edVecteurNormal_;
    NamesEdit* edDroiteParallele_;
    NamesEdit* edDroitePerpendiculaire_;
    NamesEdit* edSegment_;
    NamesEdit* edAngle3Points_;
    NamesEdit* edAngle2Vecteurs_;
    FormatGroup* format_;
};

} // namespace plotane::figures
