/*
 * Builds the circle, ellipse and square figure dialogs and moves their values between the form and
 * the TObjCercle, TObjEllipse and TObjCarre records. Each constructor puts a radio group of
 * definitions first, then one row per possible input, then a format group below the form. It
 * connects the radio group to ShowDefinition and calls ShowDefinition once itself. Donnees reads
 * every row into a record, shown or not, so text typed under another definition is kept. Charger
 * writes a record back into the same rows and into the format group.
 */
#include "plotane/figures/widgets/surface_dialogs.h"

#include "plotane/figures/figure_text.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace plotane::figures {

namespace {

// Returns the formula field's text through Cp1252Text, unchanged, for the record's length fields.
std::string Expression(const QLineEdit* edit) {
    return Cp1252Text(edit);
}

// Shows a stored formula after WithoutOuterParentheses has processed it. The Ellipse and Carré
// dialogs load their lengths through this helper.
void ShowExpression(QLineEdit* edit, const std::string& stored) {
    SetCp1252Text(edit, std::string(WithoutOuterParentheses(stored)));
}

} // namespace

// --- Cercle --------------------------------------------------------------

TfmCercle::TfmCercle(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un nouveau cercle"), parent),
      rgDefinition_(new RadioGroup(
          QStringLiteral(" Définition du cercle "),
          {QStringLiteral("défini par son centre et son rayon"),
           QStringLiteral("défini par son centre et un point du cercle"),
           QStringLiteral("défini par un diamètre"), QStringLiteral("circonscrit à un triangle"),
           QStringLiteral("inscrit dans un triangle"),
           QStringLiteral("défini par son centre et tangent à une droite")},
          this)),
      format_(new FormatGroup(this, {.style = true, .interieur = true})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    // The definition chooser is the form's first row, above every input row.
    Form()->addRow(rgDefinition_);
    // All rows are created here whatever the definition, so every field pointer exists before
    // ShowDefinition first runs at the end of the constructor.
    edCentre_ = AddNames("edCentre", QStringLiteral("Centre :"));
    edRayon_ = AddExpression("edRayon", QStringLiteral("Rayon :"));
    edPoint_ = AddNames("edPoint", QStringLiteral("Point du cercle :"));
    edPoint1_ = AddNames("edPoint1", QStringLiteral("Première extrémité du diamètre :"));
    edPoint2_ = AddNames("edPoint2", QStringLiteral("Seconde extrémité du diamètre :"));
    edTriangle_ = AddNames("edTriangle", QStringLiteral("Triangle (A,B,C) :"));
    edDroite_ = AddNames("edDroite", QStringLiteral("Droite tangente (D ou A,B) :"));
    // The format group goes in the column under the form, with line style and interior colour
    // enabled.
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmCercle::ShowDefinition);
    // The connection above only sees later changes, so the rows for index 0, the first listed
    // definition, are requested here.
    ShowDefinition(0);
}

// Passes every optional row, plus the subset the chosen definition uses, to ShowRows.
// Circumscribed and inscribed circles share the single triangle row. Any index not named in a
// case, including the tangent-line definition, gets the centre and tangent line rows.
void TfmCercle::ShowDefinition(int definition) {
    const auto all = {static_cast<QWidget*>(edCentre_), static_cast<QWidget*>(edRayon_),
                      static_cast<QWidget*>(edPoint_),  static_cast<QWidget*>(edPoint1_),
                      static_cast<QWidget*>(edPoint2_), static_cast<QWidget*>(edTriangle_),
                      static_cast<QWidget*>(edDroite_)};
    switch (definition) {
    case CercleCentreRayon:
        ShowRows(all, {edCentre_, edRayon_});
        break;
    case CercleCentrePoint:
        ShowRows(all, {edCentre_, edPoint_});
        break;
    case CercleDiametre:
        ShowRows(all, {edPoint1_, edPoint2_});
        break;
    case CercleCirconscrit:
    case CercleInscrit:
        ShowRows(all, {edTriangle_});
        break;
    default:
        ShowRows(all, {edCentre_, edDroite_});
        break;
    }
}

// Copies every field whatever the definition, so the record keeps text from rows not currently
// shown.
TObjCercle TfmCercle::Donnees() const {
    TObjCercle c;
    c.Definition = rgDefinition_->Index();
    c.Centre = NamesText(edCentre_);
    c.Rayon = Expression(edRayon_);
    // Point1 is shared between two rows. With CercleDiametre it takes the first diameter end,
    // otherwise the point on the circle. For example, a diameter A,B with C still typed in the
    // point row stores Point1 = A, and C is not saved.
    c.Point1 = c.Definition == CercleDiametre ? NamesText(edPoint1_) : NamesText(edPoint_);
    c.Point2 = NamesText(edPoint2_);
    c.Triangle = NamesText(edTriangle_);
    c.Droite = NamesText(edDroite_);
    // Line width, style and both colour indices come from the format group; Charger turns the
    // stored indices back into colours with CouleurIndice.
    c.Epaisseur = format_->Epaisseur();
    c.Style = format_->Style();
    c.CouleurBord = format_->IndiceCouleur();
    c.CouleurInterieur = format_->IndiceInterieur();
    return c;
}

// Restores the definition before the rows, because the definition decides which row receives
// Point1.
void TfmCercle::Charger(const TObjCercle& c) {
    rgDefinition_->SetIndex(c.Definition);
    SetCp1252Text(edCentre_, c.Centre);
    SetCp1252Text(edRayon_, c.Rayon);
    // Point1 goes back into the row Donnees read it from. The other row of edPoint_ and edPoint1_
    // keeps whatever text it already held.
    SetCp1252Text(c.Definition == CercleDiametre ? edPoint1_ : edPoint_, c.Point1);
    SetCp1252Text(edPoint2_, c.Point2);
    SetCp1252Text(edTriangle_, c.Triangle);
    SetCp1252Text(edDroite_, c.Droite);
    format_->Show(c.Epaisseur, c.Style, CouleurIndice(c.CouleurBord),
                  CouleurIndice(c.CouleurInterieur));
}

// --- Ellipse -------------------------------------------------------------

TfmEllipse::TfmEllipse(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir une nouvelle ellipse"), parent),
      rgDefinition_(
          new RadioGroup(QStringLiteral(" Définition de l'ellipse "),
                         {QStringLiteral("Définie par son centre et les longueurs de ses 2 axes"),
                          QStringLiteral("Inscrite dans un rectangle")},
                         this)),
      format_(new FormatGroup(this, {.style = true, .interieur = true})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Form()->addRow(rgDefinition_);
    edCentre_ = AddNames("edCentre", QStringLiteral("Centre :"));
    edDemiAxeH_ = AddExpression("edDemiAxeH", QStringLiteral("Longueur du demi axe horizontal :"));
    edDemiAxeV_ = AddExpression("edDemiAxeV", QStringLiteral("Longueur du demi axe vertical :"));
    edSommet1_ = AddNames("edSommet1", QStringLiteral("Premier sommet du rectangle :"));
    edSommet2_ = AddNames("edSommet2", QStringLiteral("Sommet diagonalement opposé :"));
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmEllipse::ShowDefinition);
    ShowDefinition(0);
}

// Index 0 requests the centre and both half-axis rows. Any other index requests the two opposite
// vertices of the rectangle.
void TfmEllipse::ShowDefinition(int definition) {
    const auto all = {static_cast<QWidget*>(edCentre_), static_cast<QWidget*>(edDemiAxeH_),
                      static_cast<QWidget*>(edDemiAxeV_), static_cast<QWidget*>(edSommet1_),
                      static_cast<QWidget*>(edSommet2_)};
    if (definition == 0) {
        ShowRows(all, {edCentre_, edDemiAxeH_, edDemiAxeV_});
    } else {
        ShowRows(all, {edSommet1_, edSommet2_});
    }
}

// As for the circle, centre, both half-axes and both vertices are all saved, whichever definition
// is selected.
TObjEllipse TfmEllipse::Donnees() const {
    TObjEllipse e;
    e.Definition = rgDefinition_->Index();
    e.Centre = NamesText(edCentre_);
    e.DemiAxeH = Expression(edDemiAxeH_);
    e.DemiAxeV = Expression(edDemiAxeV_);
    e.Sommet1 = NamesText(edSommet1_);
    e.Sommet2 = NamesText(edSommet2_);
    e.Epaisseur = format_->Epaisseur();
    e.Style = format_->Style();
    e.CouleurBord = format_->IndiceCouleur();
    e.CouleurInterieur = format_->IndiceInterieur();
    return e;
}

void TfmEllipse::Charger(const TObjEllipse& e) {
    rgDefinition_->SetIndex(e.Definition);
    SetCp1252Text(edCentre_, e.Centre);
    // Half-axis lengths go through ShowExpression, while names are written exactly as stored.
    ShowExpression(edDemiAxeH_, e.DemiAxeH);
    ShowExpression(edDemiAxeV_, e.DemiAxeV);
    SetCp1252Text(edSommet1_, e.Sommet1);
    SetCp1252Text(edSommet2_, e.Sommet2);
    format_->Show(e.Epaisseur, e.Style, CouleurIndice(e.CouleurBord),
                  CouleurIndice(e.CouleurInterieur));
}

// --- Carré ---------------------------------------------------------------

TfmCarre::TfmCarre(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un nouveau carré"), parent),
      rgDefinition_(
          new RadioGroup(QStringLiteral(" Définition du carré "),
                         {QStringLiteral("Défini par son centre et la longueur de son côté"),
                          QStringLiteral("Défini par son centre et le rayon du cercle circonscrit"),
                          QStringLiteral("Défini par 2 sommets opposés"),
                          QStringLiteral("Carré direct construit sur un segment donné")},
                         this)),
      format_(new FormatGroup(this, {.style = true, .interieur = true})) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    Form()->addRow(rgDefinition_);
    edCentre_ = AddNames("edCentre", QStringLiteral("Centre :"));
    edCote_ = AddExpression("edCote", QStringLiteral("Longueur du côté :"));
    edRayon_ = AddExpression("edRayon", QStringLiteral("Rayon du cercle circonscrit :"));
    edSommet1_ = AddNames("edSommet1", QStringLiteral("Premier sommet :"));
    edSommet2_ = AddNames("edSommet2", QStringLiteral("Second sommet :"));
    // The note is placed after the input rows and before the format group.
    AddNote(
        QStringLiteral("Remarque : dans les 2 premiers cas, les côtés sont parallèles aux axes"));
    Column()->addWidget(format_);
    FinishLayout();
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmCarre::ShowDefinition);
    ShowDefinition(0);
}

// The three tests are independent, not an else chain. The first two each match one index. Every
// index from CarreSommetsOpposes upward shares the two vertex rows.
void TfmCarre::ShowDefinition(int definition) {
    const auto all = {static_cast<QWidget*>(edCentre_), static_cast<QWidget*>(edCote_),
                      static_cast<QWidget*>(edRayon_), static_cast<QWidget*>(edSommet1_),
                      static_cast<QWidget*>(edSommet2_)};
    if (definition == CarreCentreCote) ShowRows(all, {edCentre_, edCote_});
    if (definition == CarreCentreRayon) ShowRows(all, {edCentre_, edRayon_});
    if (definition >= CarreSommetsOpposes) ShowRows(all, {edSommet1_, edSommet2_});
}

// Side and circumradius are both saved, even though a centred square shows only one of them.
TObjCarre TfmCarre::Donnees() const {
    TObjCarre c;
    c.Definition = rgDefinition_->Index();
    c.Centre = NamesText(edCentre_);
    c.Cote = Expression(edCote_);
    c.Rayon = Expression(edRayon_);
    c.Sommet1 = NamesText(edSommet1_);
    c.Sommet2 = NamesText(edSommet2_);
    c.Epaisseur = format_->Epaisseur();
    c.Style = format_->Style();
    c.CouleurBord = format_->IndiceCouleur();
    c.CouleurInterieur = format_->IndiceInterieur();
    return c;
}

void TfmCarre::Charger(const TObjCarre& c) {
    rgDefinition_->SetIndex(c.Definition);
    SetCp1252Text(edCentre_, c.Centre);
    // Both lengths go through ShowExpression; centre and vertices are written as stored.
    ShowExpression(edCote_, c.Cote);
    ShowExpression(edRayon_, c.Rayon);
    SetCp1252Text(edSommet1_, c.Sommet1);
    SetCp1252Text(edSommet2_, c.Sommet2);
    format_->Show(c.Epaisseur, c.Style, CouleurIndice(c.CouleurBord),
                  CouleurIndice(c.CouleurInterieur));
}

} // namespace plotane::figures
