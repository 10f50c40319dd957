/*
 * Declares the two-variable statistics dialog. A data grid supplies the pair rows, and radio
 * groups choose the role and the regression model. Labels show each variable's parameters, the
 * covariance, the correlations, the equation and the Mayer result. The computed values live in
 * parameters_ and fit_, so the labels can be cleared or refilled from them. Display options such
 * as colours, line thickness, point style and size, title and font sit beside them for Enregistrer
 * to write back into the series.
 */
#pragma once

#include "plotane/document/statistics.h"
#include "plotane/statistics/two_variables.h"

#include <QDialog>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace platform {
class DataGrid;
}
namespace plotane::frame {
class ColourPanel;
}

namespace plotane::statistics {

// "Statistiques à 2 variables": the cloud in a grid, the parameters of each
// variable, covariance, correlation and the chosen fit, recomputed whenever the
// grid, the role, the model or the Mayer split changes.
class TfmStatistiques2Var : public QDialog {
    Q_OBJECT
public:
    explicit TfmStatistiques2Var(QWidget* parent = nullptr);

    void Charger(const document::Statistiques2Var& serie);
    void Enregistrer(document::Statistiques2Var& serie) const;
    bool Editer(document::Statistiques2Var& serie);

    // Dereferences asgDonnees_ with no check, so the pointer must be set before any call; the
    // caller gets the dialog's own grid by reference, not a copy.
    [[nodiscard]] platform::DataGrid& Donnees() { return *asgDonnees_; }
    [[nodiscard]] int MayerSplit() const;
    // "Copier les calculs".
    [[nodiscard]] QStringList Calculs() const;
    [[nodiscard]] QString Message() const;
    [[nodiscard]] QString Equation() const;
    [[nodiscard]] bool ModelEnabled(Regression model) const;
    void ChoisirModele(Regression model);
    void ChoisirRole(Role role);
    void EffacerTout();

private:
    void BuildResults(QLayout* layout);
    void Recompute();
    // Enables the models the rows allow.
    void UpdateModels();
    void ClearResults();
    // Returns the rows by value, so a caller may keep them while the grid is edited further.
    [[nodiscard]] std::vector<PairRow> UsedRows() const;
    [[nodiscard]] Regression CurrentModel() const;
    [[nodiscard]] Role CurrentRole() const;

    platform::DataGrid* asgDonnees_;
    QButtonGroup* rgRole_;
    QButtonGroup* modeles_;
    // One radio button per regression model; the braces make every entry null until the buttons
    // are created.
    std::array<QRadioButton*, kNombreRegressions> rbModeles_{};
    frame::ColourPanel* couleurCourbe_;
    frame::ColourPanel* couleurPoints_;
    QButtonGroup* rgEpaisseur_;
    QComboBox* stylePoints_;
    QButtonGroup* rgTaille_;
    QCheckBox* cbLignesCotes_;
    QCheckBox* cbPointMoyen_;
    QCheckBox* cbAfficherEquation_;
    QSpinBox* udChiffresSignificatifs_;
    QSpinBox* upDown1_;
    QLabel* lblMayer_;
    QPlainTextEdit* memoMayer_;
    QLineEdit* edTitre_;
    QPushButton* btPolice_;
    // The title font starts from a fixed family name, so a dialog that is never given a font still
    // has one to show.
    QString police_ = QStringLiteral("Arial");
    // Two rows of seven labels, one row per variable, value-initialised to null.
    std::array<std::array<QLabel*, 7>, 2> parametres_{};
    QLabel* lblCovariance_;
    QLabel* lblCorrelationLineaire_;
    QLabel* lblCorrelation_;
    QLabel* lblEquation1_;
    QLabel* lblEquation2_;
    QLabel* lblGMayer_;
    QLabel* lblMessage_;
    // The two optionals are independent, so code reading fit_ must not assume parameters_ is set,
    // nor the other way round.
    std::optional<PairParameters> parameters_;
    std::optional<Fit> fit_;
    bool loading_ = false;
};

} // namespace plotane::statistics
