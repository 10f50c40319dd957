#pragma once

#include "plotane/analysis/analysis_tools.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace platform {
class DataGrid;
}
namespace plotane::frame {
class ColourGrid;
}

namespace plotane::analysis {

class ChoiceGroup;

// "Suites numériques": the definition of the sequence, its 199 terms computed
// as the user types, and how it is drawn. Its controls are the settings.
class TfmSuites : public QDialog {
    Q_OBJECT
public:
    explicit TfmSuites(QWidget* parent = nullptr);

    void Charger(const ReglagesSuite& reglages);
    [[nodiscard]] ReglagesSuite Reglages() const;
    // Loads, shows modally; on OK the settings are replaced. True on OK.
    bool Editer(ReglagesSuite& reglages);

    // Fills the grid from the controls; a formula that does not compile
    // leaves it as it is.
    void ComputeSequenceTerms();
    // "&Effacer tout": f, the grid and the first term emptied, first index 0.
    void EffacerTout();
    void ImprimerLaGrille();

    [[nodiscard]] platform::DataGrid& Grille() const { return *asgSuite_; }

private:
    void BuildControls();
    void FormeChangee();
    void SetCell(int column, int row, const std::string& text);

    QRadioButton* rbF_;
    QRadioButton* rbFun_;
    QLineEdit* edNom_;
    QSpinBox* udIndiceDepart_;
    QLineEdit* edF_;
    QLineEdit* edPremierTerme_;
    platform::DataGrid* asgSuite_;
    ChoiceGroup* rgEpaisseurCourbe_;
    frame::ColourGrid* cgCouleurCourbe_;
    ChoiceGroup* rgStyleCourbe_;
    QCheckBox* cbDessinerCourbe_;
    ChoiceGroup* rgEpaisseurSuite_;
    frame::ColourGrid* cgCouleurSuite_;
    ChoiceGroup* rgStyleSuite_;
    ChoiceGroup* marques_;
    QCheckBox* cbDessinerSuite_;
    QCheckBox* cbAfficherTermes_;
    QCheckBox* cbAfficherPointsSur2Axes_;
    QSpinBox* udVitesse_;
    std::vector<TermeSuite> termes_;
    // What was last loaded or confirmed: showing the dialog again for the same
    // settings keeps what was typed before a Cancel.
    std::optional<ReglagesSuite> charge_;
};

} // namespace plotane::analysis
