/*
 * Builds the one-variable statistics dialog: a shared row for the chart title, font, colour and
 * the "draw" tick box, four tabs (non-numeric series, isolated values, classes, multiple boxes),
 * and OK, Cancel and "Effacer tout" buttons. Editer loads a record into every tab through Charger,
 * runs the dialog modally and, only on acceptance, writes every tab back through Enregistrer. The
 * result panels of the discrete and class tabs ask for a copy or a print by signal, and the dialog
 * answers with report lines built from that tab's parameters. OK first checks the class table and,
 * when it is refused, keeps the dialog open on that tab with the message.
 */
#include "plotane/statistics/widgets/one_variable_dialog.h"

#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_panel.h"
#include "plotane/frame/french_buttons.h"
#include "plotane/statistics/class_graphs.h"
#include "plotane/statistics/drawing/one_variable_chart.h"
#include "plotane/statistics/widgets/one_variable_tabs.h"
#include "plotane/statistics/widgets/report_actions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace plotane::statistics {

namespace {

// Turns a UTF-8 literal into a QString so that the accented French captions reach Qt intact.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// The widgets created here without a parent are adopted by the layouts and the tab widget they are
// added to below.
TfmStatistiques1var::TfmStatistiques1var(QWidget* parent)
    : QDialog(parent), pageControl1_(new QTabWidget(this)), tsNonNumerique_(new NonNumericTab),
      tsDiscrete_(new DiscreteTab), tsContinue_(new ClassesTab), tsBoitesMultiples_(new BoxesTab),
      edTitre_(new QLineEdit(this)), btPolice_(new QPushButton(this)),
      btCouleur_(new frame::ColourPanel(S("Couleur"))),
      cbDessinerSerieStatistique_(new QCheckBox(S("Dessiner la série statistique"))) {
    setObjectName(QStringLiteral("TfmStatistiques1var"));
    setWindowTitle(S("Statistiques à une variable"));
    resize(900, 620);
    auto* layout = new QVBoxLayout(this);
    auto* common = new QHBoxLayout;
    auto* title = new QFormLayout;
    title->addRow(S("Titre du graphique :"), edTitre_);
    common->addLayout(title, 1);
    common->addWidget(btPolice_);
    common->addWidget(btCouleur_);
    common->addWidget(cbDessinerSerieStatistique_);
    layout->addLayout(common);
    pageControl1_->addTab(tsNonNumerique_, S("Variable non numérique"));
    pageControl1_->addTab(tsDiscrete_, S("Valeurs isolées"));
    pageControl1_->addTab(tsContinue_, S("Valeurs regroupées en classes"));
    pageControl1_->addTab(tsBoitesMultiples_, S("Boîtes à moustaches multiples"));
    layout->addWidget(pageControl1_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*buttons);
    auto* effacer = buttons->addButton(S("&Effacer tout"), QDialogButtonBox::ResetRole);
    effacer->setObjectName(QStringLiteral("btAnnuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmStatistiques1var::mnOkClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(effacer, &QPushButton::clicked, this, &TfmStatistiques1var::btAnnulerClick);
    // A cancelled font dialog changes nothing. Only the family name is kept, and it is shown in
    // the button's caption.
    connect(btPolice_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, QFont(police_), this);
        if (!ok) return;
        police_ = font.family();
        btPolice_->setText(S("Police (") + police_ + S(")"));
    });
    // The colour panel drives the class tab's legend swatch as the colour is picked.
    connect(btCouleur_, &frame::ColourPanel::colourChanged, tsContinue_,
            &ClassesTab::SetLegendColour);
    // The colour button is hidden on tab 0, whose rows carry their own colours. Showing tab 2
    // recomputes the class results.
    connect(pageControl1_, &QTabWidget::currentChanged, this, [this](int index) {
        btCouleur_->setVisible(index != 0);
        if (index == 2) tsContinue_->Recompute();
    });
    // Both helpers take the same flag as Calculs: true means the class tab and false the discrete
    // tab. For a print, the first report line becomes the page title and the remaining lines the
    // body.
    const auto copy = [this](bool classes) { CopyLines(Calculs(classes)); };
    const auto print = [this](bool classes) {
        QStringList lines = Calculs(classes);
        const QString title = lines.takeFirst();
        PrintLines(this, police_, title, lines);
    };
    connect(&tsDiscrete_->Resultats(), &ResultLabels::copyRequested, this, [copy] { copy(false); });
    connect(&tsContinue_->Resultats(), &ResultLabels::copyRequested, this, [copy] { copy(true); });
    connect(&tsDiscrete_->Resultats(), &ResultLabels::printRequested, this,
            [print] { print(false); });
    connect(&tsContinue_->Resultats(), &ResultLabels::printRequested, this,
            [print] { print(true); });
    // Charger does not touch this box, so it starts ticked. Loading an empty record then gives
    // every tab its default content.
    cbDessinerSerieStatistique_->setChecked(true);
    Charger(document::Statistiques1Var{});
}

// Report lines for the chosen tab, made from the current title and the parameters its result panel
// last showed.
QStringList TfmStatistiques1var::Calculs(bool classes) const {
    const ResultLabels& results = classes ? tsContinue_->Resultats() : tsDiscrete_->Resultats();
    QStringList lines;
    for (const std::string& line :
         OneVariableReport(edTitre_->text().toStdString(), results.Parameters()))
        lines << QString::fromStdString(line);
    return lines;
}

// These settings are not stored in the record: whether the series is drawn, and the class tab's
// square count for the histogram legend.
OneVariableExtras TfmStatistiques1var::Extras() const {
    return {.draw = cbDessinerSerieStatistique_->isChecked(), .squares = tsContinue_->Carreaux()};
}

void TfmStatistiques1var::ShowTab(int index) {
    pageControl1_->setCurrentIndex(index);
}

// The title is stored as Windows-1252 and converted for display. The colour goes both to the panel
// and to the class tab's legend.
void TfmStatistiques1var::Charger(const document::Statistiques1Var& s) {
    edTitre_->setText(curves::DepuisWindows1252(s.Titre));
    police_ = QString::fromStdString(s.Police);
    btPolice_->setText(S("Police (") + police_ + S(")"));
    btCouleur_->SetColour(s.Couleur);
    tsNonNumerique_->Charger(s.NonNumerique);
    tsDiscrete_->Charger(s.ValeursIsolees);
    tsContinue_->Charger(s.Classes);
    tsContinue_->SetLegendColour(s.Couleur);
    tsBoitesMultiples_->Charger(s.Boites);
}

// Mirrors Charger field for field, converting the title back to the record's Windows-1252 text.
void TfmStatistiques1var::Enregistrer(document::Statistiques1Var& s) const {
    s.Titre = curves::VersWindows1252(edTitre_->text(), '?');
    s.Police = police_.toStdString();
    s.Couleur = btCouleur_->Colour();
    tsNonNumerique_->Enregistrer(s.NonNumerique);
    tsDiscrete_->Enregistrer(s.ValeursIsolees);
    tsContinue_->Enregistrer(s.Classes);
    tsBoitesMultiples_->Enregistrer(s.Boites);
}

// On Cancel it returns false and leaves the record untouched. On OK it writes the dialog back and
// returns true.
bool TfmStatistiques1var::Editer(document::Statistiques1Var& serie) {
    Charger(serie);
    if (exec() != QDialog::Accepted) return false;
    Enregistrer(serie);
    return true;
}

// Clears only the visible tab. Index 3, or any other index, clears the multiple boxes.
void TfmStatistiques1var::btAnnulerClick() {
    switch (pageControl1_->currentIndex()) {
    case 0:
        tsNonNumerique_->Effacer();
        break;
    case 1:
        tsDiscrete_->Effacer();
        break;
    case 2:
        tsContinue_->Effacer();
        break;
    default:
        tsBoitesMultiples_->Effacer();
        break;
    }
}

// When a sink is set it receives the text instead of a modal message box.
void TfmStatistiques1var::Inform(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::information(this, S("Plotane"), text);
    }
}

// The class table is read through a scratch record, exactly as it would be saved.
void TfmStatistiques1var::mnOkClick() {
    // A class table that cannot be drawn is refused here rather than drawn wrong.
    document::SerieClasses classes;
    tsContinue_->Enregistrer(classes);
    const auto rows = ClassRows(classes);
    // An empty class table is not checked. The Henry line is tested only when that style is
    // chosen.
    if (!rows.empty()) {
        const auto parameters = ClassParameters(rows);
        if (const auto* refusal = std::get_if<Refusal>(&parameters)) {
            ShowTab(2);
            Inform(QString::fromStdString(refusal->message));
            return;
        }
        if (classes.StyleGraphique == DroiteDeHenry) {
            const auto henry = ComputeHenryLine(rows);
            if (const auto* refusal = std::get_if<Refusal>(&henry)) {
                ShowTab(2);
                Inform(QString::fromStdString(refusal->message));
                return;
            }
        }
    }
    accept();
}

} // namespace plotane::statistics
