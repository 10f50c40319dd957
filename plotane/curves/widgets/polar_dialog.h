#pragma once

#include "plotane/curves/widgets/parameter_curve_list_dialog.h"

#include <array>

class QCheckBox;

namespace plotane::curves {

class DecimalLineEdit;
class TfmAutresOptions;

// "Liste des courbes polaires r=f(t)": ten formulas of t, with formats and
// intervals. No syntax check here: a formula that does not compile is not drawn.
class TfmListeCourbesPolaires : public ParameterCurveListDialog<TCourbesPolaires> {
    Q_OBJECT
public:
    TfmListeCourbesPolaires(TfmAutresOptions& autresOptions, QWidget* parent = nullptr);

    [[nodiscard]] DecimalLineEdit* Edit(int numero) const {
        return edits_[static_cast<std::size_t>(numero - 1)];
    }

private:
    void BuildRows();
    void ShowRow(int index) override;
    void StoreRow(int index) override;
    [[nodiscard]] DecimalLineEdit* FirstEdit() const override { return edits_[0]; }

    std::array<DecimalLineEdit*, kNombreCourbes> edits_{};
    std::array<QCheckBox*, kNombreCourbes> checks_{};
};

} // namespace plotane::curves
