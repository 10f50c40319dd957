#pragma once

#include "plotane/document/point_curves.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabBar;
class QWidget;

namespace platform {
class DataGrid;
}

namespace plotane::curves {

class TwoColourGrid;

// "Définir une courbe point par point": ten curves of each kind, one shown at
// a time; its points in a grid (x, y, y' with slopes, x, y smoothed) and its
// format. Works on a copy; leaving a tab or the kind, and OK, write the shown
// curve into the copy, a curve with slopes with its points by increasing x.
class TfmPointParPoint : public QDialog {
    Q_OBJECT
public:
    enum Type { Lissage = 0, Pentes = 1 };

    explicit TfmPointParPoint(QWidget* parent = nullptr);

    void Charger(const document::CourbesPointParPoint& courbes);
    [[nodiscard]] const document::CourbesPointParPoint& Resultat() const { return copie_; }
    // Loads, shows modally; on OK the curves are replaced. True on OK.
    bool Editer(document::CourbesPointParPoint& courbes);

    void btOKClick();
    void SelectCurve(int index);
    void SelectType(Type type);
    [[nodiscard]] platform::DataGrid& Grid() const { return *grid_; }

private:
    void BuildControls();
    void ShowCurve();
    void StoreCurve();
    void ShowTypeControls();

    document::CourbesPointParPoint copie_;
    int courante_ = 0;
    Type type_ = Pentes;

    QTabBar* tabs_;
    QRadioButton* rbPentes_;
    QRadioButton* rbLissage_;
    platform::DataGrid* grid_;
    QLabel* lbNote_;
    QWidget* lissage_;
    QSpinBox* udLissage_;
    QWidget* tangentes_;
    std::array<QRadioButton*, 3> rbTangentes_{};
    TwoColourGrid* cgCouleurs_;
    std::array<QRadioButton*, 3> rbEpaisseur_{};
    QComboBox* cbStylePoints_;
    std::array<QRadioButton*, 3> rbTaillePoints_{};
    QCheckBox* cbLignesCote_;
};

} // namespace plotane::curves
