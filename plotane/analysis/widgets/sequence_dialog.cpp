/*
 * Edits a numeric sequence: its form (u(n) = f(n) or u(n) = f(u(n-1))), name, first index, formula
 * and first term, the look of f's curve and of the sequence, and a two-column grid of computed
 * terms. Editing the name, first index or first term as typed, or leaving the formula field, calls
 * ComputeSequenceTerms, which rebuilds termes_ and the grid from the controls through
 * analysis::ComputeSequenceTerms. Charger and Reglages move a ReglagesSuite into and out of the
 * controls, with termes_ carried along by Reglages, and Editer wraps them around the modal exec().
 * The grid's print entry prints its first terms on the default printer.
 */
#include "plotane/analysis/widgets/sequence_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/grid/data_grid.h"
#include "plotane/analysis/grid_print.h"
#include "plotane/analysis/widgets/choice_group.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::analysis {

namespace {

// Row 0 is the heading row, whose second cell receives the sequence name, so rows 1..kNombreTermes
// hold one term each.
constexpr int kRangees = kNombreTermes + 1;
// Only term rows 1..15 are looked at when printing.
constexpr int kTermesImprimes = 15;

// Builds a thickness group offering 1, 2 or 3; the curve and the sequence each get their own.
ChoiceGroup* ThicknessGroup(QWidget* parent) {
    return new ChoiceGroup(QStringLiteral("Épaisseur"),
                           {{"rbEpaisseur1", "1"}, {"rbEpaisseur2", "2"}, {"rbEpaisseur3", "3"}},
                           parent, 3);
}

} // namespace

TfmSuites::TfmSuites(QWidget* parent)
    : QDialog(parent), rbF_(new QRadioButton(QStringLiteral("u(n) = f(n)"), this)),
      rbFun_(new QRadioButton(QStringLiteral("u(n) = f(u(n-1))"), this)),
      edNom_(new QLineEdit(QStringLiteral("u"), this)), udIndiceDepart_(new QSpinBox(this)),
      edF_(new QLineEdit(this)), edPremierTerme_(new QLineEdit(this)),
      asgSuite_(new platform::DataGrid(this)), rgEpaisseurCourbe_(ThicknessGroup(this)),
      cgCouleurCourbe_(new frame::ColourGrid(this)),
      rgStyleCourbe_(new ChoiceGroup(QStringLiteral("Style"),
                                     {{"rbContinu", "Continu"},
                                      {"rbTirets", "Tirets"},
                                      {"rbPointilles", "Pointillés"},
                                      {"rbRonds", "Ronds"}},
                                     this, 2)),
      cbDessinerCourbe_(new QCheckBox(QStringLiteral("Dessiner la courbe"), this)),
      rgEpaisseurSuite_(ThicknessGroup(this)), cgCouleurSuite_(new frame::ColourGrid(this)),
      rgStyleSuite_(new ChoiceGroup(QStringLiteral("Style des traits"),
                                    {{"rbContinuSuite", "Continu"},
                                     {"rbTiretsSuite", "Tirets"},
                                     {"rbPointillesSuite", "Pointillés"},
                                     {"rbRondsSuite", "Ronds"},
                                     {"rbAucunTrait", "Aucun trait"}},
                                    this, 2)),
      marques_(NewMarkGroup(QStringLiteral("Marque des termes"), this)),
      cbDessinerSuite_(new QCheckBox(QStringLiteral("Dessiner la suite"), this)),
      cbAfficherTermes_(new QCheckBox(QStringLiteral("Afficher les termes de la suite"), this)),
      cbAfficherPointsSur2Axes_(new QCheckBox(this)), udVitesse_(new QSpinBox(this)) {
    setWindowTitle(QStringLiteral("Suites numériques"));
    BuildControls();
    // Charger ends with FormeChangee, so the first-term field's enabled state, the axis checkbox
    // label and the grid are all set before the dialog is first shown.
    Charger(ReglagesSuite{});
}

void TfmSuites::BuildControls() {
    rbF_->setObjectName(QStringLiteral("rbF"));
    rbFun_->setObjectName(QStringLiteral("rbFun"));
    edNom_->setObjectName(QStringLiteral("edNom"));
    udIndiceDepart_->setObjectName(QStringLiteral("udIndiceDepart"));
    udIndiceDepart_->setRange(0, kIndiceDepartMax);
    edF_->setObjectName(QStringLiteral("edF"));
    edPremierTerme_->setObjectName(QStringLiteral("edPremierTerme"));
    asgSuite_->setObjectName(QStringLiteral("asgSuite"));
    // Column 0 holds the index and column 1 the term text; column 1 is made read-only so computed
    // terms cannot be typed over.
    asgSuite_->Model().SetTable(platform::CellTable(2, kRangees));
    asgSuite_->Model().SetReadOnlyColumn(1, true);
    asgSuite_->SetColumnWidthChars(1, 14);
    asgSuite_->setMinimumWidth(220);
    // Adds a print entry to the grid that prints through ImprimerLaGrille.
    asgSuite_->EnablePrintItem([this] { ImprimerLaGrille(); });
    cbDessinerCourbe_->setObjectName(QStringLiteral("cbDessinerCourbe"));
    cbDessinerSuite_->setObjectName(QStringLiteral("cbDessinerSuite"));
    cbAfficherTermes_->setObjectName(QStringLiteral("cbAfficherTermes"));
    cbAfficherPointsSur2Axes_->setObjectName(QStringLiteral("cbAfficherPointsSur2Axes"));
    udVitesse_->setObjectName(QStringLiteral("udVitesse"));
    udVitesse_->setRange(1, 10);

    auto* definition = new QFormLayout;
    auto* forme = new QHBoxLayout;
    forme->addWidget(rbF_);
    forme->addWidget(rbFun_);
    definition->addRow(forme);
    definition->addRow(QStringLiteral("Nom de la suite :"), edNom_);
    definition->addRow(QStringLiteral("Indice de départ :"), udIndiceDepart_);
    definition->addRow(QStringLiteral("f(x) ="), edF_);
    definition->addRow(QStringLiteral("Premier terme :"), edPremierTerme_);

    auto* courbe = new QGroupBox(QStringLiteral("Courbe de f"), this);
    auto* courbeLayout = new QGridLayout(courbe);
    courbeLayout->addWidget(cgCouleurCourbe_, 0, 0, 2, 1);
    courbeLayout->addWidget(rgEpaisseurCourbe_, 0, 1);
    courbeLayout->addWidget(rgStyleCourbe_, 1, 1);
    courbeLayout->addWidget(cbDessinerCourbe_, 2, 0, 1, 2);

    auto* suite = new QGroupBox(QStringLiteral("Suite"), this);
    auto* suiteLayout = new QGridLayout(suite);
    suiteLayout->addWidget(cgCouleurSuite_, 0, 0, 2, 1);
    suiteLayout->addWidget(rgEpaisseurSuite_, 0, 1);
    suiteLayout->addWidget(rgStyleSuite_, 1, 1);
    suiteLayout->addWidget(marques_, 0, 2, 2, 1);
    suiteLayout->addWidget(cbDessinerSuite_, 2, 0);
    suiteLayout->addWidget(cbAfficherTermes_, 2, 1, 1, 2);
    suiteLayout->addWidget(cbAfficherPointsSur2Axes_, 3, 0, 1, 3);
    auto* vitesse = new QHBoxLayout;
    vitesse->addWidget(new QLabel(QStringLiteral("Vitesse d'affichage :"), this));
    vitesse->addWidget(udVitesse_);
    vitesse->addStretch();
    suiteLayout->addLayout(vitesse, 4, 0, 1, 3);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    auto* effacer = new QPushButton(QStringLiteral("&Effacer tout"), this);
    effacer->setObjectName(QStringLiteral("btEffacerTout"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(effacer, &QPushButton::clicked, this, &TfmSuites::EffacerTout);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(effacer);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);

    auto* left = new QVBoxLayout;
    left->addLayout(definition);
    left->addWidget(courbe);
    left->addWidget(suite);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(asgSuite_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Only rbF_ is watched: both buttons share this dialog as parent and are auto-exclusive, so
    // any change of form toggles rbF_ as well.
    connect(rbF_, &QRadioButton::toggled, this, [this] { FormeChangee(); });
    connect(edNom_, &QLineEdit::textEdited, this, &TfmSuites::ComputeSequenceTerms);
    // valueChanged also fires on programmatic setValue, which is why Charger and EffacerTout block
    // this spin box while they set it.
    connect(udIndiceDepart_, &QSpinBox::valueChanged, this, &TfmSuites::ComputeSequenceTerms);
    connect(edPremierTerme_, &QLineEdit::textEdited, this, &TfmSuites::ComputeSequenceTerms);
    // The formula recomputes only when its field is left or Return is pressed, not on each
    // keystroke, unlike the other fields.
    connect(edF_, &QLineEdit::editingFinished, this, &TfmSuites::ComputeSequenceTerms);
}

void TfmSuites::FormeChangee() {
    // The first term only matters for the recurrent form, so its field is enabled only then, and
    // the axis checkbox label follows the form.
    const bool recurrent = rbFun_->isChecked();
    edPremierTerme_->setEnabled(recurrent);
    cbAfficherPointsSur2Axes_->setText(recurrent
                                           ? QStringLiteral("Afficher les points sur les 2 axes")
                                           : QStringLiteral("Afficher les points sur l'axe Oy"));
    // The form changes how the terms are computed, so they are recomputed here.
    ComputeSequenceTerms();
}

void TfmSuites::SetCell(int column, int row, const std::string& text) {
    asgSuite_->Model().SetCell(column, row, text);
}

void TfmSuites::ComputeSequenceTerms() {
    // The name goes into the heading cell before the computation, so it follows the name field
    // even when the formula fails.
    SetCell(1, 0, edNom_->text().toStdString());
    const ReglagesSuite reglages = Reglages();
    const auto terms = analysis::ComputeSequenceTerms(reglages.definition);
    // A formula that does not compile gives no result; termes_ and the grid are then left as they
    // were.
    if (!terms) return;
    termes_ = *terms;
    // Term k goes to row k + 1 (the first term to row 1); only as many rows as terms returned are
    // written, and rows past them keep what they held.
    for (std::size_t k = 0; k < termes_.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        SetCell(0, row, std::to_string(termes_[k].indice));
        SetCell(1, row, termes_[k].texte);
    }
}

void TfmSuites::EffacerTout() {
    edF_->clear();
    edPremierTerme_->clear();
    // Blocking stops the reset of the first index from firing valueChanged and recomputing terms
    // from half-cleared fields.
    const QSignalBlocker blocker(udIndiceDepart_);
    udIndiceDepart_->setValue(0);
    // Starts at row 1, so the heading row with the sequence name is kept.
    for (int r = 1; r < kRangees; ++r) {
        SetCell(0, r, {});
        SetCell(1, r, {});
    }
    // termes_ is emptied too, so a Reglages taken right after returns no terms.
    termes_.clear();
}

void TfmSuites::ImprimerLaGrille() {
    // Prints straight to the default printer with no printer dialog; with no default printer,
    // nothing happens.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return;
    const platform::CellTable& table = asgSuite_->Table();
    // last becomes the highest of rows 1..15 whose term cell is not empty. For example, terms in
    // rows 1..8 give last = 8 and rows 0..8 are printed, while a grid with no terms prints only
    // the heading row.
    int last = 0;
    for (int r = 1; r <= kTermesImprimes; ++r)
        if (!table.Empty(1, r)) last = r;
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r <= last; ++r) rows.push_back({table.Cell(0, r), table.Cell(1, r)});
    QPrinter printer(info, QPrinter::HighResolution);
    QPainter painter;
    // If the painter cannot start on the printer, the method returns without printing.
    if (!painter.begin(&printer)) return;
    platform::QtCanvas canvas(painter, printer.resolution());
    // The resolution is in dots per inch, so dividing by 25.4 gives dots per millimetre, the scale
    // passed to DrawGridForPrint.
    DrawGridForPrint(canvas, printer.resolution() / 25.4, rows);
    painter.end();
}

void TfmSuites::Charger(const ReglagesSuite& r) {
    const DefinitionSuite& d = r.definition;
    const AspectSuite& a = r.aspect;
    {
        // Form and first index are set with signals blocked so neither triggers a computation on
        // half-loaded controls; setText on the line edits below emits no textEdited, and
        // FormeChangee at the end recomputes once.
        const QSignalBlocker b1(rbF_), b2(rbFun_), b3(udIndiceDepart_);
        (d.forme == FormeSuite::Recurrente ? rbFun_ : rbF_)->setChecked(true);
        udIndiceDepart_->setValue(d.indiceDepart);
    }
    edNom_->setText(QString::fromStdString(a.nom));
    edF_->setText(curves::DepuisWindows1252(d.expression));
    edPremierTerme_->setText(curves::DepuisWindows1252(d.premierTerme));
    rgEpaisseurCourbe_->SetValue(a.epaisseurCourbe);
    cgCouleurCourbe_->SetSelectedColour(a.couleurCourbe);
    rgStyleCourbe_->SetValue(a.styleCourbe);
    cbDessinerCourbe_->setChecked(a.dessinerCourbe);
    rgEpaisseurSuite_->SetValue(a.epaisseurSuite);
    cgCouleurSuite_->SetSelectedColour(a.couleurSuite);
    rgStyleSuite_->SetValue(a.styleSuite);
    marques_->SetValue(a.marque);
    cbDessinerSuite_->setChecked(a.dessinerSuite);
    cbAfficherTermes_->setChecked(a.afficherTermes);
    cbAfficherPointsSur2Axes_->setChecked(a.pointsSurAxes);
    udVitesse_->setValue(a.vitesse);
    // An empty formula also empties the first term and resets the first index to 0, overriding the
    // values just loaded, and clears the term rows.
    if (d.expression.empty()) EffacerTout();
    // Called last, with every control loaded, to set the form-dependent controls and compute the
    // terms.
    FormeChangee();
}

ReglagesSuite TfmSuites::Reglages() const {
    ReglagesSuite r;
    r.definition.forme = rbFun_->isChecked() ? FormeSuite::Recurrente : FormeSuite::Explicite;
    r.definition.indiceDepart = udIndiceDepart_->value();
    r.definition.expression = curves::VersWindows1252(edF_->text());
    r.definition.premierTerme = curves::VersWindows1252(edPremierTerme_->text());
    AspectSuite& a = r.aspect;
    a.nom = edNom_->text().toStdString();
    a.dessinerCourbe = cbDessinerCourbe_->isChecked();
    a.epaisseurCourbe = rgEpaisseurCourbe_->Value();
    a.couleurCourbe = cgCouleurCourbe_->SelectedColour();
    a.styleCourbe = rgStyleCourbe_->Value();
    a.dessinerSuite = cbDessinerSuite_->isChecked();
    a.epaisseurSuite = rgEpaisseurSuite_->Value();
    a.couleurSuite = cgCouleurSuite_->SelectedColour();
    a.styleSuite = rgStyleSuite_->Value();
    a.marque = marques_->Value();
    a.afficherTermes = cbAfficherTermes_->isChecked();
    a.pointsSurAxes = cbAfficherPointsSur2Axes_->isChecked();
    a.vitesse = udVitesse_->value();
    // These are the terms last computed successfully, which can belong to an earlier formula when
    // the current one does not compile; Editer clears them in that case.
    r.termes = termes_;
    return r;
}

bool TfmSuites::Editer(ReglagesSuite& reglages) {
    // Reloads only for new or different settings, so reopening with the settings last confirmed
    // keeps edits left behind by Annuler.
    if (!charge_ || !(*charge_ == reglages)) Charger(reglages);
    charge_ = reglages;
    edF_->setFocus();
    if (exec() != QDialog::Accepted) return false;
    // Recomputed before reading back so termes_ matches the controls as they stand at OK, whatever
    // edit signals have or have not fired.
    ComputeSequenceTerms();
    reglages = Reglages();
    // Terms of a formula that does not compile are not the sequence's.
    if (!analysis::ComputeSequenceTerms(reglages.definition)) reglages.termes.clear();
    charge_ = reglages;
    return true;
}

} // namespace plotane::analysis
