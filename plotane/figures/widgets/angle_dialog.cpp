/*
 * Builds the angle-or-arc dialog and converts between its controls and a TObjAngle record. The
 * constructor lays out a kind chooser, the fields of both kinds, the style and orientation groups,
 * the size box and a format group without style or interior. It then wires the kind chooser to
 * ShowGenre so that only the fields of the chosen kind stay visible. Charger fills the controls
 * from a record and Donnees reads them back into a new one. Charger sets the kind first, and
 * SetIndex's signal then updates the visible rows.
 */
#include "plotane/figures/widgets/angle_dialog.h"

#include "plotane/figures/figure_text.h"

#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::figures {

// The spin boxes and radio groups are created here but placed in the body, so the form rows appear
// in the order the body adds them: kind, points, vertex, start angle, end angle.
TfmAngle::TfmAngle(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un angle ou un arc"), parent),
      rgGenre_(new RadioGroup(
          QString(),
          {QStringLiteral("Trois points"), QStringLiteral("Sommet, angle début, angle fin")}, this,
          2)),
      udDebut_(new QSpinBox(this)), udFin_(new QSpinBox(this)),
      rgStyle_(new RadioGroup(QStringLiteral("Style"),
                              {QStringLiteral("Arc simple"), QStringLiteral("Arc et un trait"),
                               QStringLiteral("Arc et deux traits"), QStringLiteral("Arc double"),
                               QStringLiteral("Arc double et un trait"),
                               QStringLiteral("Arc double et deux traits"),
                               QStringLiteral("Angle droit")},
                              this, 2)),
      rgOrientation_(
          new RadioGroup(QString(),
                         {QStringLiteral("Angle simple"), QStringLiteral("Angle orienté positif"),
                          QStringLiteral("Angle orienté négatif")},
                         this, 3)),
      udTaille_(new QSpinBox(this)),
      format_(new FormatGroup(this, {.style = false, .interieur = false})) {
    rgGenre_->setObjectName(QStringLiteral("rgGenre"));
    Form()->addRow(rgGenre_);
    edPoints_ = AddNames("edPoints", QStringLiteral("Points (A,B,C, de sommet B) :"));
    edSommet_ = AddNames("edSommet", QStringLiteral("Sommet :"));
    udDebut_->setObjectName(QStringLiteral("udDebut"));
    udFin_->setObjectName(QStringLiteral("udFin"));
    // Both angles are whole degrees from 0 to 360; with the end set to 90 below, a new angle spans
    // a quarter turn by default.
    for (QSpinBox* angle : {udDebut_, udFin_}) angle->setRange(0, 360);
    udFin_->setValue(90);
    Form()->addRow(QStringLiteral("Angle début :"), udDebut_);
    Form()->addRow(QStringLiteral("Angle fin :"), udFin_);
    // The note goes into the column, which already holds the form, so it sits below every form row
    // while the style and orientation groups come after it.
    AddNote(QStringLiteral("( Les angles doivent être exprimés en degrés de 0 à 360° )"));
    rgStyle_->setObjectName(QStringLiteral("rgStyle"));
    rgOrientation_->setObjectName(QStringLiteral("rgOrientation"));
    Column()->addWidget(rgStyle_);
    Column()->addWidget(rgOrientation_);
    udTaille_->setObjectName(QStringLiteral("udTaille"));
    // The radius is kept between 3 and 50 mm and starts at 5.
    udTaille_->setRange(3, 50);
    udTaille_->setValue(5);
    auto* size = new QFormLayout;
    size->addRow(QStringLiteral("Taille en mm (longueur du rayon) :"), udTaille_);
    Column()->addLayout(size);
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgGenre_, &RadioGroup::indexChanged, this, &TfmAngle::ShowGenre);
    // The connection only reacts to later changes, and the first button is checked without a
    // signal, so the rows of kind 0 must be shown by hand.
    ShowGenre(0);
}

void TfmAngle::ShowGenre(int genre) {
    const auto all = {static_cast<QWidget*>(edPoints_), static_cast<QWidget*>(edSommet_),
                      static_cast<QWidget*>(udDebut_), static_cast<QWidget*>(udFin_)};
    // Kind 0 needs only the three point names; any other index shows the vertex and the two
    // angles.
    if (genre == 0) {
        ShowRows(all, {edPoints_});
    } else {
        ShowRows(all, {edSommet_, udDebut_, udFin_});
    }
}

TObjAngle TfmAngle::Donnees() const {
    TObjAngle a;
    a.Genre = rgGenre_->Index();
    // Resizing to three makes points[0..2] always valid: "A,B" gives A, B and an empty C, and
    // names past the third are dropped.
    std::vector<std::string> points = SplitNames(NamesText(edPoints_));
    points.resize(3);
    a.A = points[0];
    a.B = points[1];
    a.C = points[2];
    // The vertex and both angles are stored whatever the kind, so the record also keeps what the
    // hidden fields hold.
    a.Sommet = NamesText(edSommet_);
    a.Debut = udDebut_->value();
    a.Fin = udFin_->value();
    a.StyleAngle = rgStyle_->Index();
    a.Epaisseur = format_->Epaisseur();
    a.Couleur = format_->Couleur();
    a.Orientation = rgOrientation_->Index();
    a.TailleAngle = udTaille_->value();
    return a;
}

void TfmAngle::Charger(const TObjAngle& a) {
    rgGenre_->SetIndex(a.Genre);
    // The three names are joined back with commas only for kind 0, for example A, O, C gives
    // "A,O,C"; for the other kind the points field is emptied.
    SetCp1252Text(edPoints_, a.Genre == 0 ? a.A + "," + a.B + "," + a.C : std::string());
    SetCp1252Text(edSommet_, a.Sommet);
    udDebut_->setValue(a.Debut);
    udFin_->setValue(a.Fin);
    rgStyle_->SetIndex(a.StyleAngle);
    rgOrientation_->SetIndex(a.Orientation);
    udTaille_->setValue(a.TailleAngle);
    // The style argument is 0 because this format group has no style combo; the interior keeps its
    // default.
    format_->Show(a.Epaisseur, 0, a.Couleur);
}

} // namespace plotane::figures
