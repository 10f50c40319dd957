/*
 * Implements the family dialog: the formula f_p(x), three bound fields for p, and the format,
 * progression and p-label controls. Bounds are checked when a field loses focus and again on OK.
 * CheckBorne keeps, for each field, the last accepted text and value and the last refused text, so
 * a refused entry leaves the accepted value in place. OK checks the formula, then each bound, then
 * the interval, and only then copies the controls into famille_, which Editer hands back. Messages
 * go through Signaler to a sink or a warning box.
 */
#include "plotane/curves/widgets/family_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/formula_check.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/constant.h"
#include "plotane/frame/colour_grid.h"

#include <QCheckBox>
#include <QComboBox>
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

#include <algorithm>

namespace plotane::curves {

namespace {

// The range of the speed spin box. Charger clamps stored speeds into it, so 0 becomes 1 and 12
// becomes 10.
constexpr int kVitesseMin = 1;
constexpr int kVitesseMax = 10;

} // namespace

TfmFamille::TfmFamille(QWidget* parent)
    : QDialog(parent), edExpression_(new QLineEdit(this)), cgCouleur_(new frame::ColourGrid(this)),
      cbEpaisseur_(new QComboBox(this)), cbStyle_(new QComboBox(this)),
      cbVoirProgression_(
          new QCheckBox(QStringLiteral("&Voir la progression courbe par courbe"), this)),
      cbProgressionDetaillee_(
          new QCheckBox(QStringLiteral("Voir la pro&gression détaillée de chaque courbe"), this)),
      udVitesse_(new QSpinBox(this)),
      cbAfficherValeursP_(new QCheckBox(QStringLiteral("Afficher les valeurs de &p"), this)),
      cbCouleursMultiples_(
          new QCheckBox(QStringLiteral("Couleur différente pour chaque valeur de p"), this)),
      edAbscisseP_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Famille de fonctions"));
    setObjectName(QStringLiteral("fmFamille"));
    BuildControls();
    // Loading a default family gives every control a value and sets their enabled state before the
    // dialog is first shown.
    Charger(document::TFamille{});
}

void TfmFamille::BuildControls() {
    edExpression_->setObjectName(QStringLiteral("edExpression"));
    edExpression_->setMinimumWidth(320);
    // "f" with a small p, then "(x) =".
    auto* f = new QLabel(QStringLiteral("&f"), this);
    f->setBuddy(edExpression_);
    auto* indice = new QLabel(QStringLiteral("p"), this);
    QFont petite = indice->font();
    // The index label is drawn at 70% of the normal size and aligned to the bottom, so "p" reads
    // as a subscript of "f". Zero spacing keeps f, p and "(x) = " together.
    petite.setPointSizeF(petite.pointSizeF() * 0.7);
    indice->setFont(petite);
    indice->setAlignment(Qt::AlignBottom);
    auto* expression = new QHBoxLayout;
    expression->setSpacing(0);
    expression->addWidget(f);
    expression->addWidget(indice);
    expression->addWidget(new QLabel(QStringLiteral("(x) = "), this));
    expression->addWidget(edExpression_, 1);

    auto* intervalle =
        new QGroupBox(QStringLiteral("Intervalle de variation du paramètre p "), this);
    auto* bornes = new QFormLayout(intervalle);
    const std::array<const char*, 3> noms{"edPMin", "edPMax", "edDeltaP"};
    const std::array<QString, 3> libelles{
        QStringLiteral("p m&inimum : "), QStringLiteral("p m&aximum : "),
        QStringLiteral("&différence entre 2 valeurs successives de p :")};
    for (std::size_t i = 0; i < bornes_.size(); ++i) {
        auto* edit = new DecimalLineEdit(intervalle);
        edit->setObjectName(QString::fromLatin1(noms[i]));
        // The typed length is capped here, and CheckBorne checks the converted text against the
        // same limit.
        edit->setMaxLength(static_cast<int>(document::kLongueurConstanteFamille));
        bornes->addRow(libelles[i], edit);
        // i is captured by value, so each field checks its own bound when the focus leaves it.
        connect(edit, &DecimalLineEdit::left, this, [this, i] { CheckBorne(static_cast<int>(i)); });
        bornes_[i] = edit;
    }

    auto* format = new QGroupBox(QStringLiteral(" Format "), this);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    cbEpaisseur_->setObjectName(QStringLiteral("cbEpaisseur"));
    cbEpaisseur_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    cbStyle_->setObjectName(QStringLiteral("cbStyle"));
    cbStyle_->addItems({QStringLiteral("Continu"), QStringLiteral("Tirets"),
                        QStringLiteral("Pointillés"), QStringLiteral("Ronds"),
                        QStringLiteral("Points")});
    auto* formatLayout = new QFormLayout(format);
    formatLayout->addRow(QStringLiteral("Couleur :"), cgCouleur_);
    formatLayout->addRow(cbCouleursMultiples_);
    formatLayout->addRow(QStringLiteral("Épaisseur :"), cbEpaisseur_);
    formatLayout->addRow(QStringLiteral("Style :"), cbStyle_);
    cbCouleursMultiples_->setObjectName(QStringLiteral("cbCouleursMultiples"));

    auto* progression = new QGroupBox(QStringLiteral(" Progression "), this);
    cbVoirProgression_->setObjectName(QStringLiteral("cbVoirProgression"));
    cbProgressionDetaillee_->setObjectName(QStringLiteral("cbProgressionDetaillee"));
    udVitesse_->setObjectName(QStringLiteral("udVitesse"));
    udVitesse_->setRange(kVitesseMin, kVitesseMax);
    auto* vitesse = new QHBoxLayout;
    vitesse->addWidget(new QLabel(QStringLiteral("Vitesse : "), this));
    vitesse->addWidget(udVitesse_);
    vitesse->addStretch();
    auto* progressionLayout = new QVBoxLayout(progression);
    progressionLayout->addWidget(cbVoirProgression_);
    progressionLayout->addLayout(vitesse);
    progressionLayout->addWidget(cbProgressionDetaillee_);

    auto* valeurs = new QGroupBox(QStringLiteral(" Valeurs de p "), this);
    cbAfficherValeursP_->setObjectName(QStringLiteral("cbAfficherValeursP"));
    edAbscisseP_->setObjectName(QStringLiteral("edAbscisseP"));
    // The same cap applies to the abscissa, and btOKClick also truncates the converted text to it.
    edAbscisseP_->setMaxLength(static_cast<int>(document::kLongueurConstanteFamille));
    auto* abscisse = new QLabel(QStringLiteral("A&bscisse de l'affichage de p :"), this);
    abscisse->setBuddy(edAbscisseP_);
    auto* valeursLayout = new QVBoxLayout(valeurs);
    valeursLayout->addWidget(cbAfficherValeursP_);
    auto* abscisseLayout = new QHBoxLayout;
    abscisseLayout->addWidget(abscisse);
    abscisseLayout->addWidget(edAbscisseP_);
    valeursLayout->addLayout(abscisseLayout);
    const std::array<QString, 3> positions{QStringLiteral("Au-dessus de chaque courbe"),
                                           QStringLiteral("Sur chaque courbe"),
                                           QStringLiteral("En-dessous de chaque courbe")};
    for (std::size_t i = 0; i < rbPosition_.size(); ++i) {
        rbPosition_[i] = new QRadioButton(positions[i], valeurs);
        rbPosition_[i]->setObjectName(QStringLiteral("rbPosition%1").arg(i));
        valeursLayout->addWidget(rbPosition_[i]);
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(ok);
    boutons->addWidget(annuler);

    auto* colonnes = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(intervalle);
    gauche->addWidget(progression);
    gauche->addWidget(valeurs);
    colonnes->addLayout(gauche);
    colonnes->addWidget(format, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(expression);
    layout->addLayout(colonnes);
    layout->addLayout(boutons);

    connect(ok, &QPushButton::clicked, this, &TfmFamille::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // Both toggles recompute which dependent controls are enabled.
    connect(cbVoirProgression_, &QCheckBox::toggled, this, &TfmFamille::EnableDependentControls);
    connect(cbAfficherValeursP_, &QCheckBox::toggled, this, &TfmFamille::EnableDependentControls);
}

// Enables the speed box only while progression is shown, and the abscissa edit and position
// buttons only while values of p are shown.
void TfmFamille::EnableDependentControls() {
    udVitesse_->setEnabled(cbVoirProgression_->isChecked());
    const bool valeurs = cbAfficherValeursP_->isChecked();
    edAbscisseP_->setEnabled(valeurs);
    for (QRadioButton* button : rbPosition_) button->setEnabled(valeurs);
}

void TfmFamille::Charger(const document::TFamille& famille) {
    // famille_ starts as a copy of the record. btOKClick overwrites only the fields that have
    // controls, so any other field passes through unchanged.
    famille_ = famille;
    edExpression_->setText(DepuisWindows1252(famille.Expression));
    textes_ = {famille.PMinTexte, famille.PMaxTexte, famille.DeltaPTexte};
    valeurs_ = {famille.PMin, famille.PMax, famille.DeltaP};
    // The accepted texts and values start as the record's, and earlier refusals are forgotten. An
    // unchanged bound is therefore never read again.
    refuses_ = {};
    for (std::size_t i = 0; i < bornes_.size(); ++i)
        bornes_[i]->setText(DepuisWindows1252(textes_[i]));
    cgCouleur_->SetSelectedColour(famille.Couleur);
    // The stored thickness 1..3 maps to combo index 0..2, after clamping.
    cbEpaisseur_->setCurrentIndex(std::clamp(famille.Epaisseur, 1, 3) - 1);
    cbStyle_->setCurrentIndex(std::clamp(famille.Style, 0, 4));
    cbVoirProgression_->setChecked(famille.VoirProgression);
    cbProgressionDetaillee_->setChecked(famille.VoirProgressionDetaillee);
    udVitesse_->setValue(std::clamp(famille.Vitesse, kVitesseMin, kVitesseMax));
    cbAfficherValeursP_->setChecked(famille.AfficherValeursP);
    cbCouleursMultiples_->setChecked(famille.CouleursMultiples);
    edAbscisseP_->setText(DepuisWindows1252(famille.AbscisseAffichageP));
    // The position is clamped to the three buttons 0..2.
    rbPosition_[static_cast<std::size_t>(std::clamp(famille.PositionAffichageP, 0, 2))]->setChecked(
        true);
    // Called explicitly because setChecked emits toggled only when the state actually changes.
    EnableDependentControls();
}

bool TfmFamille::CheckBorne(int index) {
    const auto i = static_cast<std::size_t>(index);
    const QString typed = bornes_[i]->text().trimmed();
    const std::string text = VersWindows1252(typed);
    // A text equal to the last accepted one keeps its stored value without being read again, so OK
    // after an untouched field costs nothing.
    if (text == textes_[i]) return true;
    const auto value = engine::ReadConstant(text);
    // The text is refused when it is not a constant or when, once converted, it is longer than the
    // family constant limit.
    if (!value || text.size() > document::kLongueurConstanteFamille) {
        // Said once per text: leaving the field for OK must not say it twice.
        if (text != refuses_[i])
            Signaler(QStringLiteral("La constante ") + typed + QStringLiteral(" est incorrecte."));
        refuses_[i] = text;
        return false;
    }
    // Clearing the refusal means that the same bad text, typed again after a good one, is reported
    // again.
    refuses_[i].clear();
    textes_[i] = text;
    valeurs_[i] = *value;
    return true;
}

void TfmFamille::btOKClick() {
    // The order is the formula, then each bound in order, then the interval. The first failure
    // says why, usually takes focus, and keeps the dialog open.
    if (const QString erreur = SyntaxErrorMessage(QStringLiteral("fp(x)"), edExpression_->text());
        !erreur.isEmpty()) {
        Signaler(erreur);
        edExpression_->setFocus();
        return;
    }
    // The bounds are checked again here because OK can be reached without a field losing focus,
    // for example with Enter on the default button.
    for (int i = 0; i < static_cast<int>(bornes_.size()); ++i) {
        if (!CheckBorne(i)) {
            bornes_[static_cast<std::size_t>(i)]->setFocus();
            return;
        }
    }
    // The interval is judged on the accepted values only. A non-empty text from
    // RefusIntervalleFamille refuses OK without moving focus.
    const std::string refus =
        document::RefusIntervalleFamille(valeurs_[0], valeurs_[1], valeurs_[2]);
    if (!refus.empty()) {
        Signaler(QString::fromStdString(refus));
        return;
    }
    // Writing starts only after every check has passed, so a refused OK leaves famille_ as it was
    // loaded.
    document::TFamille& f = famille_;
    f.Expression = VersWindows1252(edExpression_->text().trimmed());
    f.PMinTexte = textes_[0];
    f.PMaxTexte = textes_[1];
    f.DeltaPTexte = textes_[2];
    f.PMin = valeurs_[0];
    f.PMax = valeurs_[1];
    f.DeltaP = valeurs_[2];
    f.Couleur = cgCouleur_->SelectedColour();
    // Combo index 0 is stored as thickness 1.
    f.Epaisseur = cbEpaisseur_->currentIndex() + 1;
    f.Style = cbStyle_->currentIndex();
    f.Vitesse = udVitesse_->value();
    f.VoirProgression = cbVoirProgression_->isChecked();
    f.VoirProgressionDetaillee = cbProgressionDetaillee_->isChecked();
    f.AfficherValeursP = cbAfficherValeursP_->isChecked();
    f.CouleursMultiples = cbCouleursMultiples_->isChecked();
    // The converted text is truncated to the same limit that applies to the bounds.
    f.AbscisseAffichageP = VersWindows1252(edAbscisseP_->text().trimmed())
                               .substr(0, document::kLongueurConstanteFamille);
    // The position is written only while values of p are shown; otherwise the loaded position is
    // kept. With no button checked, it falls back to AuDessusDeChaqueCourbe.
    if (f.AfficherValeursP) {
        const auto checked = std::find_if(rbPosition_.begin(), rbPosition_.end(),
                                          [](const QRadioButton* b) { return b->isChecked(); });
        f.PositionAffichageP = checked == rbPosition_.end()
                                   ? document::AuDessusDeChaqueCourbe
                                   : static_cast<int>(checked - rbPosition_.begin());
    }
    accept();
}

bool TfmFamille::Editer(document::TFamille& famille) {
    // Always reloads from the record, so anything typed before an earlier Annuler is replaced.
    Charger(famille);
    if (exec() != QDialog::Accepted) return false;
    // famille_ holds the record as completed by btOKClick.
    famille = famille_;
    return true;
}

// A sink set by SetMessageSink takes the message; otherwise a modal warning box shows it.
void TfmFamille::Signaler(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    }
}

} // namespace plotane::curves
