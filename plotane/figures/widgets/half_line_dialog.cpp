/*
 * Builds the half-line dialog and converts between it and a TObjDemiDroite record. It has an
 * origin field, a definition chooser that decides which of the point, vector or polar-angle rows
 * are visible, a degrees/radians choice shown only with the angle, and a format group with a style
 * combo. Colours go to the record as grid indices through IndiceCouleur and come back through
 * CouleurIndice.
 */
#include "plotane/figures/widgets/half_line_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace plotane::figures {

// edOrigine_ is declared before rgDefinition_ and is created here through AddNames, so the origin
// row is in the form before the chooser row added in the body.
TfmDemiDroite::TfmDemiDroite(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir une nouvelle demi-droite"), parent),
      edOrigine_(AddNames("edOrigine", QStringLiteral("Origine (A ou (3,5 ; 2)) :"))),
      rgDefinition_(new RadioGroup(QStringLiteral(" Définition de la demi-droite "),
                                   {QStringLiteral("Passant par le point "),
                                    QStringLiteral("De vecteur directeur"),
                                    QStringLiteral("D'angle polaire")},
                                   this)),
      rgUnite_(new RadioGroup(QString(), {QStringLiteral("degrés"), QStringLiteral("radians")},
                              this, 2)),
      format_(new FormatGroup(this, {.style = true, .interieur = false})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Form()->addRow(rgDefinition_);
    edPoint_ = AddNames("edPoint", QStringLiteral("Point (A ou (3,5 ; 2)) :"));
    edVecteur_ = AddNames("edVecteur", QStringLiteral("Vecteur (i ou (3,5 ; 2)) :"));
    edAngle_ = AddExpression("edAngle", QStringLiteral("Angle polaire :"));
    rgUnite_->setObjectName(QStringLiteral("rgUnite"));
    Form()->addRow(rgUnite_);
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmDemiDroite::ShowDefinition);
    // The chooser starts on its first button without emitting, so the rows of definition 0 are
    // shown by hand.
    ShowDefinition(0);
}

void TfmDemiDroite::ShowDefinition(int definition) {
    const auto all = {static_cast<QWidget*>(edPoint_), static_cast<QWidget*>(edVecteur_),
                      static_cast<QWidget*>(edAngle_), static_cast<QWidget*>(rgUnite_)};
    // The three checks are independent, so a value matching none of the constants leaves the
    // visible rows as they were.
    if (definition == DemiDroitePoint) ShowRows(all, {edPoint_});
    if (definition == DemiDroiteVecteur) ShowRows(all, {edVecteur_});
    if (definition == DemiDroiteAngle) ShowRows(all, {edAngle_, rgUnite_});
}

TObjDemiDroite TfmDemiDroite::Donnees() const {
    TObjDemiDroite h;
    h.Origine = NamesText(edOrigine_);
    h.Definition = rgDefinition_->Index();
    h.Point = NamesText(edPoint_);
    h.Vecteur = NamesText(edVecteur_);
    // The angle is read with Cp1252Text, keeping spaces, because it comes from an expression field
    // rather than a names field.
    h.Angle = Cp1252Text(edAngle_);
    h.Epaisseur = format_->Epaisseur();
    h.Style = format_->Style();
    h.Couleur = format_->IndiceCouleur();
    // The first unit button, "degrés", means degrees; any other choice means radians.
    h.EnDegres = rgUnite_->Index() == 0;
    return h;
}

void TfmDemiDroite::Charger(const TObjDemiDroite& h) {
    SetCp1252Text(edOrigine_, h.Origine);
    // Setting the definition emits indexChanged, so the matching rows are shown before the fields
    // are filled.
    rgDefinition_->SetIndex(h.Definition);
    SetCp1252Text(edPoint_, h.Point);
    SetCp1252Text(edVecteur_, h.Vecteur);
    SetCp1252Text(edAngle_, h.Angle);
    rgUnite_->SetIndex(h.EnDegres ? 0 : 1);
    format_->Show(h.Epaisseur, h.Style, CouleurIndice(h.Couleur));
}

} // namespace plotane::figures
