#pragma once

#include "plotane/document/simulations.h"
#include "plotane/statistics/simulation.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace platform {
class DataGrid;
}
namespace plotane::frame {
class ColourGrid;
}

namespace plotane::statistics {

class DrawsModel;
class SampleParametersModel;

// "Simulations statistiques": m samples of n draws from one of seven models,
// each draw in a grid, the parameters of every sample and of all draws, and
// the graphic to draw.
class TfmSimulations : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    using SourceFactory = std::function<std::unique_ptr<UniformSource>()>;

    explicit TfmSimulations(QWidget* parent = nullptr);
    ~TfmSimulations() override;
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }
    // Tests give a seeded source; by default every run is seeded from the clock.
    void SetSourceFactory(SourceFactory factory) { sources_ = std::move(factory); }

    void Charger(const document::Simulations& record);
    void Enregistrer(document::Simulations& record) const;
    bool Editer(document::Simulations& record);

    // "Simulations": draws every sample with progress and a Stop button.
    void btSimulationsClick();
    [[nodiscard]] const SimulationResult* Result() const { return result_.get(); }
    // "Afficher la fluctuation de la moyenne à 95% de confiance".
    [[nodiscard]] bool Fluctuation() const;
    // The texts of "Copier les données" and "Copier les calculs".
    [[nodiscard]] QString DonneesText() const;
    [[nodiscard]] QString CalculsText() const;
    [[nodiscard]] platform::DataGrid& General() { return *asgGeneral_; }
    void ChoisirLoi(Loi loi);
    void ChoisirGraphique(int graphique);
    void SetField(const char* name, const QString& text);

private:
    void ShowModel();
    void UpdateFluctuation();
    void ShowResult();
    void Inform(const QString& text);
    [[nodiscard]] SimulationFields Fields() const;
    [[nodiscard]] Loi CurrentLoi() const;
    [[nodiscard]] int CurrentGraphique() const;
    void mnOkClick();

    QButtonGroup* rgLoi_;
    QPlainTextEdit* memo_;
    QLineEdit* edTailleEchantillon_;
    QLineEdit* edNombreEchantillons_;
    QLineEdit* edMin_;
    QLineEdit* edMax_;
    QLineEdit* edP_;
    QLineEdit* edNbIterations_;
    QLineEdit* edPoisson_;
    QLineEdit* edMoyenneLoiNormale_;
    QLineEdit* edEcartTypeLoiNormale_;
    std::vector<QWidget*> rows_; // each field with its label
    QButtonGroup* rgGraphiques_;
    QSpinBox* spNbClasses_;
    QSpinBox* spinDistance_;
    frame::ColourGrid* colorGrid1_;
    QCheckBox* cbSeriesOrdonnees_;
    QCheckBox* cbAjouterCourbe_;
    QCheckBox* cbEchelleAutomatique_;
    QCheckBox* cbIntervalleConfiance_;
    QLineEdit* edTitre_;
    platform::DataGrid* asgEchantillons_;
    platform::DataGrid* asgCalculs_;
    platform::DataGrid* asgGeneral_;
    QLabel* lblProgression_;
    QProgressBar* gauge_;
    QPushButton* btStop_;
    DrawsModel* drawsModel_;
    SampleParametersModel* parametersModel_;
    std::unique_ptr<SimulationResult> result_;
    SimulationSettings settings_{};
    bool stopRequested_ = false;
    MessageSink message_;
    SourceFactory sources_;
};

// A one-line explanation of each model, for the dialog's memo.
QString ExplicationModele(Loi loi);

} // namespace plotane::statistics
