/*
 * Builds the equation dialog and converts between its widgets and ReglagesEquation, encoding the
 * text fields as Windows-1252. SolveEquation runs analysis::SolveEquation on what Reglages()
 * reads, using the window and y unit last given to SetFenetre, so SetFenetre should come before a
 * search. solutions_ always mirrors the list widget: a search, Charger and EffacerTout rewrite
 * both together. Editer reloads the widgets only when the settings differ from charge_, shows the
 * dialog modally, and on OK hands back what the widgets hold, solutions included.
 */
#include "plotane/analysis/widgets/equation_dialog.h"

#include "plotane/analysis/widgets/choice_group.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_grid.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::analysis {

// The mark group puts seven choices in two columns and the size group three in one row;
// ChoiceGroup numbers them from 0 in the order given, so "Aucune marque" is style 0 and "Petit" is
// size 0.
TfmEquation::TfmEquation(QWidget* parent)
    : QDialog(parent), edMembreGauche_(new QLineEdit(this)), edMembreDroite_(new QLineEdit(this)),
      udPrecision_(new QSpinBox(this)), edInf_(new QLineEdit(this)), edSup_(new QLineEdit(this)),
      lbSolutions_(new QListWidget(this)),
      cbLignesCote_(new QCheckBox(QStringLiteral("Lignes de cote"), this)),
      cgCouleur_(new frame::ColourGrid(this)),
      marques_(new ChoiceGroup(QStringLiteral("Marque des solutions"),
                               {{"rbAucuneMarque", "Aucune marque"},
                                {"rbPoint", "Point"},
                                {"rbPlus", "Plus"},
                                {"rbCroix", "Croix"},
                                {"rbEtoile", "Étoile"},
                                {"rbCarre", "Carré"},
                                {"rbLosange", "Losange"}},
                               this, 2)),
      rgTaille_(new ChoiceGroup(QStringLiteral(" Taille "),
                                {{"rbPetit", "Petit"}, {"rbMoyen", "Moyen"}, {"rbGros", "Gros"}},
                                this, 3)) {
    setWindowTitle(QStringLiteral("Résolution d'une équation"));
    edMembreGauche_->setObjectName(QStringLiteral("edMembreGauche"));
    edMembreDroite_->setObjectName(QStringLiteral("edMembreDroite"));
    udPrecision_->setObjectName(QStringLiteral("udPrecision"));
    // Each value in 0..kDecimalesMax reruns the search through the valueChanged connection below.
    udPrecision_->setRange(0, kDecimalesMax);
    edInf_->setObjectName(QStringLiteral("edInf"));
    edSup_->setObjectName(QStringLiteral("edSup"));
    lbSolutions_->setObjectName(QStringLiteral("lbSolutions"));
    cbLignesCote_->setObjectName(QStringLiteral("cbLignesCote"));
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    rgTaille_->setObjectName(QStringLiteral("rgTaille"));

    auto* note = new QLabel(
        QStringLiteral(
            "Toute équation d'inconnue x peut être résolue. Les solutions sont décimales "
            "et calculées avec le nombre de décimales indiqué. L'intervalle de "
            "recherche est par défaut la partie visible du repère. Chaque membre peut "
            "être une constante, une fonction définie (f1 à f10) ou une expression "
            "algébrique quelconque."),
        this);
    note->setWordWrap(true);
    auto* members = new QFormLayout;
    members->addRow(QStringLiteral("Membre de gauche :"), edMembreGauche_);
    members->addRow(QStringLiteral("Membre de droite :"), edMembreDroite_);
    members->addRow(QStringLiteral("Nombre de décimales pour  les solutions :"), udPrecision_);
    auto* interval = new QGroupBox(QStringLiteral(" Intervalle de recherche "), this);
    auto* intervalLayout = new QFormLayout(interval);
    intervalLayout->addRow(QStringLiteral("Borne inférieure :"), edInf_);
    intervalLayout->addRow(QStringLiteral("Borne supérieure :"), edSup_);
    auto* marks = new QGridLayout;
    marks->addWidget(marques_, 0, 0, 2, 1);
    marks->addWidget(cgCouleur_, 0, 1);
    marks->addWidget(rgTaille_, 1, 1);
    marks->addWidget(cbLignesCote_, 2, 0);

    auto* rechercher = new QPushButton(QStringLiteral("Rechercher les solutions"), this);
    auto* effacer = new QPushButton(QStringLiteral("Effacer tout"), this);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(rechercher, &QPushButton::clicked, this, &TfmEquation::SolveEquation);
    connect(effacer, &QPushButton::clicked, this, &TfmEquation::EffacerTout);
    // OK searches once more so that the solutions Editer reads through Reglages() after exec match
    // the fields as they stand.
    connect(ok, &QPushButton::clicked, this, [this] {
        SolveEquation();
        accept();
    });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Every change of the decimals, typed or stepped, reruns the search; Charger silences this
    // while loading.
    connect(udPrecision_, &QSpinBox::valueChanged, this, &TfmEquation::SolveEquation);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(rechercher);
    buttons->addWidget(effacer);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);

    auto* left = new QVBoxLayout;
    left->addWidget(note);
    left->addLayout(members);
    left->addWidget(interval);
    left->addLayout(marks);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Solutions :"), this));
    right->addWidget(lbSolutions_);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Starts from default settings; charge_ stays empty, so the first Editer always loads what it
    // is given.
    Charger(ReglagesEquation{});
}

void TfmEquation::SetFenetre(const frame::WorldWindow& window, double uniteY) {
    window_ = window;
    uniteY_ = uniteY;
}

void TfmEquation::SolveEquation() {
    // The definition comes from the fields as they are now, not from what was last loaded.
    const ResultatEquation result =
        analysis::SolveEquation(Reglages().definition, window_, uniteY_);
    // The solutions are replaced and the list rebuilt even when a message follows, so a refused
    // interval leaves the list with whatever the solver returned.
    solutions_ = result.solutions;
    lbSolutions_->clear();
    for (const SolutionEquation& s : solutions_)
        lbSolutions_->addItem(QString::fromStdString(s.texte));
    // With a sink set, the message goes there instead of a message box; an empty message shows
    // nothing.
    if (result.message.empty()) return;
    const QString text = QString::fromStdString(result.message);
    if (message_)
        message_(text);
    else
        QMessageBox::information(this, windowTitle(), text);
}

// Only the two members and the solutions are cleared; bounds, decimals and mark settings stay.
void TfmEquation::EffacerTout() {
    lbSolutions_->clear();
    solutions_.clear();
    edMembreGauche_->clear();
    edMembreDroite_->clear();
}

void TfmEquation::Charger(const ReglagesEquation& r) {
    edMembreGauche_->setText(curves::DepuisWindows1252(r.definition.membreGauche));
    edMembreDroite_->setText(curves::DepuisWindows1252(r.definition.membreDroite));
    edInf_->setText(curves::DepuisWindows1252(r.definition.borneInferieure));
    edSup_->setText(curves::DepuisWindows1252(r.definition.borneSuperieure));
    {
        // Without the blocker, loading the decimals would run a search and could show a message
        // box in the middle of Charger; the scope limits the silence to this one call.
        const QSignalBlocker blocker(udPrecision_);
        udPrecision_->setValue(r.definition.decimales);
    }
    // Stored solutions are shown as saved, not recomputed.
    solutions_ = r.solutions;
    lbSolutions_->clear();
    for (const SolutionEquation& s : solutions_)
        lbSolutions_->addItem(QString::fromStdString(s.texte));
    cbLignesCote_->setChecked(r.marques.lignesCote);
    cgCouleur_->SetSelectedColour(r.marques.couleur);
    // Style and size are button indices in ChoiceGroup numbering.
    marques_->SetValue(r.marques.style);
    rgTaille_->SetValue(r.marques.taille);
}

ReglagesEquation TfmEquation::Reglages() const {
    ReglagesEquation r;
    // Aggregate order: left member, right member, lower bound, upper bound, decimals.
    r.definition = {curves::VersWindows1252(edMembreGauche_->text()),
                    curves::VersWindows1252(edMembreDroite_->text()),
                    curves::VersWindows1252(edInf_->text()),
                    curves::VersWindows1252(edSup_->text()), udPrecision_->value()};
    r.solutions = solutions_;
    // Aggregate order: colour, mark style, size, then the dimension-line flag.
    r.marques = {cgCouleur_->SelectedColour(), marques_->Value(), rgTaille_->Value(),
                 cbLignesCote_->isChecked()};
    return r;
}

bool TfmEquation::Editer(ReglagesEquation& reglages) {
    // Reloading only for new or changed settings keeps text typed before a Cancel when the same
    // settings come back.
    if (!charge_ || !(*charge_ == reglages)) Charger(reglages);
    charge_ = reglages;
    edMembreGauche_->setFocus();
    // On Cancel the settings are left untouched and charge_ keeps the values passed in.
    if (exec() != QDialog::Accepted) return false;
    reglages = Reglages();
    // After OK, charge_ equals the result, so the next Editer with these settings does not reload.
    charge_ = reglages;
    return true;
}

} // namespace plotane::analysis
