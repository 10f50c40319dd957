/*
 * A modal dialog that edits the page setup of a drawing while it is open, applying each change to
 * the drawing at once. Charger keeps a snapshot in avant_ and fills the widgets. Each widget
 * signal then reaches Ecrire, which builds a MiseEnPage from the widgets, centres it, applies it,
 * and calls MontrerLimites. MontrerLimites recomputes the spin ranges from the printer page and
 * writes back any value those ranges clamped. The chargement_ flag mutes the slots while the code
 * itself sets widgets. Restaurer reapplies avant_ on Cancel, and Editer runs Charger, exec and
 * Restaurer in that order.
 */
#include "plotane/document/printing/page_setup_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/french_buttons.h"
#include "plotane/frame/length_edit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::document {

namespace {

// The default colour chooser. QColorDialog::getColor returns an invalid colour when the user
// cancels, and that case becomes nullopt.
std::optional<platform::Colour> ChoisirParDialogue(platform::Colour initiale,
                                                   const QString& titre) {
    const QColor choisie = QColorDialog::getColor(platform::ToQColor(initiale), nullptr, titre);
    if (!choisie.isValid()) return std::nullopt;
    return platform::FromQColor(choisie);
}

// Shows the colour as the button's background, through its #rrggbb name in a style sheet.
void Peindre(QPushButton& bouton, platform::Colour couleur) {
    bouton.setStyleSheet(
        QStringLiteral("background-color: %1;").arg(platform::ToQColor(couleur).name()));
}

} // namespace

// The length edits start with broad ranges; MontrerLimites later narrows them to what the printer
// page allows. choixCouleur_ defaults to the system dialog, and SetChoixCouleur replaces it.
TfmMiseEnPage::TfmMiseEnPage(QWidget* parent)
    : QDialog(parent), rbPortrait_(new QRadioButton(QStringLiteral("Portrait"))),
      rbPaysage_(new QRadioButton(QStringLiteral("Paysage"))),
      largeur_(new frame::LengthEdit(kTailleMinMm, kTailleMaxMm)),
      hauteur_(new frame::LengthEdit(kTailleMinMm, kTailleMaxMm)),
      margeGauche_(new frame::LengthEdit(0, kTailleMaxMm)),
      margeHaute_(new frame::LengthEdit(0, kMargeHauteMaxMm)), lblLargeurMax_(new QLabel),
      lblHauteurMax_(new QLabel), lblMinGauche_(new QLabel), lblMinHaut_(new QLabel),
      cbCentrerH_(new QCheckBox(QStringLiteral("Centrer &horizontalement"))),
      cbCentrerV_(new QCheckBox(QStringLiteral("Centrer &verticalement"))),
      cbCadre_(new QCheckBox(QStringLiteral("&Cadre autour du dessin :"))),
      cgCadre_(new frame::ColourGrid), pnCouleurFond_(new QPushButton),
      choixCouleur_(ChoisirParDialogue) {
    // The object names let widgets be found by findChild, as the dialog tests do for
    // pnCouleurFond.
    setObjectName(QStringLiteral("TfmMiseEnPage"));
    setWindowTitle(QStringLiteral("Mise en page"));
    rbPortrait_->setObjectName(QStringLiteral("rbPortrait"));
    rbPaysage_->setObjectName(QStringLiteral("rbPaysage"));
    cgCadre_->setObjectName(QStringLiteral("cgCadre"));
    pnCouleurFond_->setObjectName(QStringLiteral("pnCouleurFond"));
    pnCouleurFond_->setToolTip(QStringLiteral("Couleur d'arrière-plan du dessin"));
    pnCouleurFond_->setFixedSize(48, 24);

    auto* orientation = new QGroupBox(QStringLiteral(" Orientation "));
    auto* groupe = new QButtonGroup(this);
    groupe->addButton(rbPortrait_);
    groupe->addButton(rbPaysage_);
    auto* o = new QVBoxLayout(orientation);
    o->addWidget(rbPortrait_);
    o->addWidget(rbPaysage_);

    auto* tailles = new QGroupBox(QStringLiteral(" Dimensions et position du dessin "));
    auto* g = new QGridLayout(tailles);
    g->addWidget(new QLabel(QStringLiteral("Largeur :")), 0, 0);
    g->addWidget(largeur_, 0, 1);
    g->addWidget(lblLargeurMax_, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Hauteur :")), 1, 0);
    g->addWidget(hauteur_, 1, 1);
    g->addWidget(lblHauteurMax_, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Marge gauche :")), 2, 0);
    g->addWidget(margeGauche_, 2, 1);
    g->addWidget(lblMinGauche_, 2, 2);
    // Each centring box sits under the margin it locks, spanning the edit and label columns.
    g->addWidget(cbCentrerH_, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Marge haute :")), 4, 0);
    g->addWidget(margeHaute_, 4, 1);
    g->addWidget(lblMinHaut_, 4, 2);
    g->addWidget(cbCentrerV_, 5, 1, 1, 2);

    auto* aspect = new QGroupBox(QStringLiteral(" Aspect "));
    auto* a = new QGridLayout(aspect);
    a->addWidget(cbCadre_, 0, 0);
    a->addWidget(cgCadre_, 0, 1);
    a->addWidget(new QLabel(QStringLiteral("Couleur d'arrière-plan :")), 1, 0);
    a->addWidget(pnCouleurFond_, 1, 1);

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*boutons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(orientation);
    layout->addWidget(tailles);
    layout->addWidget(aspect);
    layout->addWidget(boutons);

    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Only the landscape button is connected. In the exclusive pair, turning the page either way
    // toggles it, so OrientationChange runs once per change.
    connect(rbPaysage_, &QRadioButton::toggled, this, &TfmMiseEnPage::OrientationChange);
    // Every size, margin, centring and frame change goes through Ecrire. The background colour
    // does not: it has its own path through ChoisirFond.
    for (frame::LengthEdit* edit : {largeur_, hauteur_, margeGauche_, margeHaute_})
        connect(edit, &frame::LengthEdit::lengthChanged, this, &TfmMiseEnPage::Ecrire);
    for (QCheckBox* box : {cbCentrerH_, cbCentrerV_, cbCadre_})
        connect(box, &QCheckBox::toggled, this, &TfmMiseEnPage::Ecrire);
    connect(cgCadre_, &frame::ColourGrid::colourChanged, this, &TfmMiseEnPage::Ecrire);
    connect(pnCouleurFond_, &QPushButton::clicked, this, &TfmMiseEnPage::ChoisirFond);
}

// The drawing and callback are kept until Editer clears dessin_. avant_ is the state that
// Restaurer puts back. chargement_ stays true while the widgets are filled, so their signals do
// not write half-loaded values into the drawing.
void TfmMiseEnPage::Charger(Dessin& dessin, std::function<void()> pageChangee) {
    dessin_ = &dessin;
    pageChangee_ = std::move(pageChangee);
    avant_ = LireMiseEnPage(dessin);
    chargement_ = true;
    const MiseEnPage& p = avant_;
    rbPortrait_->setChecked(p.Portrait);
    rbPaysage_->setChecked(!p.Portrait);
    // Every range first, so that no value is clamped by a stale one.
    for (frame::LengthEdit* edit : {largeur_, hauteur_, margeGauche_, margeHaute_})
        edit->UpDown()->setRange(0, kTailleMaxMm);
    largeur_->SetMillimetres(p.LargeurMm);
    hauteur_->SetMillimetres(p.HauteurMm);
    margeGauche_->SetMillimetres(p.MargeGaucheMm);
    margeHaute_->SetMillimetres(p.MargeHauteMm);
    cbCentrerH_->setChecked(p.CentrerHorizontalement);
    cbCentrerV_->setChecked(p.CentrerVerticalement);
    cbCadre_->setChecked(p.Cadre);
    cgCadre_->SetSelectedColour(p.CouleurCadre);
    // Painting the button emits no signal, so the background is only displayed here.
    Peindre(*pnCouleurFond_, p.CouleurFond);
    chargement_ = false;
    // Sets the real ranges from the printer page. A loaded size that the page cannot hold is
    // clamped and applied to the drawing at once; Cancel still restores avant_.
    MontrerLimites();
}

// Starts from the drawing's current layout, so orientation and background, which are not read from
// widgets here, are kept. Centrer then overwrites the margin of each centred axis, so the value in
// a disabled margin spin is ignored.
void TfmMiseEnPage::Ecrire() {
    if (chargement_ || dessin_ == nullptr) return;
    MiseEnPage p = LireMiseEnPage(*dessin_);
    p.LargeurMm = largeur_->Millimetres();
    p.HauteurMm = hauteur_->Millimetres();
    p.MargeGaucheMm = margeGauche_->Millimetres();
    p.MargeHauteMm = margeHaute_->Millimetres();
    p.CentrerHorizontalement = cbCentrerH_->isChecked();
    p.CentrerVerticalement = cbCentrerV_->isChecked();
    p.Cadre = cbCadre_->isChecked();
    p.CouleurCadre = cgCadre_->SelectedColour();
    // For example, a 100 mm width centred on the 209.97 mm sheet gives (209.97 − 100) / 2 = 54.98,
    // which rounds to a left margin of 55.
    Centrer(p, dessin_->etat.context);
    AppliquerMiseEnPage(*dessin_, p);
    MontrerLimites();
}

// The limits depend on the size, the margins and the centring flags, so they are computed from the
// layout the drawing now holds. The widgets are updated under chargement_, because setting ranges
// and values can emit lengthChanged and would otherwise re-enter Ecrire.
void TfmMiseEnPage::MontrerLimites() {
    if (dessin_ == nullptr) return;
    const MiseEnPage p = LireMiseEnPage(*dessin_);
    const LimitesPage l = CalculerLimites(dessin_->etat.context, p);
    chargement_ = true;
    // Narrowing a range clamps the spin's value, and the values set next are clamped the same way.
    // For example, typing 25 cm on the portrait page leaves 188 in the width spin.
    largeur_->UpDown()->setRange(kTailleMinMm, l.largeurMaxMm);
    hauteur_->UpDown()->setRange(kTailleMinMm, l.hauteurMaxMm);
    margeGauche_->UpDown()->setRange(l.margeGaucheMinMm, l.margeGaucheMaxMm);
    margeHaute_->UpDown()->setRange(l.margeHauteMinMm, l.margeHauteMaxMm);
    largeur_->SetMillimetres(p.LargeurMm);
    hauteur_->SetMillimetres(p.HauteurMm);
    margeGauche_->SetMillimetres(p.MargeGaucheMm);
    margeHaute_->SetMillimetres(p.MargeHauteMm);
    chargement_ = false;
    // The spins keep their values within the page: the drawing follows them.
    MiseEnPage dansLaPage = p;
    // The clamped values are read back, re-centred and applied, so the drawing never holds a size
    // or margin the spins could not show.
    dansLaPage.LargeurMm = largeur_->Millimetres();
    dansLaPage.HauteurMm = hauteur_->Millimetres();
    dansLaPage.MargeGaucheMm = margeGauche_->Millimetres();
    dansLaPage.MargeHauteMm = margeHaute_->Millimetres();
    Centrer(dansLaPage, dessin_->etat.context);
    AppliquerMiseEnPage(*dessin_, dansLaPage);
    // A centred axis has its margin computed, so its spin is locked.
    margeGauche_->setEnabled(!p.CentrerHorizontalement);
    margeHaute_->setEnabled(!p.CentrerVerticalement);
    lblLargeurMax_->setText(QString::fromStdString(l.texteLargeurMax));
    lblHauteurMax_->setText(QString::fromStdString(l.texteHauteurMax));
    lblMinGauche_->setText(QString::fromStdString(l.texteMargeGaucheMin));
    lblMinHaut_->setText(QString::fromStdString(l.texteMargeHauteMin));
}

// The orientation is written first and pageChangee_ runs before Ecrire, so the context already
// describes the turned sheet when the centring and limits are recomputed.
void TfmMiseEnPage::OrientationChange() {
    if (chargement_ || dessin_ == nullptr) return;
    dessin_->Portrait = rbPortrait_->isChecked();
    if (pageChangee_) pageChangee_();
    Ecrire();
}

// The background has no bearing on the limits, so it is written straight into the frame without
// going through Ecrire. Cancelling the chooser changes nothing.
void TfmMiseEnPage::ChoisirFond() {
    if (dessin_ == nullptr) return;
    const auto couleur =
        choixCouleur_(dessin_->etat.repere.CouleurFond,
                      QStringLiteral("Sélection d'une couleur pour l'arrière-plan du dessin"));
    if (!couleur) return;
    dessin_->etat.repere.CouleurFond = *couleur;
    Peindre(*pnCouleurFond_, *couleur);
}

void TfmMiseEnPage::Restaurer() {
    if (dessin_ == nullptr) return;
    // The orientations are compared before avant_ is applied. The page is re-read only when the
    // orientation really changes back, and only after the portrait or landscape flag is restored.
    const bool orientationChangee = dessin_->Portrait != avant_.Portrait;
    AppliquerMiseEnPage(*dessin_, avant_);
    if (orientationChangee && pageChangee_) pageChangee_();
}

// Any result other than Accepted counts as Cancel. dessin_ is cleared afterwards, so the slots'
// guards make any later signal do nothing.
bool TfmMiseEnPage::Editer(Dessin& dessin, const std::function<void()>& pageChangee) {
    Charger(dessin, pageChangee);
    const bool ok = exec() == QDialog::Accepted;
    if (!ok) Restaurer();
    dessin_ = nullptr;
    return ok;
}

} // namespace plotane::document
