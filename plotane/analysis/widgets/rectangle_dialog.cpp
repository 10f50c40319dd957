/*
 * Edits the rectangle-method settings in a modal dialog whose controls hold the settings between
 * calls. Charger copies a DefinitionRectangles into the controls and Reglages reads them back,
 * converting the three text fields from and to Windows-1252. Editer runs these around exec(). It
 * reloads only when the settings passed in differ from those last loaded or confirmed, and on OK
 * it fills the message from RectangleMethodMessage.
 */
#include "plotane/analysis/widgets/rectangle_dialog.h"

#include "plotane/analysis/widgets/choice_group.h"
#include "plotane/analysis/widgets/colour_panel.h"
#include "plotane/curves/widgets/text_codec.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::analysis {

TfmMethodeDesRectangles::TfmMethodeDesRectangles(QWidget* parent)
    : QDialog(parent), edFonction_(new QLineEdit(this)), edA_(new QLineEdit(this)),
      edB_(new QLineEdit(this)), udNbSegments_(new QSpinBox(this)),
      radioGroup1_(new ChoiceGroup(QStringLiteral(" Méthode "),
                                   {{"rbEncadrement", "Encadrement par des rectangles"},
                                    {"rbPointMilieu", "Rectangles point-milieu"},
                                    {"rbTrapezes", "Trapèzes"}},
                                   this)),
      shape1_(
          new ColourPanel(QStringLiteral("Cliquer pour changer la couleur des hachures"), this)),
      cbAfficherEncadrement_(
          new QCheckBox(QStringLiteral("Afficher l'encadrement ou l'approximation obtenu"), this)) {
    setWindowTitle(QStringLiteral("Approximation d'une intégrale par la méthode des rectangles"));
    edFonction_->setObjectName(QStringLiteral("edFonction"));
    edA_->setObjectName(QStringLiteral("edA"));
    edB_->setObjectName(QStringLiteral("edB"));
    udNbSegments_->setObjectName(QStringLiteral("udNbSegments"));
    // The spin box keeps the segment count within 1..kNbSegmentsMax, so Reglages never returns
    // zero or more than the maximum, and setValue in Charger clamps an out-of-range count.
    udNbSegments_->setRange(1, kNbSegmentsMax);
    radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
    shape1_->setObjectName(QStringLiteral("Shape1"));
    cbAfficherEncadrement_->setObjectName(QStringLiteral("cbAfficherEncadrement"));
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("f(x) ="), edFonction_);
    fields->addRow(QStringLiteral("a ="), edA_);
    fields->addRow(QStringLiteral("b ="), edB_);
    fields->addRow(QStringLiteral("Nombre de segments :"), udNbSegments_);
    fields->addRow(QStringLiteral("Couleur des hachures :"), shape1_);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(radioGroup1_);
    layout->addWidget(cbAfficherEncadrement_);
    layout->addLayout(buttons);
    // Loading the default settings gives every control a value before the first Editer; charge_
    // stays empty here, so that first Editer loads whatever it is given.
    Charger(DefinitionRectangles{});
}

void TfmMethodeDesRectangles::Charger(const DefinitionRectangles& d) {
    edFonction_->setText(curves::DepuisWindows1252(d.f));
    edA_->setText(curves::DepuisWindows1252(d.a));
    edB_->setText(curves::DepuisWindows1252(d.b));
    udNbSegments_->setValue(d.nbSegments);
    radioGroup1_->SetValue(d.methode);
    shape1_->SetColour(d.couleur);
    cbAfficherEncadrement_->setChecked(d.afficherResultat);
}

DefinitionRectangles TfmMethodeDesRectangles::Reglages() const {
    return {.f = curves::VersWindows1252(edFonction_->text()),
            .a = curves::VersWindows1252(edA_->text()),
            .b = curves::VersWindows1252(edB_->text()),
            .nbSegments = udNbSegments_->value(),
            .methode = radioGroup1_->Value(),
            .couleur = shape1_->Colour(),
            .afficherResultat = cbAfficherEncadrement_->isChecked()};
}

bool TfmMethodeDesRectangles::Editer(DefinitionRectangles& definition, std::string& message) {
    // Reloads only when nothing has been recorded yet or the caller's settings differ from those
    // last seen; for equal settings the controls keep what was typed, including edits left behind
    // by Annuler.
    if (!charge_ || !(*charge_ == definition)) Charger(definition);
    // Recorded before exec() so that a Cancel still counts these settings as loaded, which is what
    // lets the next call with the same settings keep the typed text.
    charge_ = definition;
    edFonction_->setFocus();
    if (exec() != QDialog::Accepted) return false;
    definition = Reglages();
    // The message is computed from the settings just read back, so it describes exactly what the
    // caller receives; charge_ then takes them so reopening with the returned value leaves the
    // dialog untouched.
    message = RectangleMethodMessage(definition);
    charge_ = definition;
    return true;
}

} // namespace plotane::analysis
