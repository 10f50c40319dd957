#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::analysis {

class ChoiceGroup;

// "Résolution d'une équation": left member = right member searched over an
// interval (the visible x range when a bound is empty), the solutions listed
// with the chosen decimals and marked on the drawing.
class TfmEquation : public QDialog {
    Q_OBJECT
public:
    explicit TfmEquation(QWidget* parent = nullptr);

    // Where the search goes when a bound is empty, and the y unit that tells
    // a pole from a root.
    void SetFenetre(const frame::WorldWindow& window, double uniteY);
    void Charger(const ReglagesEquation& reglages);
    [[nodiscard]] ReglagesEquation Reglages() const;
    bool Editer(ReglagesEquation& reglages);

    // "Rechercher les solutions": fills the list; a refused interval is said
    // in a message box (or to the sink).
    void SolveEquation();
    void EffacerTout();
    void SetMessageSink(std::function<void(const QString&)> sink) { message_ = std::move(sink); }

private:
    QLineEdit* edMembreGauche_;
    QLineEdit* edMembreDroite_;
    QSpinBox* udPrecision_;
    QLineEdit* edInf_;
    QLineEdit* edSup_;
    QListWidget* lbSolutions_;
    QCheckBox* cbLignesCote_;
    frame::ColourGrid* cgCouleur_;
    ChoiceGroup* marques_;
    ChoiceGroup* rgTaille_;
    std::vector<SolutionEquation> solutions_;
    frame::WorldWindow window_;
    double uniteY_ = 1;
    std::function<void(const QString&)> message_;
    // What was last loaded or confirmed: showing the dialog again for the same
    // settings keeps what was typed before a Cancel.
    std::optional<ReglagesEquation> charge_;
};

} // namespace plotane::analysis
