/*
 * Builds the point dialog. A radio group of eight definitions selects a page of a stack; Donnees
 * joins that page's fields into the point's definition text, and Charger splits the text back into
 * the fields. Pages are added in the order of the radio items, so a definition's index is also its
 * page's index. The first page holds both Cartesian and polar fields. Leaving either pair after
 * typing in it rewrites the other pair, and a second radio group picks which pair is stored. The
 * mark, size, dimension lines, name position and colour come from the format box below the stack.
 */
#include "plotane/figures/widgets/point_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/constant.h"
#include "plotane/figures/figure_syntax.h"
#include "plotane/figures/figure_text.h"
#include "plotane/frame/colour_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace plotane::figures {

namespace {

// One page of the stack: labelled fields with an example under them.
struct Page {
    QWidget* widget;
    QFormLayout* form;
};

// The page goes to the end of the stack, so its index equals the number of pages made before it.
Page MakePage(QStackedWidget* pages) {
    auto* widget = new QWidget(pages);
    auto* form = new QFormLayout(widget);
    pages->addWidget(widget);
    return {widget, form};
}

// Creates the field on the page and names it. A non-empty example goes on its own unlabelled row
// under the field.
template <typename Edit>
Edit* AddRow(const Page& page, const char* name, const QString& label,
             const QString& example = {}) {
    auto* edit = new Edit(page.widget);
    edit->setObjectName(QString::fromLatin1(name));
    page.form->addRow(label, edit);
    if (!example.isEmpty()) page.form->addRow(QString(), new QLabel(example, page.widget));
    return edit;
}

// The field's text becomes the point's definition: plain decimals, since the
// engine would read "1,2E-16" as 1,2·e − 16.
QString Number(double value) {
    return QString::fromStdString(PlainDecimal(value, 10));
}

// Converts the field to Windows-1252 and reads it as a constant. A field that does not read gives
// no value, and the callers then convert nothing.
std::optional<double> Value(const QLineEdit* edit) {
    return engine::ReadConstant(curves::VersWindows1252(edit->text()));
}

} // namespace

TfmPoint::TfmPoint(QWidget* parent)
    : FigureDialog(QStringLiteral("Définir un nouveau point"), parent),
      edNom_(AddNames("edNom", QStringLiteral("Nom du point :"))),
      rgDefinition_(new RadioGroup(QStringLiteral(" Définition du point "),
                                   {QStringLiteral("coordonnées"),
                                    QStringLiteral("d'abscisse x sur une droite de repère (A, B)"),
                                    QStringLiteral("intersection de 2 droites"),
                                    QStringLiteral("barycentre de points"),
                                    QStringLiteral("isobarycentre de points"),
                                    QStringLiteral("4ème point d'un parallélogramme ABCD"),
                                    QStringLiteral("projeté d'un point sur une droite"),
                                    QStringLiteral("image d'un point par une rotation")},
                                   this)),
      rgCoordonnees_(new RadioGroup(
          QString(), {QStringLiteral("cartésiennes"), QStringLiteral("polaires")}, this, 2)),
      pages_(new QStackedWidget(this)), cbMarque_(new QComboBox(this)),
      cbTaille_(new QComboBox(this)),
      cbLignesCote_(new QCheckBox(QStringLiteral("Lignes de cote en pointillés"), this)),
      position_(new NamePositionPicker(this)), cgCouleur_(new frame::ColourGrid(this)) {
    rgDefinition_->setObjectName(QStringLiteral("rgDefinition"));
    rgCoordonnees_->setObjectName(QStringLiteral("rgCoordonnees"));
    Column()->addWidget(rgDefinition_);

    // Page 0 holds the Cartesian/polar switch and all four coordinate fields, shown together so
    // that either pair can be typed.
    const Page coordonnees = MakePage(pages_);
    coordonnees.form->addRow(rgCoordonnees_);
    edAbscisse_ =
        AddRow<curves::DecimalLineEdit>(coordonnees, "edAbscisse", QStringLiteral("Abscisse :"));
    edOrdonnee_ =
        AddRow<curves::DecimalLineEdit>(coordonnees, "edOrdonnee", QStringLiteral("Ordonnée :"));
    edDistance_ = AddRow<curves::DecimalLineEdit>(coordonnees, "edDistance",
                                                  QStringLiteral("Distance polaire :"));
    edAnglePolaire_ = AddRow<curves::DecimalLineEdit>(
        coordonnees, "edAnglePolaire", QStringLiteral("Angle polaire (en degrés) :"));
    const Page surDroite = MakePage(pages_);
    edK_ = AddRow<curves::DecimalLineEdit>(surDroite, "edK", QStringLiteral("Abscisse x :"));
    edRepere_ = AddRow<NamesEdit>(surDroite, "edRepere", QStringLiteral("Repère (A, B) :"),
                                  QStringLiteral("exemple : 1,5 et A,B"));
    edDroites_ = AddRow<NamesEdit>(MakePage(pages_), "edDroites", QStringLiteral("Droites :"),
                                   QStringLiteral("(A,B),(C,D) ou (D1),(D2)"));
    edBarycentre_ = AddRow<NamesEdit>(MakePage(pages_), "edBarycentre",
                                      QStringLiteral("Points et coefficients :"),
                                      QStringLiteral("(A;1),(B;2),(C;3,5)"));
    edIsobarycentre_ = AddRow<NamesEdit>(MakePage(pages_), "edIsobarycentre",
                                         QStringLiteral("Points :"), QStringLiteral("A,B,C"));
    edParallelogramme_ =
        AddRow<NamesEdit>(MakePage(pages_), "edParallelogramme",
                          QStringLiteral("Sommets A, B, C :"), QStringLiteral("A,B,C"));
    edProjete_ =
        AddRow<NamesEdit>(MakePage(pages_), "edProjete", QStringLiteral("Point et droite :"),
                          QStringLiteral("P,D (droite D) ou P,A,B (droite (AB))"));
    edRotation_ =
        AddRow<NamesEdit>(MakePage(pages_), "edRotation", QStringLiteral("Point, centre, angle :"),
                          QStringLiteral("A,O,90 (angle en degrés)"));
    Column()->addWidget(pages_);

    auto* style = new QGroupBox(QStringLiteral(" Format "), this);
    auto* styleLayout = new QHBoxLayout(style);
    auto* lists = new QFormLayout;
    cbMarque_->setObjectName(QStringLiteral("cbMarque"));
    cbMarque_->addItems({QStringLiteral("Point"), QStringLiteral("Plus"), QStringLiteral("Croix"),
                         QStringLiteral("Étoile"), QStringLiteral("Carré"),
                         QStringLiteral("Losange"), QStringLiteral("Aucune marque")});
    // The combo index is stored as the mark code, as this default shows, so the item order must
    // follow the codes.
    cbMarque_->setCurrentIndex(CodeMarquePlus);
    cbTaille_->setObjectName(QStringLiteral("cbTaille"));
    cbTaille_->addItems({QStringLiteral("Petit"), QStringLiteral("Moyen"), QStringLiteral("Gros")});
    lists->addRow(QStringLiteral("Marque :"), cbMarque_);
    lists->addRow(QStringLiteral("Taille :"), cbTaille_);
    lists->addRow(cbLignesCote_);
    styleLayout->addLayout(lists);
    auto* positionBox = new QGroupBox(QStringLiteral("Position du nom"), style);
    (new QVBoxLayout(positionBox))->addWidget(position_);
    styleLayout->addWidget(positionBox);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    styleLayout->addWidget(ColourBox(QStringLiteral("Couleur"), cgCouleur_, style));
    Column()->addWidget(style);
    FinishLayout();

    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{
             edAbscisse_, edOrdonnee_, edDistance_, edAnglePolaire_, edK_, edRepere_, edDroites_,
             edBarycentre_, edIsobarycentre_, edParallelogramme_, edProjete_, edRotation_})
        RegisterEdit(edit);
    connect(rgDefinition_, &RadioGroup::indexChanged, this, &TfmPoint::ShowNature);
    // The members are declared as QLineEdit*, so they are cast back to the DecimalLineEdit they
    // were created as, to reach its left signal.
    connect(static_cast<curves::DecimalLineEdit*>(edAbscisse_), &curves::DecimalLineEdit::left,
            this, &TfmPoint::CartesianLeft);
    connect(static_cast<curves::DecimalLineEdit*>(edOrdonnee_), &curves::DecimalLineEdit::left,
            this, &TfmPoint::CartesianLeft);
    connect(static_cast<curves::DecimalLineEdit*>(edDistance_), &curves::DecimalLineEdit::left,
            this, &TfmPoint::PolarLeft);
    connect(static_cast<curves::DecimalLineEdit*>(edAnglePolaire_), &curves::DecimalLineEdit::left,
            this, &TfmPoint::PolarLeft);
    // Opens on the coordinates page, matching the first radio item.
    ShowNature(0);
}

void TfmPoint::ShowNature(int nature) {
    // The clamp keeps an out-of-range index on the first or last page.
    pages_->setCurrentIndex(std::clamp(nature, 0, pages_->count() - 1));
}

// Leaving one system of coordinates after typing in it writes the point in
// the other one. Only after typing: passing through a field must not replace
// the expressions of the other system ("racine(3)") by rounded numbers.
void TfmPoint::CartesianLeft() {
    if (!edAbscisse_->isModified() && !edOrdonnee_->isModified()) return;
    // Clearing both flags makes a later pass through the fields without typing do nothing.
    // QLineEdit::setText also clears the flag, so the polar fields written below do not count as
    // typed and leaving them does not convert back.
    edAbscisse_->setModified(false);
    edOrdonnee_->setModified(false);
    MontrerPolaires();
}

void TfmPoint::MontrerPolaires() {
    const auto x = Value(edAbscisse_);
    const auto y = Value(edOrdonnee_);
    // Nothing is written unless both fields read. The origin is skipped because its angle is
    // undefined, and the polar fields keep their text.
    if (!x || !y || (*x == 0 && *y == 0)) return;
    const double r = std::hypot(*x, *y);
    double theta = 0;
    if (*x == 0) {
        // On the y axis atan cannot be used: y = 2 gives 90° and y = -2 gives -90°.
        theta = *y > 0 ? 90 : -90;
    } else {
        // atan gives -90° to 90°, so a negative x adds 180°. For example, x = -1, y = 1 gives -45
        // + 180 = 135°, while x = 1, y = -1 stays at -45°.
        theta = std::atan(*y / *x) * 180 / std::numbers::pi + (*x < 0 ? 180 : 0);
    }
    edDistance_->setText(Number(r));
    edAnglePolaire_->setText(Number(theta));
}

void TfmPoint::PolarLeft() {
    if (!edDistance_->isModified() && !edAnglePolaire_->isModified()) return;
    edDistance_->setModified(false);
    edAnglePolaire_->setModified(false);
    const auto r = Value(edDistance_);
    const auto theta = Value(edAnglePolaire_);
    // Both fields must read; otherwise the Cartesian fields are left as they were.
    if (!r || !theta) return;
    // cos 90° is 6·10⁻¹⁷, not 0: what rounding leaves of a zero is shown as 0.
    const auto component = [r = *r](double value) {
        // The bound is relative to r. For example, r = 2, θ = 90 gives x ≈ 1.2·10⁻¹⁶, which is
        // below 2·10⁻¹², so x shows 0 and y shows 2.
        return std::fabs(value) <= 1e-12 * std::fabs(r) ? 0.0 : value;
    };
    MontrerCoordonnees({component(*r * std::cos(*theta * std::numbers::pi / 180)),
                        component(*r * std::sin(*theta * std::numbers::pi / 180))});
}

void TfmPoint::MontrerCoordonnees(Vec2 position) {
    edAbscisse_->setText(Number(position.x));
    edOrdonnee_->setText(Number(position.y));
}

TObjPoint TfmPoint::Donnees() const {
    TObjPoint point;
    point.Nom = NamesText(edNom_);
    const int choice = rgDefinition_->Index();
    const bool polar = choice == 0 && rgCoordonnees_->Index() == 1;
    // PointPolaire is not a radio item. It is the coordinates choice with the polar switch on; any
    // other choice stores the radio index itself as the nature.
    point.Nature = polar ? PointPolaire : choice;
    switch (point.Nature) {
    case PointCoordonnees:
        point.Definition =
            PointDefinition(point.Nature, Cp1252Text(edAbscisse_), Cp1252Text(edOrdonnee_));
        break;
    case PointPolaire:
        point.Definition =
            PointDefinition(point.Nature, Cp1252Text(edDistance_), Cp1252Text(edAnglePolaire_));
        break;
    case PointSurDroite:
        point.Definition = PointDefinition(point.Nature, Cp1252Text(edK_), NamesText(edRepere_));
        break;
    case PointRotation: {
        // "P,C,angle": the angle may hold a decimal comma.
        const std::string text = NamesText(edRotation_);
        // The name and the centre are split off at the first two commas, and the rest is the
        // angle. For example, "A,O,22,5" gives A, O and "22,5".
        const auto parts = SplitFirst(text, ',', 2);
        point.Definition =
            parts ? PointDefinition(point.Nature, parts->head[0], parts->head[1], parts->rest)
                  : text + ";";
        break;
    }
    default: {
        // The natures reaching this case index the array from 2: nature 2 reads edDroites_ and
        // nature 6 reads edProjete_, in the order of the radio items.
        const NamesEdit* edits[] = {edDroites_, edBarycentre_, edIsobarycentre_, edParallelogramme_,
                                    edProjete_};
        point.Definition = PointDefinition(
            point.Nature, NamesText(edits[static_cast<std::size_t>(point.Nature - 2)]));
        break;
    }
    }
    point.Marque = cbMarque_->currentIndex();
    point.PositionNom = position_->Position();
    point.Taille = cbTaille_->currentIndex();
    point.LignesCote = cbLignesCote_->isChecked() ? 1 : 0;
    // The colour is stored as its index, not as the colour itself.
    point.Couleur = IndexOfColour(cgCouleur_->SelectedColour());
    return point;
}

void TfmPoint::Charger(const TObjPoint& point, std::optional<Vec2> position) {
    SetCp1252Text(edNom_, point.Nom);
    const std::vector<std::string> fields = PointDefinitionFields(point);
    // A missing field reads as empty, so a short definition leaves the later fields blank instead
    // of reading past the vector.
    const auto field = [&fields](std::size_t i) {
        return i < fields.size() ? fields[i] : std::string();
    };
    const bool polar = point.Nature == PointPolaire;
    // A polar point selects the coordinates item with the polar switch on, mirroring Donnees.
    rgDefinition_->SetIndex(polar ? 0 : point.Nature);
    rgCoordonnees_->SetIndex(polar ? 1 : 0);
    switch (point.Nature) {
    case PointCoordonnees:
        SetCp1252Text(edAbscisse_, field(0));
        SetCp1252Text(edOrdonnee_, field(1));
        // The polar fields are derived from the loaded Cartesian ones, so both pairs agree on
        // opening.
        MontrerPolaires();
        break;
    case PointPolaire:
        SetCp1252Text(edDistance_, field(0));
        SetCp1252Text(edAnglePolaire_, field(1));
        // Without a position, the Cartesian fields of a polar point keep whatever text they had.
        if (position) MontrerCoordonnees(*position);
        break;
    case PointSurDroite:
        SetCp1252Text(edK_, field(0));
        SetCp1252Text(edRepere_, field(1));
        break;
    case PointRotation:
        // The rotation's fields are joined back into its single edit.
        SetCp1252Text(edRotation_, JoinNames(fields));
        break;
    default: {
        NamesEdit* edits[] = {edDroites_, edBarycentre_, edIsobarycentre_, edParallelogramme_,
                              edProjete_};
        // Same array and index from 2 as in Donnees, so loading fills the field that saving reads.
        SetCp1252Text(edits[static_cast<std::size_t>(point.Nature - 2)], JoinNames(fields));
        break;
    }
    }
    cbMarque_->setCurrentIndex(point.Marque);
    position_->SetPosition(point.PositionNom);
    cbTaille_->setCurrentIndex(point.Taille);
    cbLignesCote_->setChecked(point.LignesCote == 1);
    cgCouleur_->SetSelectedColour(CouleurIndice(point.Couleur));
}

} // namespace plotane::figures
