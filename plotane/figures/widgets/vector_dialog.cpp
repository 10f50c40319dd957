/*
 * Builds the vector dialog and converts between its widgets and a TObjVecteur record. The
 * constructor lays out a name row and a two-choice nature group with coordinate rows and point
 * rows. It then adds an arrow checkbox, arrow size and name position, the arrow shape group, and a
 * format group with neither line style nor interior. ShowNature switches between the coordinate
 * rows and the point rows. Donnees and Charger map each widget to one record field, with the arrow
 * shape index shifted by one.
 */
#include "plotane/figures/widgets/vector_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::figures {

namespace {

// Combo entries for the name position. Index 0 hides the name, 1 to 8 place it at the middle of
// the vector and 9 to 16 at its end, each going counter-clockwise from the right. The combo index
// itself is stored as PositionNom, so the order of this list is part of the saved data.
const char* const kPositionsNom[] = {"Pas d'affichage du nom",
                                     "Au milieu, à droite",
                                     "Au milieu, au-dessus à droite",
                                     "Au milieu, au-dessus",
                                     "Au milieu, au-dessus à gauche",
                                     "Au milieu, à gauche",
                                     "Au milieu, en dessous à gauche",
                                     "Au milieu, en-dessous",
                                     "Au milieu, en dessous à droite",
                                     "À l'extrémité, à droite",
                                     "À l'extrémité, au-dessus à droite",
                                     "À l'extrémité, au-dessus",
                                     "À l'extrémité, au-dessus à gauche",
                                     "À l'extrémité, à gauche",
                                     "À l'extrémité, en dessous à gauche",
                                     "À l'extrémité, en-dessous",
                                     "À l'extrémité, en dessous à droite"};

} // namespace

// The name row is created during member initialization, after the FigureDialog base exists, so it
// comes before the nature group in the form.
TfmVecteur::TfmVecteur(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un nouveau vecteur"), parent),
      edNom_(AddNames("edNom", QStringLiteral("Nom du vecteur :"))),
      rgNature_(new RadioGroup(
          QString(), {QStringLiteral("Coordonnées du vecteur"), QStringLiteral("Deux points")},
          this, 2)),
      cbFleche_(new QCheckBox(QStringLiteral("Vecteur dessiné sous la forme d'une flèche"), this)),
      udTailleFleche_(new QSpinBox(this)),
      rgStyleFleche_(new RadioGroup(
          QStringLiteral("Forme de la flèche"),
          {QStringLiteral("Simple"), QStringLiteral("Pleine"), QStringLiteral("Lancéolée")}, this,
          3)),
      cbPositionNom_(new QComboBox(this)),
      format_(new FormatGroup(this, {.style = false, .interieur = false})) {
    rgNature_->setObjectName(QStringLiteral("rgNature"));
    Form()->addRow(rgNature_);
    edX_ = AddExpression("edX", QStringLiteral("x :"));
    edY_ = AddExpression("edY", QStringLiteral("y :"));
    // The origin rows belong to the coordinate definition and give where the drawn representative
    // starts.
    edX0_ = AddExpression("edX0", QStringLiteral("Origine du représentant du vecteur, x :"));
    edY0_ = AddExpression("edY0", QStringLiteral("Origine du représentant du vecteur, y :"));
    edOrigine_ = AddNames("edOrigine", QStringLiteral("Origine :"));
    edExtremite_ = AddNames("edExtremite", QStringLiteral("Extrémité :"));
    cbFleche_->setObjectName(QStringLiteral("cbFleche"));
    // Defaults for a new vector: drawn as an arrow, size 5 on the 1-to-9 range set below, and the
    // third shape.
    cbFleche_->setChecked(true);
    Column()->addWidget(cbFleche_);
    udTailleFleche_->setObjectName(QStringLiteral("udTailleFleche"));
    udTailleFleche_->setRange(1, 9);
    udTailleFleche_->setValue(5);
    rgStyleFleche_->SetIndex(2);
    cbPositionNom_->setObjectName(QStringLiteral("cbPositionNom"));
    // The literals contain accented letters, so they are read as UTF-8.
    for (const char* item : kPositionsNom) cbPositionNom_->addItem(QString::fromUtf8(item));
    auto* arrow = new QFormLayout;
    arrow->addRow(QStringLiteral("Taille de la flèche (de 1 à 9) :"), udTailleFleche_);
    arrow->addRow(QStringLiteral("Position du nom :"), cbPositionNom_);
    Column()->addLayout(arrow);
    Column()->addWidget(rgStyleFleche_);
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgNature_, &RadioGroup::indexChanged, this, &TfmVecteur::ShowNature);
    // The connection only sees later changes, so the coordinate rows for index 0 are requested
    // here.
    ShowNature(0);
}

// Index 0 (coordinates) requests x, y and the two origin coordinates; any other index requests the
// origin and end points.
void TfmVecteur::ShowNature(int nature) {
    const auto all = {static_cast<QWidget*>(edX_),       static_cast<QWidget*>(edY_),
                      static_cast<QWidget*>(edX0_),      static_cast<QWidget*>(edY0_),
                      static_cast<QWidget*>(edOrigine_), static_cast<QWidget*>(edExtremite_)};
    if (nature == 0) {
        ShowRows(all, {edX_, edY_, edX0_, edY0_});
    } else {
        ShowRows(all, {edOrigine_, edExtremite_});
    }
}

// Reads every widget, whichever nature is selected.
TObjVecteur TfmVecteur::Donnees() const {
    TObjVecteur v;
    v.Nom = NamesText(edNom_);
    v.PositionNom = cbPositionNom_->currentIndex();
    v.Nature = rgNature_->Index();
    v.X = Cp1252Text(edX_);
    v.Y = Cp1252Text(edY_);
    v.Origine = NamesText(edOrigine_);
    v.Extremite = NamesText(edExtremite_);
    // Stored as 1 or 0; Charger checks the box only for exactly 1.
    v.Fleche = cbFleche_->isChecked() ? 1 : 0;
    v.TailleFleche = udTailleFleche_->value();
    v.Epaisseur = format_->Epaisseur();
    // The shape is stored one-based: Simple 1, Pleine 2, Lancéolée 3. Charger subtracts one.
    v.StyleFleche = rgStyleFleche_->Index() + 1;
    v.Couleur = format_->IndiceCouleur();
    // An origin left empty is the origin of the frame.
    const auto orZero = [](std::string text) {
        // Only an empty string becomes "0"; spaces or any other text pass through unchanged.
        if (text.empty()) text.push_back('0');
        return text;
    };
    v.XOrigine = orZero(Cp1252Text(edX0_));
    v.YOrigine = orZero(Cp1252Text(edY0_));
    return v;
}

void TfmVecteur::Charger(const TObjVecteur& v) {
    SetCp1252Text(edNom_, v.Nom);
    // The stored value is the combo index itself, so it follows the order of kPositionsNom.
    cbPositionNom_->setCurrentIndex(v.PositionNom);
    rgNature_->SetIndex(v.Nature);
    SetCp1252Text(edX_, v.X);
    SetCp1252Text(edY_, v.Y);
    SetCp1252Text(edOrigine_, v.Origine);
    SetCp1252Text(edExtremite_, v.Extremite);
    cbFleche_->setChecked(v.Fleche == 1);
    udTailleFleche_->setValue(v.TailleFleche);
    rgStyleFleche_->SetIndex(v.StyleFleche - 1);
    // The format group gets style 0 and a single colour, matching a group built without style or
    // interior.
    format_->Show(v.Epaisseur, 0, CouleurIndice(v.Couleur));
    // A record produced by Donnees never holds an empty origin, because of orZero.
    SetCp1252Text(edX0_, v.XOrigine);
    SetCp1252Text(edY0_, v.YOrigine);
}

} // namespace plotane::figures
