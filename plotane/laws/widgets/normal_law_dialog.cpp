/*
 * Runs the normal law dialog: mean and standard deviation, one of five questions, the a, b,
 * confidence level and p fields those questions need, and labels showing results from
 * laws::ComputeNormalResults. User edits and question changes recompute at once, and ShowFields
 * hides the fields the chosen question does not use. Charger fills every control from a document
 * law. Editer shows the dialog modally and writes back through Enregistrer only on OK, and
 * mnOkClick refuses inputs that NormalInputError rejects.
 */
#include "plotane/laws/widgets/normal_law_dialog.h"

#include "platform/grid/cell_table.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_panel.h"
#include "plotane/frame/french_buttons.h"
#include "plotane/frame/number_text.h"
#include "plotane/laws/widgets/level_spin_box.h"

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
#include <QVBoxLayout>

#include <cmath>

namespace plotane::laws {

namespace {

QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}

// Index i of both arrays is button id i, and CalculNormal is cast from that id, so their order is
// tied to CalculNormal's.
constexpr const char* kQuestions[] = {"p( X < a )", "p( X > a )", "p ( a < X < b )",
                                      "Intervalle de confiance",
                                      "Recherche de a tel que p( X < a ) = p"};
constexpr const char* kNames[] = {"rbInferieur", "rbSuperieur", "rbIntervalle",
                                  "rbIntervalleConfiance", "rbEquation"};

} // namespace

TfmLoiNormale::TfmLoiNormale(QWidget* parent)
    : QDialog(parent), edMoyenne_(new curves::DecimalLineEdit(this)),
      edSigma_(new curves::DecimalLineEdit(this)), calcul_(new QButtonGroup(this)),
      edA_(new curves::DecimalLineEdit(this)), edB_(new curves::DecimalLineEdit(this)),
      udDegre_(new LevelSpinBox(this)), edProb_(new curves::DecimalLineEdit(this)),
      lblResultat_(new QLabel(this)), lblResultatConfiance_(new QLabel(this)),
      pnCourbe_(new frame::ColourPanel(S("Courbe"))), pnZone_(new frame::ColourPanel(S("Zone"))),
      rgEpaisseur_(new QButtonGroup(this)), edTitre_(new QLineEdit(this)),
      cbDessiner_(new QCheckBox(S("Afficher le graphique"))),
      cbAfficher_(new QCheckBox(S("Afficher les résultats sur le graphique"))) {
    setObjectName(QStringLiteral("TfmLoiNormale"));
    setWindowTitle(S("Loi normale"));
    edMoyenne_->setObjectName(QStringLiteral("edMoyenne"));
    edSigma_->setObjectName(QStringLiteral("edSigma"));
    edA_->setObjectName(QStringLiteral("edA"));
    edB_->setObjectName(QStringLiteral("edB"));
    edProb_->setObjectName(QStringLiteral("edProb"));
    lblResultat_->setObjectName(QStringLiteral("lblResultat"));
    lblResultatConfiance_->setObjectName(QStringLiteral("lblResultatConfiance"));
    cbDessiner_->setObjectName(QStringLiteral("cbDessiner"));
    cbAfficher_->setObjectName(QStringLiteral("cbAfficher"));
    udDegre_->setObjectName(QStringLiteral("udDegre"));

    auto* layout = new QVBoxLayout(this);
    auto* law = new QFormLayout;
    law->addRow(S("Moyenne :"), edMoyenne_);
    law->addRow(S("Écart type :"), edSigma_);
    layout->addLayout(law);
    auto* questions = new QGroupBox(S(" Calcul "));
    auto* q = new QVBoxLayout(questions);
    for (int i = 0; i < 5; ++i) {
        auto* rb = new QRadioButton(S(kQuestions[i]));
        rb->setObjectName(QString::fromLatin1(kNames[i]));
        calcul_->addButton(rb, i);
        q->addWidget(rb);
    }
    layout->addWidget(questions);
    auto* values = new QFormLayout;
    values->addRow(S("a ="), edA_);
    values->addRow(S("b ="), edB_);
    auto* level = new QHBoxLayout;
    level->addWidget(udDegre_, 1);
    level->addWidget(new QLabel(S("%")));
    values->addRow(S("Niveau de confiance :"), level);
    values->addRow(S("p ="), edProb_);
    values->addRow(S("Résultat :"), lblResultat_);
    values->addRow(QString(), lblResultatConfiance_);
    layout->addLayout(values);
    auto* format = new QFormLayout;
    format->addRow(S("Couleur de la courbe :"), pnCourbe_);
    format->addRow(S("Couleur de la zone :"), pnZone_);
    auto* thickness = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::number(i + 1));
        rgEpaisseur_->addButton(rb, i);
        thickness->addWidget(rb);
    }
    format->addRow(S("Épaisseur :"), thickness);
    format->addRow(S("Titre :"), edTitre_);
    format->addRow(cbDessiner_);
    format->addRow(cbAfficher_);
    layout->addLayout(format);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*buttons);
    auto* effacer = buttons->addButton(S("&Effacer tout"), QDialogButtonBox::ResetRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmLoiNormale::mnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(effacer, &QPushButton::clicked, this, &TfmLoiNormale::EffacerTout);

    // Checking a button from code does not emit idClicked, which is why Charger calls ShowFields
    // itself.
    connect(calcul_, &QButtonGroup::idClicked, this, [this](int id) {
        ShowFields();
        // The search waits for p to change.
        if (id != static_cast<int>(CalculNormal::Equation)) ComputeNormalResults();
    });
    // textEdited fires only on typing, not on setText, so Charger and the a written back by a
    // search do not start another computation. A field text that does not parse leaves the last
    // results in place.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(edMoyenne_), static_cast<QLineEdit*>(edSigma_),
                            static_cast<QLineEdit*>(edA_), static_cast<QLineEdit*>(edB_)}) {
        connect(edit, &QLineEdit::textEdited, this, [this, edit] {
            if (platform::ParseCellNumber(Text(edit))) ComputeNormalResults();
        });
    }
    connect(udDegre_, &QSpinBox::valueChanged, this, [this] { ComputeNormalResults(); });
    connect(edProb_, &QLineEdit::textEdited, this, [this] {
        // A parsed p is first shown as text in Résultat. ComputeNormalResults then replaces it
        // whenever it yields results, including the a found by the search.
        if (const auto p = platform::ParseCellNumber(Text(edProb_)))
            lblResultat_->setText(QString::fromStdString(NormalText(*p)));
        ComputeNormalResults();
    });
    Charger(document::LoiNormale{});
}

// Fields are passed as raw text, so parsing and checks happen in ComputeNormalResults and
// NormalInputError. degre stays in tenths of a percent, as LevelSpinBox holds it.
NormalInputs TfmLoiNormale::Inputs() const {
    return {.moyenne = Text(edMoyenne_),
            .sigma = Text(edSigma_),
            .a = Text(edA_),
            .b = Text(edB_),
            .prob = Text(edProb_),
            .degre = udDegre_->value(),
            .calcul = CalculNormal(std::max(0, calcul_->checkedId()))};
}

QString TfmLoiNormale::Resultat() const {
    return lblResultat_->text();
}

QString TfmLoiNormale::ResultatConfiance() const {
    return lblResultatConfiance_->text();
}

void TfmLoiNormale::ComputeNormalResults() {
    // The laws:: prefix picks the free function of that name rather than this member. With no
    // result, the labels and a keep what they showed.
    const auto results = laws::ComputeNormalResults(Inputs());
    if (!results) return;
    lblResultat_->setText(QString::fromStdString(results->resultat));
    lblResultatConfiance_->setText(QString::fromStdString(results->resultatConfiance));
    // In a search the computed a is written into edA_, which ShowFields makes read-only for that
    // question.
    if (results->a) edA_->setText(QString::fromStdString(*results->a));
}

void TfmLoiNormale::ShowFields() {
    const auto calcul = CalculNormal(std::max(0, calcul_->checkedId()));
    const bool confidence = calcul == CalculNormal::IntervalleConfiance;
    const bool search = calcul == CalculNormal::Equation;
    // a is hidden only for the confidence interval and read-only in the search. b shows only for
    // p(a < X < b); the level and the second result show only for the interval; p shows only for
    // the search.
    edA_->setVisible(!confidence);
    edA_->setReadOnly(search);
    edB_->setVisible(calcul == CalculNormal::Intervalle);
    udDegre_->setVisible(confidence);
    edProb_->setVisible(search);
    lblResultatConfiance_->setVisible(confidence);
}

void TfmLoiNormale::Charger(const document::LoiNormale& loi) {
    edMoyenne_->setText(curves::DepuisWindows1252(loi.Moyenne));
    edSigma_->setText(curves::DepuisWindows1252(loi.EcartType));
    if (QAbstractButton* b = calcul_->button(std::clamp(loi.TypeCalcul, 0, 4))) b->setChecked(true);
    edA_->setText(curves::DepuisWindows1252(loi.A));
    edB_->setText(curves::DepuisWindows1252(loi.B));
    // The level is stored as percent text. Text that does not parse gives 90 %, that is 900
    // tenths, and the result is clamped to LevelSpinBox's 0..1000.
    const auto level = platform::ParseCellNumber(loi.Degre);
    {
        // Blocked so the level change does not compute results before the rest of the law is
        // loaded.
        const QSignalBlocker blocker(udDegre_);
        udDegre_->setValue(
            std::clamp(static_cast<int>(std::lround(level.value_or(90) * 10)), 0, 1000));
    }
    edProb_->setText(curves::DepuisWindows1252(loi.Probabilite));
    pnCourbe_->SetColour(loi.CouleurCourbe);
    pnZone_->SetColour(loi.CouleurZone);
    if (QAbstractButton* b = rgEpaisseur_->button(std::clamp(loi.Epaisseur, 0, 2)))
        b->setChecked(true);
    edTitre_->setText(curves::DepuisWindows1252(loi.Titre));
    cbDessiner_->setChecked(loi.Dessiner);
    cbAfficher_->setChecked(loi.AfficherResultats);
    // The previous law's results are cleared, because ComputeNormalResults leaves them in place
    // when it yields nothing.
    lblResultat_->clear();
    lblResultatConfiance_->clear();
    ShowFields();
    ComputeNormalResults();
}

void TfmLoiNormale::Enregistrer(document::LoiNormale& loi) const {
    loi.Dessiner = cbDessiner_->isChecked();
    loi.Moyenne = curves::VersWindows1252(edMoyenne_->text(), '?');
    loi.EcartType = curves::VersWindows1252(edSigma_->text(), '?');
    loi.TypeCalcul = std::max(0, calcul_->checkedId());
    loi.A = curves::VersWindows1252(edA_->text(), '?');
    loi.B = curves::VersWindows1252(edB_->text(), '?');
    // The level goes back as percent text, so 955 tenths are written from 95.5.
    loi.Degre = frame::FormatGeneral(udDegre_->value() / 10.0, 6);
    loi.Probabilite = curves::VersWindows1252(edProb_->text(), '?');
    loi.CouleurCourbe = pnCourbe_->Colour();
    loi.CouleurZone = pnZone_->Colour();
    loi.Epaisseur = std::max(0, rgEpaisseur_->checkedId());
    loi.Titre = curves::VersWindows1252(edTitre_->text(), '?');
    loi.AfficherResultats = cbAfficher_->isChecked();
}

bool TfmLoiNormale::Editer(document::LoiNormale& loi) {
    Charger(loi);
    // The drawing box is ticked on every edit, whatever the law held.
    cbDessiner_->setChecked(true);
    // Cancel or a window close returns false and leaves loi unchanged.
    if (exec() != QDialog::Accepted) return false;
    Enregistrer(loi);
    return true;
}

void TfmLoiNormale::EffacerTout() {
    // Clears the law but keeps the colours, level and p now shown, and ticks the drawing. Unlike
    // the discrete dialogs, it does not close the dialog.
    document::LoiNormale defaults;
    defaults.Dessiner = true;
    defaults.CouleurCourbe = pnCourbe_->Colour();
    defaults.CouleurZone = pnZone_->Colour();
    defaults.Degre = frame::FormatGeneral(udDegre_->value() / 10.0, 6);
    defaults.Probabilite = curves::VersWindows1252(edProb_->text(), '?');
    Charger(defaults);
}

void TfmLoiNormale::mnOkClick() {
    // Inputs that NormalInputError rejects are reported, through the sink when one is set, and the
    // dialog stays open.
    if (const auto error = NormalInputError(Inputs())) {
        const QString text = QString::fromStdString(*error);
        if (message_) {
            message_(text);
        } else {
            QMessageBox::information(this, S("Plotane"), text);
        }
        return;
    }
    accept();
}

} // namespace plotane::laws
