/*
 * Builds the straight-line dialog and converts between it and a TObjDroite record. A name field
 * sits above a chooser of eight definitions. ShowDefinition keeps visible only the input rows the
 * chosen definition needs. Donnees copies every field and the format into a record, and Charger
 * fills them back, turning colour indices into colours through CouleurIndice.
 */
#include "plotane/figures/widgets/line_dialog.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace plotane::figures {

// edNom_ is declared before rgDefinition_ and is created here through AddNames, so the name row is
// in the form above the chooser row.
TfmObjDroite::TfmObjDroite(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir une nouvelle droite"), parent),
      edNom_(AddNames("edNom", QStringLiteral("Nom de la droite :"))),
      rgDefinition_(new RadioGroup(
          QStringLiteral(" Définition de la droite "),
          {QStringLiteral("Définie par 2 points"),
           QStringLiteral("Définie par 1 point et 1 vecteur directeur"),
           QStringLiteral("Définie par 1 point et 1 vecteur normal"),
           QStringLiteral("Passant par 1 point et parallèle à une autre droite"),
           QStringLiteral("Passant par 1 point et perpendiculaire à une autre droite"),
           QStringLiteral("Médiatrice d'un segment"),
           QStringLiteral("Bissectrice d'un angle défini par 3 points"),
           QStringLiteral("Bissectrice d'un angle défini par 1 point et 2 vecteurs")},
          this)),
      format_(new FormatGroup(this, {.style = true, .interieur = false})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Form()->addRow(rgDefinition_);
    // Every definition's input row is added once here; ShowDefinition then hides the rows the
    // current definition does not use.
    edPoint1_ = AddNames("edPoint1", QStringLiteral("Point :"));
    edPoint2_ = AddNames("edPoint2", QStringLiteral("Second point :"));
    edVecteurDirecteur_ =
        AddNames("edVecteurDirecteur", QStringLiteral("Vecteur directeur (u ou A,B) :"));
    edVecteurNormal_ = AddNames("edVecteurNormal", QStringLiteral("Vecteur normal (n ou A,B) :"));
    edDroiteParallele_ =
        AddNames("edDroiteParallele", QStringLiteral("Parallèle à la droite (D ou A,B) :"));
    edDroitePerpendiculaire_ = AddNames("edDroitePerpendiculaire",
                                        QStringLiteral("Perpendiculaire à la droite (D ou A,B) :"));
    edSegment_ = AddNames("edSegment", QStringLiteral("Segment (A,B) :"));
    edAngle3Points_ = AddNames("edAngle3Points", QStringLiteral("Angle (A,B,C de sommet B) :"));
    edAngle2Vecteurs_ =
        AddNames("edAngle2Vecteurs", QStringLiteral("Point et 2 vecteurs (P,u,v) :"));
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmObjDroite::ShowDefinition);
    ShowDefinition(0);
}

void TfmObjDroite::ShowDefinition(int definition) {
    // The name field is not in this list, so it stays visible for every definition.
    const auto all = {
        static_cast<QWidget*>(edPoint1_),           static_cast<QWidget*>(edPoint2_),
        static_cast<QWidget*>(edVecteurDirecteur_), static_cast<QWidget*>(edVecteurNormal_),
        static_cast<QWidget*>(edDroiteParallele_),  static_cast<QWidget*>(edDroitePerpendiculaire_),
        static_cast<QWidget*>(edSegment_),          static_cast<QWidget*>(edAngle3Points_),
        static_cast<QWidget*>(edAngle2Vecteurs_)};
    // The point field is shared by the first five definitions.
    switch (definition) {
    case DroiteDeuxPoints:
        ShowRows(all, {edPoint1_, edPoint2_});
        break;
    case DroitePointVecteurDirecteur:
        ShowRows(all, {edPoint1_, edVecteurDirecteur_});
        break;
    case DroitePointVecteurNormal:
        ShowRows(all, {edPoint1_, edVecteurNormal_});
        break;
    case DroiteParallele:
        ShowRows(all, {edPoint1_, edDroiteParallele_});
        break;
    case DroitePerpendiculaire:
        ShowRows(all, {edPoint1_, edDroitePerpendiculaire_});
        break;
    case DroiteMediatrice:
        ShowRows(all, {edSegment_});
        break;
    case DroiteBissectrice3Points:
        ShowRows(all, {edAngle3Points_});
        break;
    // The last entry, the bisector by a point and two vectors, and any index matching no constant
    // both show the point-and-two-vectors field.
    default:
        ShowRows(all, {edAngle2Vecteurs_});
        break;
    }
}

TObjDroite TfmObjDroite::Donnees() const {
    TObjDroite d;
    // Every field is read whatever the definition, so the record also carries the text of the
    // hidden rows.
    d.Nom = NamesText(edNom_);
    d.Definition = rgDefinition_->Index();
    d.Point1 = NamesText(edPoint1_);
    d.Point2 = NamesText(edPoint2_);
    d.VecteurDirecteur = NamesText(edVecteurDirecteur_);
    d.VecteurNormal = NamesText(edVecteurNormal_);
    d.DroiteParallele = NamesText(edDroiteParallele_);
    d.DroitePerpendiculaire = NamesText(edDroitePerpendiculaire_);
    d.Segment = NamesText(edSegment_);
    d.Angle3Points = NamesText(edAngle3Points_);
    d.Angle2Vecteurs = NamesText(edAngle2Vecteurs_);
    d.Epaisseur = format_->Epaisseur();
    d.Style = format_->Style();
    // The colour is stored as a grid index, which is 0 for a colour outside the grid.
    d.Couleur = format_->IndiceCouleur();
    return d;
}

void TfmObjDroite::Charger(const TObjDroite& d) {
    SetCp1252Text(edNom_, d.Nom);
    // Setting the definition first emits indexChanged, so the rows for it are shown before the
    // fields are filled.
    rgDefinition_->SetIndex(d.Definition);
    SetCp1252Text(edPoint1_, d.Point1);
    SetCp1252Text(edPoint2_, d.Point2);
    SetCp1252Text(edVecteurDirecteur_, d.VecteurDirecteur);
    SetCp1252Text(edVecteurNormal_, d.VecteurNormal);
    SetCp1252Text(edDroiteParallele_, d.DroiteParallele);
    SetCp1252Text(edDroitePerpendiculaire_, d.DroitePerpendiculaire);
    SetCp1252Text(edSegment_, d.Segment);
    SetCp1252Text(edAngle3Points_, d.Angle3Points);
    SetCp1252Text(edAngle2Vecteurs_, d.Angle2Vecteurs);
    // The record's colour index is turned back into a colour for the grid; the interior is left at
    // its default because this group has none.
    format_->Show(d.Epaisseur, d.Style, CouleurIndice(d.Couleur));
}

} // namespace plotane::figures
