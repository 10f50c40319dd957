/*
 * A dialog that reads a probability law and its parameters from text fields, runs the random draws
 * with a progress gauge and a stop button, and shows the result in three tabs: the draws, each
 * sample's parameters and the overall parameters. The result lives in result_; the two table
 * models only hold a pointer to it, so ShowResult has to follow every change to result_ for the
 * views to match. Editer drives a session: Charger fills every widget and rebuilds the stored
 * draws, the dialog runs, and Enregistrer writes back only on acceptance. The fields shown follow
 * the chosen law through the label/edit pairs kept in rows_.
 */
#include "plotane/statistics/widgets/simulations_dialog.h"

#include "platform/grid/data_grid.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/french_buttons.h"
#include "plotane/frame/number_text.h"
#include "plotane/statistics/document/record_charts.h"
#include "plotane/statistics/drawing/simulation_chart.h"
#include "plotane/statistics/simulation_graphs.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace plotane::statistics {

namespace {

// Converts a UTF-8 literal; the accented French texts below depend on this decoding.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The text at index i labels the radio button whose id CurrentLoi turns into Loi(i), so the order
// has to follow the Loi values.
constexpr const char* kLois[] = {
    "Loi uniforme discrète", "Loi uniforme continue", "Loi de Bernoulli", "Loi binomiale",
    "Loi géométrique",       "Loi de Poisson",        "Loi normale"};
// Eight entries, matching the eight buttons the constructor makes and the 0–7 clamp in Charger; a
// button's id is this index, and CurrentGraphique compares it with BoitesMultiples,
// HistogrammeMoyennes and BoiteMoyennes.
constexpr const char* kGraphiques[] = {"Points",
                                       "Histogrammes des échantillons",
                                       "Boites à moustaches multiples",
                                       "Histogramme général",
                                       "Boîte à moustaches générale",
                                       "Histogramme des moyennes des échantillons",
                                       "Boîte à moustaches des moyennes des échantillons",
                                       "Dispersion des moyennes (1 point par échantillon)"};

} // namespace

// The draws as the sample grid shows them, read straight from the result:
// ten million draws are not held as texts.
class DrawsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The reset makes attached views ask again for counts and cells; only the pointer is kept, so
    // the caller keeps the result alive for as long as it is shown.
    void Show(const SimulationResult* result, Loi loi) {
        beginResetModel();
        result_ = result;
        loi_ = loi;
        endResetModel();
    }
    // One row per draw of a sample: 50 samples of 100 draws give 100 rows and 50 columns.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->taille);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->nombre);
    }
    // Each cell's text is produced by DrawText when asked for, using the law given to Show.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole || !result_) return {};
        return QString::fromStdString(
            DrawText(result_->Sample(index.column())[std::size_t(index.row())], loi_));
    }
    // Both headers are numbered from 1, whatever the orientation.
    QVariant headerData(int section, Qt::Orientation, int role) const override {
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    }

private:
    const SimulationResult* result_ = nullptr;
    Loi loi_ = Loi::UniformeDiscrete;
};

// "Paramètres des échantillons": nine rows, one column per sample.
class SampleParametersModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    void Show(const SimulationResult* result) {
        beginResetModel();
        result_ = result;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        // Nine rows, one for each line of kLignesParametres, or none when there is no result.
        return parent.isValid() || !result_ ? 0 : 9;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->nombre);
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole || !result_) return {};
        // The whole parameter column of the sample is computed again for each cell asked for, and
        // one entry of it is kept.
        const auto column = ParameterColumn(result_->samples[std::size_t(index.column())]);
        return QString::fromStdString(frame::FormatGeneral(column[std::size_t(index.row())], 6, 2));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole) return {};
        // Row headers come from kLignesParametres by section (0–8); column headers are sample
        // numbers from 1.
        if (orientation == Qt::Vertical) return S(kLignesParametres[section]);
        return section + 1;
    }

private:
    const SimulationResult* result_ = nullptr;
};

// Gives the text shown in memo_ for a law; a value outside the listed laws gets an empty string.
QString ExplicationModele(Loi loi) {
    switch (loi) {
    case Loi::UniformeDiscrete:
        return S("Loi uniforme discrète : chaque entier de l'intervalle [min ; max] a la même "
                 "probabilité "
                 "d'être tiré (comme un dé équilibré pour [1 ; 6]).");
    case Loi::UniformeContinue:
        return S(
            "Loi uniforme continue : un réel est tiré au hasard dans l'intervalle [min ; max], "
            "chaque sous-intervalle de même longueur ayant la même probabilité.");
    case Loi::Bernoulli:
        return S("Loi de Bernoulli : une épreuve à deux issues, succès (1) avec la probabilité p, "
                 "échec (0) avec la probabilité 1 - p.");
    case Loi::Binomiale:
        return S(
            "Loi binomiale : nombre de succès obtenus en répétant n fois, de façon indépendante, "
            "une épreuve de Bernoulli de paramètre p.");
    case Loi::Geometrique:
        return S("Loi géométrique : rang du premier succès dans une suite d'épreuves de Bernoulli "
                 "indépendantes de paramètre p.");
    case Loi::Poisson:
        return S("Loi de Poisson : nombre d'événements rares survenant pendant une durée donnée, "
                 "lambda étant le nombre moyen d'événements.");
    case Loi::Normale:
        return S("Loi normale de moyenne m et d'écart type s : la courbe en cloche.\n"
                 "-> 68% des données sont dans [m-s; m+s]\n"
                 "-> 95% des données sont dans [m-2s; m+2s]\n"
                 "-> 99% des données sont dans [m-3s; m+3s]");
    }
    return {};
}

// The checkboxes, labels and stop button are created without a parent and are reparented to the
// dialog when their layouts are installed.
TfmSimulations::TfmSimulations(QWidget* parent)
    : QDialog(parent), rgLoi_(new QButtonGroup(this)), memo_(new QPlainTextEdit(this)),
      edTailleEchantillon_(new curves::DecimalLineEdit(this)),
      edNombreEchantillons_(new curves::DecimalLineEdit(this)),
      edMin_(new curves::DecimalLineEdit(this)), edMax_(new curves::DecimalLineEdit(this)),
      edP_(new curves::DecimalLineEdit(this)), edNbIterations_(new curves::DecimalLineEdit(this)),
      edPoisson_(new curves::DecimalLineEdit(this)),
      edMoyenneLoiNormale_(new curves::DecimalLineEdit(this)),
      edEcartTypeLoiNormale_(new curves::DecimalLineEdit(this)),
      rgGraphiques_(new QButtonGroup(this)), spNbClasses_(new QSpinBox(this)),
      spinDistance_(new QSpinBox(this)), colorGrid1_(new frame::ColourGrid(this)),
      cbSeriesOrdonnees_(new QCheckBox(S("Séries ordonnées"))),
      cbAjouterCourbe_(new QCheckBox(S("Ajouter la courbe théorique"))),
      cbEchelleAutomatique_(new QCheckBox(S("Échelle automatique"))),
      cbIntervalleConfiance_(
          new QCheckBox(S("Afficher la fluctuation de la moyenne à 95% de confiance"))),
      edTitre_(new QLineEdit(this)), asgEchantillons_(new platform::DataGrid(this)),
      asgCalculs_(new platform::DataGrid(this)), asgGeneral_(new platform::DataGrid(this)),
      lblProgression_(new QLabel(S("Progression des calculs :"))), gauge_(new QProgressBar(this)),
      btStop_(new QPushButton(S("Arrêter"))), drawsModel_(new DrawsModel(this)),
      parametersModel_(new SampleParametersModel(this)) {
    setObjectName(QStringLiteral("TfmSimulations"));
    cbIntervalleConfiance_->setObjectName(QStringLiteral("cbIntervalleConfiance"));
    setWindowTitle(S("Simulations statistiques"));
    resize(1200, 620);
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);

    auto* models = new QGroupBox(S(" Modèles de simulation "));
    auto* modelsLayout = new QVBoxLayout(models);
    // A button's id is the law index, which CurrentLoi and ChoisirLoi rely on.
    for (int i = 0; i < kNombreLois; ++i) {
        auto* rb = new QRadioButton(S(kLois[i]));
        rgLoi_->addButton(rb, i);
        modelsLayout->addWidget(rb);
    }
    left->addWidget(models);
    memo_->setReadOnly(true);
    memo_->setMaximumHeight(90);
    left->addWidget(memo_);

    auto* fields = new QFormLayout;
    // The object name lets SetField find the edit by name; rows_ gets the label and then the edit,
    // so ShowModel can read it as pairs at even and odd positions.
    const auto field = [&](QLineEdit* edit, const char* name, const char* caption) {
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(S(caption));
        fields->addRow(label, edit);
        rows_.push_back(label);
        rows_.push_back(edit);
    };
    field(edTailleEchantillon_, "edTailleEchantillon", "Taille des échantillons :");
    field(edNombreEchantillons_, "edNombreEchantillons", "Nombre d'échantillons :");
    field(edMin_, "edMin", "Minimum :");
    field(edMax_, "edMax", "Maximum :");
    field(edP_, "edP", "Probabilité d'un succès : ");
    field(edNbIterations_, "edNbIterations", "Nombre d'itérations :");
    field(edPoisson_, "edPoisson", "Paramètre lambda de la loi de Poisson : ");
    field(edMoyenneLoiNormale_, "edMoyenneLoiNormale", "Loi normale : Moyenne = ");
    field(edEcartTypeLoiNormale_, "edEcartTypeLoiNormale", "Écart type = ");
    left->addLayout(fields);

    auto* run = new QPushButton(S("Simulations"));
    run->setObjectName(QStringLiteral("btSimulations"));
    run->setToolTip(S("Lance les tirages aléatoires en fonction du modèle demandé."));
    left->addWidget(run);
    auto* progress = new QHBoxLayout;
    progress->addWidget(lblProgression_);
    progress->addWidget(gauge_);
    progress->addWidget(btStop_);
    btStop_->setEnabled(false);
    left->addLayout(progress);

    auto* middle = new QVBoxLayout;
    layout->addLayout(middle, 1);
    auto* tabs = new QTabWidget;
    tabs->addTab(asgEchantillons_, S("Échantillons"));
    tabs->addTab(asgCalculs_, S("Paramètres des échantillons"));
    tabs->addTab(asgGeneral_, S("Général"));
    middle->addWidget(tabs);
    asgEchantillons_->SetExternalModel(drawsModel_);
    asgCalculs_->SetExternalModel(parametersModel_);
    // Column 0 gets the nine parameter names in rows 1 to 9 and column 1 the heading in row 0;
    // ShowResult fills the values of column 1 later.
    platform::CellTable general(2, 10, 1, 1);
    for (int r = 1; r <= 9; ++r) general.SetCell(0, r, kLignesParametres[r - 1]);
    general.SetCell(1, 0, "Général");
    asgGeneral_->Model().SetTable(general);
    asgGeneral_->Model().SetEditable(false);
    auto* copies = new QHBoxLayout;
    auto* copyData = new QPushButton(S("Copier les données"));
    auto* copyCalc = new QPushButton(S("Copier les calculs"));
    copies->addWidget(copyData);
    copies->addWidget(copyCalc);
    middle->addLayout(copies);
    connect(copyData, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(DonneesText()); });
    connect(copyCalc, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(CalculsText()); });

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* graphics = new QGroupBox(S(" Graphiques "));
    auto* graphicsLayout = new QVBoxLayout(graphics);
    for (int i = 0; i < 8; ++i) {
        auto* rb = new QRadioButton(S(kGraphiques[i]));
        rgGraphiques_->addButton(rb, i);
        graphicsLayout->addWidget(rb);
    }
    right->addWidget(graphics);
    auto* options = new QFormLayout;
    // The ranges also bound what Charger can put in from a record: setValue clamps to them.
    spNbClasses_->setRange(5, 100);
    spinDistance_->setRange(3, 20);
    options->addRow(S("Nombre de classes pour l'histogramme :"), spNbClasses_);
    options->addRow(S("Distance entre les axes des boîtes (en mm) :"), spinDistance_);
    options->addRow(S("Couleur :"), colorGrid1_);
    options->addRow(cbSeriesOrdonnees_);
    options->addRow(cbAjouterCourbe_);
    options->addRow(cbEchelleAutomatique_);
    options->addRow(cbIntervalleConfiance_);
    options->addRow(S("Titre du graphique :"), edTitre_);
    right->addLayout(options);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*buttons);
    right->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TfmSimulations::mnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(run, &QPushButton::clicked, this, &TfmSimulations::btSimulationsClick);
    // Only sets the flag; the progress callback in btSimulationsClick reads it after letting
    // events run and ends the draws.
    connect(btStop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    // A new law changes which fields show and whether the fluctuation option can be used.
    connect(rgLoi_, &QButtonGroup::idClicked, this, [this] {
        ShowModel();
        UpdateFluctuation();
    });
    connect(rgGraphiques_, &QButtonGroup::idClicked, this, [this] {
        // The distance between box axes only applies to the multiple box plots.
        spinDistance_->setEnabled(CurrentGraphique() == BoitesMultiples);
        UpdateFluctuation();
    });
    // Loading a default record checks one button in each group, so CurrentLoi and CurrentGraphique
    // have a selection from the start.
    Charger(document::Simulations{});
}

TfmSimulations::~TfmSimulations() = default;

Loi TfmSimulations::CurrentLoi() const {
    // checkedId returns −1 when no button is checked; max turns that into 0, the first law.
    return Loi(std::max(0, rgLoi_->checkedId()));
}

int TfmSimulations::CurrentGraphique() const {
    return std::max(0, rgGraphiques_->checkedId());
}

bool TfmSimulations::Fluctuation() const {
    // A disabled checkbox counts as off even when ticked, so a tick left from an earlier law or
    // graph is ignored.
    return cbIntervalleConfiance_->isEnabled() && cbIntervalleConfiance_->isChecked();
}

void TfmSimulations::ChoisirLoi(Loi loi) {
    // click() rather than setChecked, so idClicked fires and the fields and the fluctuation option
    // follow, as they do for a user's click.
    rgLoi_->button(static_cast<int>(loi))->click();
}

void TfmSimulations::ChoisirGraphique(int graphique) {
    rgGraphiques_->button(graphique)->click();
}

void TfmSimulations::SetField(const char* name, const QString& text) {
    // Looks the edit up by the object name given in the field lambda; an unknown name changes
    // nothing.
    if (auto* edit = findChild<QLineEdit*>(QString::fromLatin1(name))) edit->setText(text);
}

void TfmSimulations::ShowModel() {
    const Loi loi = CurrentLoi();
    memo_->setPlainText(ExplicationModele(loi));
    const auto show = [&](QLineEdit* edit, bool visible) {
        // rows_ holds label, edit, label, edit…, so the label shown or hidden is the one just
        // before the matching edit.
        for (std::size_t i = 0; i + 1 < rows_.size(); i += 2) {
            if (rows_[i + 1] == edit) {
                rows_[i]->setVisible(visible);
                edit->setVisible(visible);
            }
        }
    };
    // For example, Binomiale shows the probability and the number of iterations and hides the
    // bounds, lambda and the normal law's fields.
    const bool bounds = loi == Loi::UniformeDiscrete || loi == Loi::UniformeContinue;
    show(edMin_, bounds);
    show(edMax_, bounds);
    show(edP_, loi == Loi::Bernoulli || loi == Loi::Binomiale || loi == Loi::Geometrique);
    show(edNbIterations_, loi == Loi::Binomiale);
    show(edPoisson_, loi == Loi::Poisson);
    show(edMoyenneLoiNormale_, loi == Loi::Normale);
    show(edEcartTypeLoiNormale_, loi == Loi::Normale);
    // The number of histogram classes is disabled for the laws DiscreteModel reports as discrete.
    spNbClasses_->setEnabled(!DiscreteModel(loi));
}

void TfmSimulations::UpdateFluctuation() {
    // Only Bernoulli with a graph id at or above HistogrammeMoyennes allows the 95% fluctuation of
    // the mean.
    cbIntervalleConfiance_->setEnabled(CurrentLoi() == Loi::Bernoulli &&
                                       CurrentGraphique() >= HistogrammeMoyennes);
}

// Hands over the raw texts; ReadSimulationSettings checks them and turns them into numbers.
SimulationFields TfmSimulations::Fields() const {
    return {.loi = CurrentLoi(),
            .taille = edTailleEchantillon_->text().toStdString(),
            .nombre = edNombreEchantillons_->text().toStdString(),
            .minimum = edMin_->text().toStdString(),
            .maximum = edMax_->text().toStdString(),
            .probabilite = edP_->text().toStdString(),
            .repetitions = edNbIterations_->text().toStdString(),
            .lambda = edPoisson_->text().toStdString(),
            .moyenne = edMoyenneLoiNormale_->text().toStdString(),
            .ecartType = edEcartTypeLoiNormale_->text().toStdString()};
}

void TfmSimulations::Inform(const QString& text) {
    // A message_ callback, when set, takes the place of the message box.
    if (message_) {
        message_(text);
    } else {
        QMessageBox::information(this, S("Plotane"), text);
    }
}

void TfmSimulations::btSimulationsClick() {
    const auto settings = ReadSimulationSettings(Fields());
    // A refused setting shows its message and leaves the settings, the result and the gauge as
    // they were.
    if (const auto* refusal = std::get_if<Refusal>(&settings)) {
        Inform(QString::fromStdString(refusal->message));
        return;
    }
    settings_ = std::get<SimulationSettings>(settings);
    // The sources_ factory, when set, supplies the random source; otherwise it is seeded from the
    // clock.
    std::unique_ptr<UniformSource> source =
        sources_ ? sources_() : std::make_unique<SeededSource>(ClockSeed());
    stopRequested_ = false;
    btStop_->setEnabled(true);
    lblProgression_->setText(S("Tirages des échantillons :"));
    gauge_->setRange(0, 100);
    // Starting at −1 makes the first call, at progress 0, update the gauge.
    int lastShown = -1;
    auto result = RunSimulation(
        settings_, *source,
        [&](double progress) {
            // Truncates: progress 0.437 gives 43, and the gauge and event loop are only touched
            // when this integer changes.
            const int percent = static_cast<int>(progress * 100);
            if (percent != lastShown) {
                lastShown = percent;
                gauge_->setValue(percent);
                // Once the draws are done the label switches to the sorting step, e.g. 100 draws ×
                // 50 samples reads as 5000 draws.
                if (progress >= 1)
                    lblProgression_->setText(S("Tri de l'ensemble des ") +
                                             QString::number(settings_.taille * settings_.nombre) +
                                             S(" tirages ..."));
                // Lets the stop button's click be delivered while the draws run.
                QCoreApplication::processEvents();
            }
            // Returning false asks RunSimulation to stop; an empty result then comes back.
            return !stopRequested_;
        },
        cbSeriesOrdonnees_->isChecked());
    btStop_->setEnabled(false);
    lblProgression_->setText(S("Progression des calculs :"));
    // The gauge ends full on success and empty when stopped.
    gauge_->setValue(result ? 100 : 0);
    if (!result) return; // stopped: the previous simulation stays
    // The new result replaces the old one, and ShowResult then points both models at it.
    result_ = std::make_unique<SimulationResult>(std::move(*result));
    ShowResult();
}

void TfmSimulations::ShowResult() {
    drawsModel_->Show(result_.get(), CurrentLoi());
    parametersModel_->Show(result_.get());
    // Starts from the current table so the parameter names in column 0 stay, and only column 1 is
    // rewritten.
    platform::CellTable general = asgGeneral_->Table();
    // Without a result, nine zeros keep the indexing below valid while the cells are set to empty
    // text.
    const auto column = result_ ? ParameterColumn(result_->general) : std::vector<double>(9, 0.0);
    for (int r = 1; r <= 9; ++r)
        general.SetCell(
            1, r, result_ ? frame::FormatGeneral(column[std::size_t(r - 1)], 6, 2) : std::string());
    asgGeneral_->Model().SetTable(std::move(general));
}

QString TfmSimulations::DonneesText() const {
    // Both texts come from the grids as they show their models, so they follow the current result.
    return asgEchantillons_->AllText();
}

QString TfmSimulations::CalculsText() const {
    return asgCalculs_->AllText();
}

void TfmSimulations::Charger(const document::Simulations& r) {
    // Clamping picks a button for any stored value, e.g. a stored law 9 selects index 6, the
    // normal law; setChecked does not emit idClicked, which is why ShowModel and UpdateFluctuation
    // are called below.
    rgLoi_->button(std::clamp(r.Loi, 0, kNombreLois - 1))->setChecked(true);
    edTailleEchantillon_->setText(QString::number(r.TailleEchantillons));
    edNombreEchantillons_->setText(QString::number(r.NombreEchantillons));
    edMin_->setText(curves::DepuisWindows1252(r.BorneInferieure));
    edMax_->setText(curves::DepuisWindows1252(r.BorneSuperieure));
    edP_->setText(curves::DepuisWindows1252(r.P));
    edNbIterations_->setText(curves::DepuisWindows1252(r.Repetitions));
    edPoisson_->setText(curves::DepuisWindows1252(r.Lambda));
    edMoyenneLoiNormale_->setText(curves::DepuisWindows1252(r.Moyenne));
    edEcartTypeLoiNormale_->setText(curves::DepuisWindows1252(r.EcartType));
    spNbClasses_->setValue(r.NbClasses);
    spinDistance_->setValue(r.Distance);
    rgGraphiques_->button(std::clamp(r.TypeGraphique, 0, 7))->setChecked(true);
    colorGrid1_->SetSelectedColour(r.Couleur);
    cbAjouterCourbe_->setChecked(r.AjouterCourbe);
    cbEchelleAutomatique_->setChecked(r.EchelleAutomatique);
    cbSeriesOrdonnees_->setChecked(r.SeriesOrdonnees);
    edTitre_->setText(curves::DepuisWindows1252(r.Titre));
    // Rebuilds a result from the stored draws and sizes; when none can be made, result_ is cleared
    // and the tabs show nothing.
    auto result = ResultOfDraws(r.Tirages, r.TailleEchantillons, r.NombreEchantillons);
    result_ = result ? std::make_unique<SimulationResult>(std::move(*result)) : nullptr;
    ShowModel();
    UpdateFluctuation();
    spinDistance_->setEnabled(CurrentGraphique() == BoitesMultiples);
    ShowResult();
}

void TfmSimulations::Enregistrer(document::Simulations& r) const {
    r.Loi = static_cast<int>(CurrentLoi());
    const auto taille = platform::ParseCellNumber(edTailleEchantillon_->text().toStdString());
    const auto nombre = platform::ParseCellNumber(edNombreEchantillons_->text().toStdString());
    // With a result, the stored sizes come from it, not from the fields, so the saved draws and
    // sizes agree even if the fields were edited after the run.
    if (result_) {
        r.TailleEchantillons = static_cast<int>(result_->taille);
        r.NombreEchantillons = static_cast<int>(result_->nombre);
        r.Tirages = result_->draws;
    } else {
        // Without a result, a size is stored only if it parses and lies between 1 and 10 000 000;
        // otherwise the record keeps its earlier value, and 12.7 would be stored as 12.
        if (taille && *taille >= 1 && *taille <= 1e7)
            r.TailleEchantillons = static_cast<int>(*taille);
        if (nombre && *nombre >= 1 && *nombre <= 1e7)
            r.NombreEchantillons = static_cast<int>(*nombre);
        r.Tirages.clear();
    }
    r.BorneInferieure = curves::VersWindows1252(edMin_->text(), '?');
    r.BorneSuperieure = curves::VersWindows1252(edMax_->text(), '?');
    r.P = curves::VersWindows1252(edP_->text(), '?');
    r.Repetitions = curves::VersWindows1252(edNbIterations_->text(), '?');
    r.Lambda = curves::VersWindows1252(edPoisson_->text(), '?');
    r.Moyenne = curves::VersWindows1252(edMoyenneLoiNormale_->text(), '?');
    r.EcartType = curves::VersWindows1252(edEcartTypeLoiNormale_->text(), '?');
    r.NbClasses = spNbClasses_->value();
    r.Distance = spinDistance_->value();
    r.TypeGraphique = CurrentGraphique();
    r.Couleur = colorGrid1_->SelectedColour();
    r.AjouterCourbe = cbAjouterCourbe_->isChecked();
    r.EchelleAutomatique = cbEchelleAutomatique_->isChecked();
    r.SeriesOrdonnees = cbSeriesOrdonnees_->isChecked();
    r.Titre = curves::VersWindows1252(edTitre_->text(), '?');
}

void TfmSimulations::mnOkClick() {
    const int g = CurrentGraphique();
    // The graphs of sample means need at least two samples; with no result at all the dialog
    // closes without this check.
    if (result_ && result_->nombre < 2 && (g == HistogrammeMoyennes || g == BoiteMoyennes)) {
        Inform(S(kUnSeulEchantillon));
        return;
    }
    accept();
}

// Returns whether the user accepted; the record is only written on acceptance, so cancelling
// leaves it as it was.
bool TfmSimulations::Editer(document::Simulations& record) {
    Charger(record);
    if (exec() != QDialog::Accepted) return false;
    Enregistrer(record);
    return true;
}

} // namespace plotane::statistics
