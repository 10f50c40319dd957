#pragma once

#include "plotane/figures/figure.h"
#include "plotane/figures/figure_records.h"
#include "plotane/figures/widgets/figure_widgets.h"

class QCheckBox;
class QComboBox;
class QStackedWidget;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::figures {

// "Point": its name, how it is defined (coordinates, on a line, intersection,
// barycentre, isobarycentre, fourth vertex, projection, rotation) and how it
// is marked and named.
class TfmPoint : public FigureDialog {
    Q_OBJECT
public:
    explicit TfmPoint(QWidget* parent = nullptr);

    // The point the fields describe.
    [[nodiscard]] TObjPoint Donnees() const;
    // Fills the fields from a point; `position` is where it is now, shown
    // in the Cartesian fields of a polar point.
    void Charger(const TObjPoint& point, std::optional<Vec2> position = std::nullopt);
    // After a build, the coordinates a polar point came to.
    void MontrerCoordonnees(Vec2 position);

    [[nodiscard]] RadioGroup* rgDefinition() const { return rgDefinition_; }
    [[nodiscard]] RadioGroup* rgCoordonnees() const { return rgCoordonnees_; }

private:
    void ShowNature(int nature);
    void CartesianLeft();
    void PolarLeft();
    // The polar fields of the point the Cartesian fields give.
    void MontrerPolaires();

    NamesEdit* edNom_;
    RadioGroup* rgDefinition_;
    RadioGroup* rgCoordonnees_;
    QStackedWidget* pages_;
    QLineEdit* edAbscisse_;
    QLineEdit* edOrdonnee_;
    QLineEdit* edDistance_;
    QLineEdit* edAnglePolaire_;
    QLineEdit* edK_;
    NamesEdit* edRepere_;
    NamesEdit* edDroites_;
    NamesEdit* edBarycentre_;
    NamesEdit* edIsobarycentre_;
    NamesEdit* edParallelogramme_;
    NamesEdit* edProjete_;
    NamesEdit* edRotation_;
    QComboBox* cbMarque_;
    QComboBox* cbTaille_;
    QCheckBox* cbLignesCote_;
    NamePositionPicker* position_;
    frame::ColourGrid* cgCouleur_;
};

} // namespace plotane::figures
