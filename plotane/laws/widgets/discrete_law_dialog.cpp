/*
 * Builds the binomial and Poisson law dialogs on one base: a parameter field, a choice of p(X =
 * k), p(X ≤ k), p(X ≥ k) or p(a ≤ X ≤ b), spin boxes for k, a and b, and a results grid. Recompute
 * refills the grid whenever the parameter, the choice, a spin box or a colour changes. Each
 * subclass supplies Table and ParameterError. Charger fills the controls from a document law with
 * signals blocked, Run shows the dialog modally, and Enregistrer writes the controls back. Editer
 * chains these three steps and turns the way the dialog closed into Valide, Efface or Annule.
 */
#include "plotane/laws/widgets/discrete_law_dialog.h"

#include "platform/grid/data_grid.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_panel.h"
#include "plotane/frame/french_buttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::laws {

namespace {

// Turns the UTF-8 literals used for every label and message into QStrings.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Lower bound on the results grid width in pixels; Recompute widens the grid past it when the
// columns need more room.
constexpr int kResultsMinimumWidth = 220;

} // namespace

DiscreteLawDialog::DiscreteLawDialog(bool poisson, QWidget* parent)
    : QDialog(parent), edParametre_(new curves::DecimalLineEdit(this)),
      rbEgal_(new QRadioButton(S("p(X = k)"))), rbInferieur_(new QRadioButton(S("p(X ≤ k)"))),
      rbSuperieur_(new QRadioButton(S("p(X ≥ k)"))),
      rbIntervalle_(new QRadioButton(S("p(a ≤ X ≤ b)"))), calcul_(new QButtonGroup(this)),
      udK_(new QSpinBox(this)), udA_(new QSpinBox(this)), udB_(new QSpinBox(this)),
      asgResultats_(new platform::DataGrid(this)),
      pnCouleurHistogramme_(new frame::ColourPanel(S("Histogramme"))),
      pnCouleurZone_(new frame::ColourPanel(S("Zone"))), rgEpaisseur_(new QButtonGroup(this)),
      edTitre_(new QLineEdit(this)),
      cbAffichageResultat_(new QCheckBox(S("Affichage des résultats sur le graphique"))),
      cbAffichageParametres_(new QCheckBox(S("Affichage des paramètres de la loi"))),
      poisson_(poisson) {
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left);
    auto* parameters = new QFormLayout;
    left->addLayout(parameters);
    // Only the binomial dialog has an n spin box. udN_ stays null for Poisson, and later code
    // tests it to tell the two laws apart.
    if (!poisson) {
        udN_ = new QSpinBox(this);
        udN_->setObjectName(QStringLiteral("udN"));
        udN_->setRange(1, kBinomialMaxN);
        parameters->addRow(S("Nombre de répétitions n :"), udN_);
        parameters->addRow(S("Probabilité d'un succès p :"), edParametre_);
        edParametre_->setObjectName(QStringLiteral("edP"));
    } else {
        parameters->addRow(S("Paramètre lambda :"), edParametre_);
        edParametre_->setObjectName(QStringLiteral("edLambda"));
    }
    auto* computation = new QGroupBox(S(" Calcul "));
    auto* grid = new QFormLayout(computation);
    // Button ids 0 to 3 follow the order of this list. CurrentSelection casts the checked id to
    // Calcul, and SetSelection checks a button by the stored TypeCalcul, so reordering the list
    // changes what saved laws mean.
    int id = 0;
    for (QRadioButton* rb : {rbEgal_, rbInferieur_, rbSuperieur_, rbIntervalle_})
        calcul_->addButton(rb, id++);
    rbEgal_->setObjectName(QStringLiteral("rbEgal"));
    rbInferieur_->setObjectName(QStringLiteral("rbInferieur"));
    rbSuperieur_->setObjectName(QStringLiteral("rbSuperieur"));
    rbIntervalle_->setObjectName(QStringLiteral("rbIntervalle"));
    udK_->setObjectName(QStringLiteral("udK"));
    udA_->setObjectName(QStringLiteral("udA"));
    udB_->setObjectName(QStringLiteral("udB"));
    grid->addRow(rbEgal_);
    grid->addRow(rbInferieur_);
    grid->addRow(rbSuperieur_);
    grid->addRow(S("k ="), udK_);
    grid->addRow(rbIntervalle_);
    grid->addRow(S("a ="), udA_);
    grid->addRow(S("b ="), udB_);
    left->addWidget(computation);

    auto* format = new QGroupBox(S(" Format "));
    auto* formatLayout = new QFormLayout(format);
    pnCouleurHistogramme_->setObjectName(QStringLiteral("pnCouleurHistogramme"));
    pnCouleurZone_->setObjectName(QStringLiteral("pnCouleurZone"));
    formatLayout->addRow(S("Couleur de l'histogramme :"), pnCouleurHistogramme_);
    formatLayout->addRow(S("Couleur de la zone :"), pnCouleurZone_);
    auto* thickness = new QHBoxLayout;
    // The thickness buttons read 1 to 3 but carry ids 0 to 2, the range that Charger clamps
    // Epaisseur to and that Enregistrer stores.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::number(i + 1));
        rgEpaisseur_->addButton(rb, i);
        thickness->addWidget(rb);
    }
    formatLayout->addRow(S("Épaisseur des traits :"), thickness);
    edTitre_->setObjectName(QStringLiteral("edTitre"));
    formatLayout->addRow(S("Titre :"), edTitre_);
    formatLayout->addRow(cbAffichageResultat_);
    formatLayout->addRow(cbAffichageParametres_);
    cbAffichageResultat_->setObjectName(QStringLiteral("cbAffichageResultat"));
    cbAffichageParametres_->setObjectName(QStringLiteral("cbAffichageParametres"));
    left->addWidget(format);

    // Only OK and "Effacer tout" are offered. Closing the window any other way rejects without
    // setting erased_, which Run reports as Annule.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    frame::NameButtonsInFrench(*buttons);
    auto* effacer = buttons->addButton(S("&Effacer tout"), QDialogButtonBox::ResetRole);
    effacer->setObjectName(QStringLiteral("btEffacer"));
    left->addWidget(buttons);
    // accepted goes through mnOkClick rather than straight to accept, so an invalid parameter
    // keeps the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &DiscreteLawDialog::mnOkClick);
    connect(effacer, &QPushButton::clicked, this, &DiscreteLawDialog::EffacerTout);

    asgResultats_->setObjectName(QStringLiteral("asgResultats"));
    asgResultats_->Model().SetEditable(false);
    asgResultats_->setMinimumWidth(kResultsMinimumWidth);
    layout->addWidget(asgResultats_);

    const auto recompute = [this] { Recompute(); };
    connect(edParametre_, &QLineEdit::textChanged, this, recompute);
    connect(calcul_, &QButtonGroup::idClicked, this, recompute);
    // These two links keep a ≤ b while the user turns either spin box: raising a lifts b's
    // minimum, and lowering b cuts a's maximum. They are connected before the loop below, so Qt
    // runs them first and the bounds have already moved when the values are remembered.
    connect(udA_, &QSpinBox::valueChanged, udB_, &QSpinBox::setMinimum);
    connect(udB_, &QSpinBox::valueChanged, udA_, &QSpinBox::setMaximum);
    // A value set by the user is both remembered as the chosen one and shown, so FitSelectionTo
    // can restore it later when n grows again.
    for (QSpinBox* spin : {udK_, udA_, udB_}) {
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            RememberChosenValues();
            Recompute();
        });
    }
    // For the binomial law, n bounds k, a and b through FitSelectionTo. For Poisson, fixed limits
    // up to document::kValeurPoissonMax are set once here.
    if (udN_ != nullptr) {
        connect(udN_, &QSpinBox::valueChanged, this, [this](int n) {
            FitSelectionTo(n);
            Recompute();
        });
    } else {
        udK_->setRange(0, document::kValeurPoissonMax);
        udB_->setMaximum(document::kValeurPoissonMax);
    }
    connect(pnCouleurHistogramme_, &frame::ColourPanel::colourChanged, this, recompute);
    connect(pnCouleurZone_, &frame::ColourPanel::colourChanged, this, recompute);
}

Selection DiscreteLawDialog::CurrentSelection() const {
    // With no button checked, checkedId is -1, which max turns into 0, the id of rbEgal_.
    return {.calcul = Calcul(std::max(0, calcul_->checkedId())),
            .k = udK_->value(),
            .a = udA_->value(),
            .b = udB_->value()};
}

void DiscreteLawDialog::SetSelection(int typeCalcul, int k, int a, int b) {
    // Signals are blocked so the a/b bound links, RememberChosenValues and Recompute do not fire
    // between the steps below. The bounds those links would keep are therefore set by hand.
    const QSignalBlocker blockK(udK_), blockA(udA_), blockB(udB_);
    if (QAbstractButton* button = calcul_->button(std::clamp(typeCalcul, 0, 3)))
        button->setChecked(true);
    // a's maximum is first raised to at least b so setValue(a) is not clipped by a stale bound.
    // b's minimum then becomes the smaller of a and b, and a's maximum drops to b. With a = 5, b =
    // 3 and maxima of at least 5, a is set to 5, b to 3, and the last step pulls a down to 3, so a
    // ≤ b holds after any input.
    udA_->setMaximum(std::max(udB_->maximum(), b));
    udA_->setValue(a);
    udB_->setMinimum(std::min(a, b));
    udB_->setValue(b);
    udA_->setMaximum(udB_->value());
    udK_->setValue(k);
    // The values actually kept after clamping become the chosen ones.
    RememberChosenValues();
}

void DiscreteLawDialog::RememberChosenValues() {
    chosenK_ = udK_->value();
    chosenA_ = udA_->value();
    chosenB_ = udB_->value();
}

void DiscreteLawDialog::FitSelectionTo(int n) {
    // Works from chosenK_, chosenA_ and chosenB_ rather than the shown values, and leaves them
    // untouched. With a chosen b of 15, typing n = 2 shows b = 2, and reaching n = 20 shows 15
    // again.
    const QSignalBlocker blockK(udK_), blockA(udA_), blockB(udB_);
    udK_->setMaximum(n);
    udK_->setValue(std::min(chosenK_, n));
    const int b = std::min(chosenB_, n);
    const int a = std::min(chosenA_, b);
    // b's minimum is reset to 0 before its new maximum and value. Otherwise a minimum left by the
    // old a could stop b from going down to the new value. Once a is set, the minimum goes back to
    // a.
    udB_->setMinimum(0);
    udB_->setMaximum(n);
    udB_->setValue(b);
    udA_->setMaximum(b);
    udA_->setValue(a);
    udB_->setMinimum(a);
}

void DiscreteLawDialog::Recompute() {
    // Rebuilds the whole grid from the current selection: a header row, one row per k, and a last
    // row "P=" holding the sum.
    const Selection selection = CurrentSelection();
    const auto table = Table(selection);
    // Rows come from the table when the parameter parses. Otherwise the binomial grid keeps n + 3
    // rows, with k from 0 to n and empty probabilities, and the Poisson grid keeps its present row
    // count. Example: n = 4 with parameter "abc" gives 7 rows, k = 0 to 4 between the header and
    // P=.
    const int rows =
        table ? static_cast<int>(table->probabilities.size()) + 2
              : (udN_ != nullptr ? udN_->value() + 3 : asgResultats_->Table().RowCount());
    // At least three rows are kept, so the header, one k row and the P= row always exist.
    platform::CellTable cells(2, std::max(rows, 3), 0, 1);
    cells.SetCell(0, 0, "k");
    cells.SetCell(1, 0, "p(X = k)");
    cells.SetAlignment(0, platform::CellAlignment::Right);
    // Row r shows k = r - 1; the first and last rows are skipped as header and total.
    for (int r = 1; r + 1 < cells.RowCount(); ++r) {
        cells.SetCell(0, r, std::to_string(r - 1));
        if (!table) continue;
        cells.SetCell(1, r, table->probabilities[static_cast<std::size_t>(r - 1)]);
        // Cells that Selection::Counts accepts take the zone colour and the others the histogram
        // colour. This is why a colour change also calls Recompute.
        cells.SetBackground(1, r,
                            selection.Counts(r - 1) ? pnCouleurZone_->Colour()
                                                    : pnCouleurHistogramme_->Colour());
    }
    cells.SetCell(0, cells.RowCount() - 1, "P=");
    if (table) cells.SetCell(1, cells.RowCount() - 1, table->sum);
    asgResultats_->Model().SetTable(std::move(cells));
    // Set once the table has its own fixed columns, which the column numbers count from.
    asgResultats_->SetColumnWidthChars(0, 4);
    // Eight significant digits such as 0,00079792266 must be read whole.
    asgResultats_->FitColumnToContents(1);
    // The minimum width grows with the fitted columns so the layout gives the grid room for them,
    // but it never drops below kResultsMinimumWidth.
    asgResultats_->setMinimumWidth(
        std::max(kResultsMinimumWidth, asgResultats_->WidthOfAllColumns()));
}

QString DiscreteLawDialog::ResultText() const {
    return asgResultats_->AllText();
}

void DiscreteLawDialog::Inform(const QString& text) {
    // When SetMessageSink has set a sink, messages go there instead of to a modal box that waits
    // for a user.
    if (message_) {
        message_(text);
    } else {
        QMessageBox::information(this, S("Plotane"), text);
    }
}

void DiscreteLawDialog::mnOkClick() {
    // An invalid parameter is reported and the dialog stays open; only a parameter that
    // ParameterError accepts closes it as Accepted.
    if (const auto error = ParameterError()) {
        Inform(*error);
        return;
    }
    accept();
}

void DiscreteLawDialog::EffacerTout() {
    // erased_ is what lets Run tell this reject apart from a plain close. The text "0" is written
    // before closing, and since edParametre_ is not blocked here, textChanged runs Recompute.
    erased_ = true;
    edParametre_->setText(S("0"));
    reject();
}

IssueDialogue DiscreteLawDialog::Run() {
    // erased_ is cleared on each run so an earlier "Effacer tout" does not turn a later close into
    // Efface. Recompute first fills the grid for the loaded values.
    erased_ = false;
    Recompute();
    if (exec() == QDialog::Accepted) return IssueDialogue::Valide;
    return erased_ ? IssueDialogue::Efface : IssueDialogue::Annule;
}

TfmLoiBinomiale::TfmLoiBinomiale(QWidget* parent) : DiscreteLawDialog(false, parent) {
    setObjectName(QStringLiteral("TfmLoiBinomiale"));
    setWindowTitle(S("Loi binomiale"));
    // The dialog starts on a default law so its controls hold values before any Editer call.
    Charger(document::LoiBinomiale{});
}

void TfmLoiBinomiale::Charger(const document::LoiBinomiale& loi) {
    // Signals from n and the parameter are blocked so FitSelectionTo and Recompute do not run on
    // half-loaded values. This also keeps FitSelectionTo from clipping k, a and b before
    // SetSelection stores them.
    const QSignalBlocker blockN(udN_), blockP(edParametre_);
    // N is clamped to 1..kBinomialMaxN. The maxima of k and b follow the loaded n, so SetSelection
    // can set values up to n and no further.
    udN_->setValue(std::clamp(loi.N, 1, kBinomialMaxN));
    udK_->setMaximum(udN_->value());
    udB_->setMaximum(udN_->value());
    // Document strings are Windows-1252 and are converted for the edit fields; Enregistrer
    // converts them back.
    edParametre_->setText(curves::DepuisWindows1252(loi.P));
    SetSelection(loi.TypeCalcul, loi.K, loi.A, loi.B);
    pnCouleurHistogramme_->SetColour(loi.CouleurHistogramme);
    pnCouleurZone_->SetColour(loi.CouleurZone);
    // An Epaisseur outside 0..2 is clamped to the nearest thickness button.
    if (QAbstractButton* b = rgEpaisseur_->button(std::clamp(loi.Epaisseur, 0, 2)))
        b->setChecked(true);
    edTitre_->setText(curves::DepuisWindows1252(loi.Titre));
    cbAffichageResultat_->setChecked(loi.AffichageResultats);
    cbAffichageParametres_->setChecked(loi.AffichageParametres);
    // Recompute runs once, after every control holds the loaded law.
    Recompute();
}

void TfmLoiBinomiale::Enregistrer(document::LoiBinomiale& loi) const {
    loi.N = udN_->value();
    loi.P = curves::VersWindows1252(edParametre_->text(), '?');
    loi.TypeCalcul = std::max(0, calcul_->checkedId());
    loi.K = udK_->value();
    loi.A = udA_->value();
    loi.B = udB_->value();
    loi.CouleurHistogramme = pnCouleurHistogramme_->Colour();
    loi.CouleurZone = pnCouleurZone_->Colour();
    loi.Epaisseur = std::max(0, rgEpaisseur_->checkedId());
    loi.Titre = curves::VersWindows1252(edTitre_->text(), '?');
    loi.AffichageResultats = cbAffichageResultat_->isChecked();
    loi.AffichageParametres = cbAffichageParametres_->isChecked();
    // Definie is true exactly when Table yields a table for the saved selection.
    loi.Definie = Table(CurrentSelection()).has_value();
}

IssueDialogue TfmLoiBinomiale::Editer(document::LoiBinomiale& loi) {
    Charger(loi);
    const IssueDialogue issue = Run();
    // Annule leaves loi untouched, and Efface replaces it with a default law.
    if (issue == IssueDialogue::Valide) Enregistrer(loi);
    if (issue == IssueDialogue::Efface) loi = document::LoiBinomiale{};
    return issue;
}

std::optional<LawTable> TfmLoiBinomiale::Table(const Selection& selection) const {
    // Text that does not parse as a number gives no table; any number that does parse is passed on
    // with the current n.
    const auto p = platform::ParseCellNumber(edParametre_->text().toStdString());
    if (!p) return std::nullopt;
    return BinomialTable(udN_->value(), *p, selection);
}

std::optional<QString> TfmLoiBinomiale::ParameterError() const {
    const auto p = platform::ParseCellNumber(edParametre_->text().toStdString());
    if (!p)
        return S("La probabilité d'un succès ") + edParametre_->text() + S(" n'est pas un nombre.");
    // The negated range test also refuses a value that fails every comparison. The bounds
    // themselves are refused, so p = 0.5 passes and p = 1 does not.
    if (!(*p > 0 && *p < 1))
        return S("La probabilité d'un succès doit être strictement comprise entre 0 et 1.");
    return std::nullopt;
}

TfmLoiPoisson::TfmLoiPoisson(QWidget* parent) : DiscreteLawDialog(true, parent) {
    setObjectName(QStringLiteral("TfmLoiPoisson"));
    setWindowTitle(S("Loi de Poisson"));
    Charger(document::LoiPoisson{});
}

void TfmLoiPoisson::Charger(const document::LoiPoisson& loi) {
    const QSignalBlocker blockP(edParametre_);
    // A lambda of "0" is how a cleared law is kept; the dialog starts again from 1.
    const QString lambda = curves::DepuisWindows1252(loi.Lambda);
    // A cleared law's "0" is replaced here before SetSelection runs.
    edParametre_->setText(lambda == QStringLiteral("0") ? QStringLiteral("1") : lambda);
    SetSelection(loi.TypeCalcul, loi.K, loi.A, loi.B);
    pnCouleurHistogramme_->SetColour(loi.CouleurHistogramme);
    pnCouleurZone_->SetColour(loi.CouleurZone);
    if (QAbstractButton* b = rgEpaisseur_->button(std::clamp(loi.Epaisseur, 0, 2)))
        b->setChecked(true);
    edTitre_->setText(curves::DepuisWindows1252(loi.Titre));
    cbAffichageResultat_->setChecked(loi.AffichageResultats);
    cbAffichageParametres_->setChecked(loi.AffichageParametres);
    Recompute();
}

void TfmLoiPoisson::Enregistrer(document::LoiPoisson& loi) const {
    loi.Lambda = curves::VersWindows1252(edParametre_->text(), '?');
    loi.TypeCalcul = std::max(0, calcul_->checkedId());
    loi.K = udK_->value();
    loi.A = udA_->value();
    loi.B = udB_->value();
    loi.CouleurHistogramme = pnCouleurHistogramme_->Colour();
    loi.CouleurZone = pnCouleurZone_->Colour();
    loi.Epaisseur = std::max(0, rgEpaisseur_->checkedId());
    loi.Titre = curves::VersWindows1252(edTitre_->text(), '?');
    loi.AffichageResultats = cbAffichageResultat_->isChecked();
    loi.AffichageParametres = cbAffichageParametres_->isChecked();
    loi.Definie = Table(CurrentSelection()).has_value();
}

IssueDialogue TfmLoiPoisson::Editer(document::LoiPoisson& loi) {
    Charger(loi);
    const IssueDialogue issue = Run();
    if (issue == IssueDialogue::Valide) Enregistrer(loi);
    if (issue == IssueDialogue::Efface) loi = document::LoiPoisson{};
    return issue;
}

std::optional<LawTable> TfmLoiPoisson::Table(const Selection& selection) const {
    const auto lambda = platform::ParseCellNumber(edParametre_->text().toStdString());
    if (!lambda) return std::nullopt;
    return PoissonTable(*lambda, selection);
}

std::optional<QString> TfmLoiPoisson::ParameterError() const {
    const auto lambda = platform::ParseCellNumber(edParametre_->text().toStdString());
    if (!lambda)
        return S("Le paramètre lambda ") + edParametre_->text() + S(" n'est pas un nombre.");
    // lambda must lie strictly between 0 and kPoissonMaxLambda; the negated test also refuses a
    // value that fails every comparison.
    if (!(*lambda > 0 && *lambda < kPoissonMaxLambda))
        return S("Le paramètre lambda doit être strictement compris entre 0 et 15.");
    return std::nullopt;
}

} // namespace plotane::laws
