/*
 * Declares the parametric-curve dialog, whose rows of x(t) and y(t) edits, drawn boxes and
 * interval labels are kept in four arrays indexed from 0. EditX and EditY instead take a curve
 * number that starts at 1.
 */
#pragma once

#include "plotane/curves/widgets/parameter_curve_list_dialog.h"

#include <array>

class QCheckBox;
class QLabel;

namespace plotane::curves {

class DecimalLineEdit;
class TfmAutresOptions;

// "Liste des courbes paramétrées": x(t) and y(t) of ten curves with their
// formats and intervals. Leaving a formula checks its syntax.
class TfmListeCourbesParametrees : public ParameterCurveListDialog<TCourbesParametrees> {
    Q_OBJECT
public:
    TfmListeCourbesParametrees(TfmAutresOptions& autresOptions, QWidget* parent = nullptr);

    // numero counts from 1, so EditX(1) returns editsX_[0].
    [[nodiscard]] DecimalLineEdit* EditX(int numero) const {
        return editsX_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] DecimalLineEdit* EditY(int numero) const {
        return editsY_[static_cast<std::size_t>(numero - 1)];
    }

private:
    void BuildRows();
    void ShowRow(int index) override;
    void StoreRow(int index) override;
    // A bound changed in the interval group refreshes that row's interval label.
    void BoundsChanged(int index) override { UpdateRow(index); }
    [[nodiscard]] DecimalLineEdit* FirstEdit() const override { return editsX_[0]; }
    void Quitter(int index, bool isX);
    void UpdateRow(int index);

    // These arrays are filled by BuildRows during construction and are null before it runs.
    std::array<DecimalLineEdit*, kNombreCourbes> editsX_{};
    std::array<DecimalLineEdit*, kNombreCourbes> editsY_{};
    std::array<QCheckBox*, kNombreCourbes> checks_{};
    std::array<QLabel*, kNombreCourbes> intervals_{};
};

} // namespace plotane::curves
