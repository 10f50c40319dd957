#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QWidget>

class QLineEdit;
class QSpinBox;
class QToolButton;

namespace platform {
class DataGrid;
}
namespace plotane::frame {
class ColourGrid;
}

namespace plotane::analysis {

class ChoiceGroup;

// One tab of the table of values: its grid, its progression or typed values
// and the look of its marks.
class TableTab : public QWidget {
    Q_OBJECT
public:
    TableTab(bool parametric, QWidget* parent = nullptr);

    void SetExpressions(const ExpressionsFonctions& functions,
                        const CourbesParametreesTable& curves);
    void SetFractions(bool fractions);
    void Charger(const ReglagesTable& reglages);
    [[nodiscard]] ReglagesTable Reglages() const;
    [[nodiscard]] platform::DataGrid& Grille() const { return *grid_; }

    // The automatic table from the start and the step; an unreadable one
    // leaves the grid as it is.
    void Fill();
    // The arrows: the start moves by one step.
    void Move(int steps);
    void SetManual(bool manual);
    [[nodiscard]] int FirstVisibleColumn() const;

private:
    void FillRow(int row);
    void Show(const GrilleTexte& grid);
    [[nodiscard]] GrilleTexte Current() const;
    void DecimalsChanged();

    bool parametric_;
    bool fractions_ = false;
    ExpressionsFonctions functions_;
    CourbesParametreesTable curves_;
    platform::DataGrid* grid_;
    ChoiceGroup* rgTypeVariable_;
    QLineEdit* edDepart_;
    QLineEdit* edPas_;
    QSpinBox* udPrecision_;
    QToolButton* upDownUp_;
    QToolButton* upDownDown_;
    ChoiceGroup* marques_;
    frame::ColourGrid* cgCouleur_;
    QSpinBox* udTaille_;
};

} // namespace plotane::analysis
