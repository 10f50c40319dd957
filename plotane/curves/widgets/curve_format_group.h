#pragma once

#include "plotane/curves/curve_records.h"

#include <QGroupBox>

class QComboBox;
class QPushButton;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::curves {

// Colour, "Épaisseur" and "Style" of the curve being edited, with the button
// "Autres options ...". Changes made by the user are signalled; Show() does not.
class CurveFormatGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit CurveFormatGroup(QWidget* parent = nullptr);

    void Show(platform::Colour couleur, int epaisseur, int style);

signals:
    void couleurChanged(platform::Colour couleur);
    void epaisseurChanged(int epaisseur);
    void styleChanged(int style);
    void autresOptions();

private:
    frame::ColourGrid* cgCouleur_;
    QComboBox* cbEpaisseur_;
    QComboBox* cbStyle_;
    QPushButton* btAutresOptions_;
    bool showing_ = false;
};

} // namespace plotane::curves
