/*
 * Dialog for curves given point by point, in two kinds: a slope set at each point, or a smoothed
 * curve through points in entry order. The tab bar picks the curve and the radio buttons pick the
 * kind. Each switch first stores the shown curve from the grid and controls into copie_
 * (StoreCurve), then shows the newly chosen one (ShowCurve). The records hold Windows-1252 texts,
 * so ShowCurve parses them with fallbacks for unreadable or out-of-range cells, and StoreCurve
 * writes numbers back as decimal text. For a curve with slopes, one field packs thickness and
 * tangent type, and the points are sorted by x on every store.
 */
#include "plotane/curves/widgets/point_curves_dialog.h"

#include "platform/grid/data_grid.h"
#include "plotane/curves/point_curve_plot.h"
#include "plotane/curves/point_mark.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/curves/widgets/two_colour_grid.h"
#include "plotane/document/file_numbers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace plotane::curves {

namespace {

using document::kNombreCourbesPointParPoint;
using document::kPointsParCourbe;

// The note under the grid, chosen by ShowTypeControls for the kind shown.
const QString kNotePentes = QStringLiteral(
    "Pour chaque point, saisir son abscisse x, son ordonnée y et la pente y' de la tangente en ce "
    "point. Les points peuvent être saisis dans n'importe quel ordre : ils sont rangés par "
    "abscisses croissantes.");
const QString kNoteLissage = QStringLiteral(
    "La courbe passe par les points dans l'ordre où ils sont saisis. Pour une courbe fermée, "
    "saisir en dernier le même point qu'en premier.");

// Shown when a cell is empty or not a valid choice.
constexpr int kStylePointsDefaut = 1; // "Point"
// The point colour used when the cell does not hold a valid colour; the curve colour falls back to
// black instead.
constexpr platform::Colour kCouleurPointsDefaut = platform::colours::Red;

// The cell is read as an integer and kept only within 0..high, and anything else gives otherwise.
// For example, Choice("2", 2, 0) is 2 and Choice("3", 2, 0) is 0.
int Choice(const std::string& cell, int high, int otherwise) {
    const auto value = document::LireEntier(cell);
    return value && *value >= 0 && *value <= high ? static_cast<int>(*value) : otherwise;
}

// Only values from 0 to 0xFFFFFF, which fit in 24 bits, are accepted. Negative or larger numbers,
// and text that does not read as an integer, give the fallback.
platform::Colour Colour(const std::string& cell, platform::Colour otherwise) {
    const auto value = document::LireEntier(cell);
    return value && *value >= 0 && *value <= 0xFFFFFF ? static_cast<platform::Colour>(*value)
                                                      : otherwise;
}

// Numbers are written back as plain decimal text, the form that Choice and Colour read.
std::string Text(int value) {
    return std::to_string(value);
}

// Returns the index of the first checked button, or 0 when none is checked, so a group with
// nothing checked is stored as its first choice.
template <std::size_t N> int Checked(const std::array<QRadioButton*, N>& buttons) {
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [](const QRadioButton* b) { return b->isChecked(); });
    return found == buttons.end() ? 0 : static_cast<int>(found - buttons.begin());
}

// An out-of-range index is clamped: on three buttons, 5 checks the third and -1 checks the first.
template <std::size_t N> void Check(const std::array<QRadioButton*, N>& buttons, int index) {
    buttons[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(N) - 1))]->setChecked(
        true);
}

// Builds N buttons stacked in box and named name0, name1 and so on. The QButtonGroup, owned by
// box, makes them exclusive.
template <std::size_t N>
std::array<QRadioButton*, N> RadioGroup(QGroupBox* box, const std::array<QString, N>& texts,
                                        const QString& name) {
    std::array<QRadioButton*, N> buttons{};
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(texts[i], box);
        buttons[i]->setObjectName(name + QString::number(i));
        group->addButton(buttons[i]);
        layout->addWidget(buttons[i]);
    }
    return buttons;
}

} // namespace

// Every widget is created here with the dialog as parent, except the tangent group, which
// BuildControls creates and stores in tangentes_. Charger({}) then shows a default-constructed set
// of curves before any real load.
TfmPointParPoint::TfmPointParPoint(QWidget* parent)
    : QDialog(parent), tabs_(new QTabBar(this)),
      rbPentes_(new QRadioButton(QStringLiteral("Pente définie en chaque point"), this)),
      rbLissage_(new QRadioButton(QStringLiteral("Lissage par courbes de Bézier"), this)),
      grid_(new platform::DataGrid(this)), lbNote_(new QLabel(this)), lissage_(new QWidget(this)),
      udLissage_(new QSpinBox(this)), tangentes_(nullptr), cgCouleurs_(new TwoColourGrid(this)),
      cbStylePoints_(new QComboBox(this)),
      cbLignesCote_(new QCheckBox(QStringLiteral("Lignes de cotes en pointillés"), this)) {
    setWindowTitle(QStringLiteral("Définir une courbe point par point"));
    setObjectName(QStringLiteral("fmPointParPoint"));
    BuildControls();
    Charger({});
}

void TfmPointParPoint::BuildControls() {
    tabs_->setObjectName(QStringLiteral("tcCourbes"));
    // Puts the tabs on the left side, running down beside the grid.
    tabs_->setShape(QTabBar::RoundedWest);
    // A click on a tab takes the focus first, so that a cell being typed in
    // the grid is written before the shown curve is stored.
    tabs_->setFocusPolicy(Qt::StrongFocus);
    // The tabs are labelled from 1, so tab index 0 reads "1".
    for (int k = 1; k <= kNombreCourbesPointParPoint; ++k) tabs_->addTab(QString::number(k));

    auto* type = new QGroupBox(QStringLiteral(" Type de courbe "), this);
    rbPentes_->setObjectName(QStringLiteral("rbPentes"));
    rbLissage_->setObjectName(QStringLiteral("rbLissage"));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(rbPentes_);
    typeLayout->addWidget(rbLissage_);
    // The button group keeps the two kinds exclusive.
    auto* types = new QButtonGroup(this);
    types->addButton(rbPentes_);
    types->addButton(rbLissage_);

    grid_->setObjectName(QStringLiteral("grPoints"));
    grid_->setMinimumWidth(300);
    lbNote_->setObjectName(QStringLiteral("lbNote"));
    lbNote_->setWordWrap(true);

    udLissage_->setObjectName(QStringLiteral("udLissage"));
    udLissage_->setRange(0, kLissageMax);
    auto* lissageLayout = new QHBoxLayout(lissage_);
    lissageLayout->setContentsMargins(0, 0, 0, 0);
    lissageLayout->addWidget(new QLabel(QStringLiteral("Coefficient de lissage ( % )"), this));
    lissageLayout->addWidget(udLissage_);
    lissageLayout->addStretch();

    auto* tangentes = new QGroupBox(QStringLiteral(" Type des tangentes "), this);
    rbTangentes_ = RadioGroup<3>(
        tangentes,
        {QStringLiteral("Aucune"), QStringLiteral("Double flèche"), QStringLiteral("Droite")},
        QStringLiteral("rbTangentes"));
    // Kept so that ShowTypeControls can hide the whole group for smoothed curves.
    tangentes_ = tangentes;

    auto* format = new QGroupBox(QStringLiteral(" Format "), this);
    cgCouleurs_->setObjectName(QStringLiteral("cgCouleurs"));
    auto* epaisseur = new QGroupBox(QStringLiteral(" Épaisseur de la courbe "), format);
    rbEpaisseur_ = RadioGroup<3>(
        epaisseur, {QStringLiteral("Fine"), QStringLiteral("Moyenne"), QStringLiteral("Épaisse")},
        QStringLiteral("rbEpaisseur"));
    auto* style = new QGroupBox(QStringLiteral(" Style des points"), format);
    cbStylePoints_->setObjectName(QStringLiteral("cbStylePoints"));
    // The position in this list is the value stored in StylePoints. ShowCurve accepts positions up
    // to MarqueLosange.
    cbStylePoints_->addItems({QStringLiteral("Aucune marque"), QStringLiteral("Point"),
                              QStringLiteral("Plus"), QStringLiteral("Croix"),
                              QStringLiteral("Étoile"), QStringLiteral("Carré"),
                              QStringLiteral("Losange")});
    (new QVBoxLayout(style))->addWidget(cbStylePoints_);
    auto* taille = new QGroupBox(QStringLiteral(" Taille des points"), format);
    rbTaillePoints_ = RadioGroup<3>(
        taille, {QStringLiteral("Petit"), QStringLiteral("Moyen"), QStringLiteral("Gros")},
        QStringLiteral("rbTaillePoints"));
    cbLignesCote_->setObjectName(QStringLiteral("cbLignesCote"));
    auto* formatLayout = new QVBoxLayout(format);
    formatLayout->addWidget(cgCouleurs_);
    formatLayout->addWidget(
        new QLabel(QStringLiteral("T = couleur de la courbe (bouton gauche)"), format));
    formatLayout->addWidget(
        new QLabel(QStringLiteral("F = couleur des points (bouton droit)"), format));
    formatLayout->addWidget(epaisseur);
    formatLayout->addWidget(style);
    formatLayout->addWidget(taille);
    formatLayout->addWidget(cbLignesCote_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(new QLabel(QStringLiteral("Il est possible de définir simultanément "
                                                 "jusqu'à 10 courbes \n"
                                                 "dans chacun des 2 types de courbes."),
                                  this));
    boutons->addStretch();
    boutons->addWidget(ok);
    boutons->addWidget(annuler);

    auto* milieu = new QVBoxLayout;
    milieu->addWidget(type);
    milieu->addWidget(grid_, 1);
    milieu->addWidget(lbNote_);
    milieu->addWidget(lissage_);
    milieu->addWidget(tangentes_);
    auto* colonnes = new QHBoxLayout;
    colonnes->addWidget(tabs_, 0, Qt::AlignTop);
    colonnes->addLayout(milieu, 1);
    colonnes->addWidget(format, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(colonnes);
    layout->addLayout(boutons);
    // The starting size of the dialog, in pixels.
    resize(760, 640);

    connect(ok, &QPushButton::clicked, this, &TfmPointParPoint::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    // The curve being left is stored under the old courante_ before the switch. An index of -1 (no
    // tab) or the tab already shown is ignored.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0 || index == courante_) return;
        StoreCurve();
        courante_ = index;
        ShowCurve();
    });
    // Only the button that turns on acts, and SelectType also returns when the kind is unchanged.
    connect(rbPentes_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && type_ != Pentes) SelectType(Pentes);
    });
    connect(rbLissage_, &QRadioButton::toggled, this, [this](bool on) {
        if (on && type_ != Lissage) SelectType(Lissage);
    });
}

// courante_ and type_ are not reset, so a reloaded dialog shows the same tab and kind as before.
void TfmPointParPoint::Charger(const document::CourbesPointParPoint& courbes) {
    copie_ = courbes;
    ShowCurve();
}

// The index is clamped to an existing tab. The tab bar's currentChanged handler then stores and
// shows, and it does nothing if that tab is already current.
void TfmPointParPoint::SelectCurve(int index) {
    tabs_->setCurrentIndex(std::clamp(index, 0, kNombreCourbesPointParPoint - 1));
}

// The shown curve is stored before type_ changes, because StoreCurve picks its target record by
// type_.
void TfmPointParPoint::SelectType(Type type) {
    if (type == type_) return;
    StoreCurve();
    type_ = type;
    ShowCurve();
}

// The radio buttons' signals are blocked while they are set, so this does not call SelectType
// back.
void TfmPointParPoint::ShowTypeControls() {
    const bool pentes = type_ == Pentes;
    const QSignalBlocker b1(rbPentes_), b2(rbLissage_);
    rbPentes_->setChecked(pentes);
    rbLissage_->setChecked(!pentes);
    lbNote_->setText(pentes ? kNotePentes : kNoteLissage);
    lissage_->setVisible(!pentes);
    tangentes_->setVisible(pentes);
}

void TfmPointParPoint::ShowCurve() {
    ShowTypeControls();
    const auto k = static_cast<std::size_t>(courante_);
    const bool pentes = type_ == Pentes;
    // Column 0 holds the row numbers and row 0 the headers, so point i of a curve sits in row i +
    // 1. The table has 4 columns for slopes (x, y, y') and 3 for smoothed curves.
    platform::CellTable table(pentes ? 4 : 3, kPointsParCourbe + 1);
    table.SetCell(1, 0, "x");
    table.SetCell(2, 0, "y");
    if (pentes) table.SetCell(3, 0, "y'");
    table.NumberRows();
    for (int c = 1; c < table.ColumnCount(); ++c)
        table.SetAlignment(c, platform::CellAlignment::Right);
    if (pentes) {
        const document::CourbeAvecPentes& c = copie_.AvecPentes[k];
        for (int i = 0; i < kPointsParCourbe; ++i) {
            const document::PointAvecPente& p = c.Points[static_cast<std::size_t>(i)];
            table.SetCell(1, i + 1, DepuisWindows1252(p.X).toStdString());
            table.SetCell(2, i + 1, DepuisWindows1252(p.Y).toStdString());
            table.SetCell(3, i + 1, DepuisWindows1252(p.Pente).toStdString());
        }
        // Epaisseur holds the thickness in the units digit and the tangent type in the tens digit.
        // For example, 21 gives thickness index 1 (Moyenne) and tangent index 2 (Droite), and a
        // value outside 0..22 reads as 0.
        const int epaisseurEtTangentes = Choice(c.Epaisseur, 22, 0);
        // The first colour is the curve and the second the points. An unreadable curve colour
        // gives black, and an unreadable point colour gives kCouleurPointsDefaut.
        cgCouleurs_->SetColours(Colour(c.Couleur, platform::colours::Black),
                                Colour(c.CouleurPoints, kCouleurPointsDefaut));
        Check(rbEpaisseur_, epaisseurEtTangentes % 10);
        Check(rbTangentes_, epaisseurEtTangentes / 10);
        cbStylePoints_->setCurrentIndex(Choice(c.StylePoints, MarqueLosange, kStylePointsDefaut));
        Check(rbTaillePoints_, Choice(c.TaillePoints, 2, 0));
        // Only the exact text "1" checks the box; any other text leaves it unchecked.
        cbLignesCote_->setChecked(c.LignesCote == "1");
    } else {
        const document::CourbeLissee& c = copie_.Lissees[k];
        for (int i = 0; i < kPointsParCourbe; ++i) {
            const document::PointLisse& p = c.Points[static_cast<std::size_t>(i)];
            table.SetCell(1, i + 1, DepuisWindows1252(p.X).toStdString());
            table.SetCell(2, i + 1, DepuisWindows1252(p.Y).toStdString());
        }
        cgCouleurs_->SetColours(Colour(c.Couleur, platform::colours::Black),
                                Colour(c.CouleurPoints, kCouleurPointsDefaut));
        // A smoothed curve has no tangents, so its Epaisseur is the plain thickness index 0..2.
        Check(rbEpaisseur_, Choice(c.Epaisseur, 2, 0));
        cbStylePoints_->setCurrentIndex(Choice(c.StylePoints, MarqueLosange, kStylePointsDefaut));
        Check(rbTaillePoints_, Choice(c.TaillePoints, 2, 0));
        cbLignesCote_->setChecked(c.LignesCote == "1");
        // A smoothing value outside 0..kLissageMax, or one that does not read as an integer, shows
        // as kLissageDefaut.
        udLissage_->setValue(Choice(c.Lissage, kLissageMax, kLissageDefaut));
    }
    // The whole table goes into the grid model at once. After that, the x, y and y' columns, or
    // the x and y columns, are marked numeric and made 10 characters wide.
    grid_->Model().SetTable(std::move(table));
    for (int c = 1; c <= (pentes ? 3 : 2); ++c) {
        grid_->SetNumericColumn(c, true);
        grid_->SetColumnWidthChars(c, 10);
    }
}

// Reads the grid back into the record chosen by courante_ and type_. Cells are trimmed and
// converted to Windows-1252, so a cell holding only spaces is stored empty.
void TfmPointParPoint::StoreCurve() {
    const auto k = static_cast<std::size_t>(courante_);
    const platform::CellTable& table = grid_->Table();
    const auto cell = [&table](int column, int row) {
        return VersWindows1252(QString::fromStdString(table.Cell(column, row)).trimmed());
    };
    if (type_ == Pentes) {
        document::CourbeAvecPentes& c = copie_.AvecPentes[k];
        for (int i = 0; i < kPointsParCourbe; ++i) {
            document::PointAvecPente& p = c.Points[static_cast<std::size_t>(i)];
            // Every point of the record is overwritten, including the blank rows.
            p = {cell(1, i + 1), cell(2, i + 1), cell(3, i + 1)};
        }
        c.Couleur = Text(static_cast<int>(cgCouleurs_->First()));
        c.CouleurPoints = Text(static_cast<int>(cgCouleurs_->Second()));
        c.StylePoints = Text(cbStylePoints_->currentIndex());
        // The packing reverses the split in ShowCurve: Moyenne with Droite gives 1 + 10 × 2 = 21.
        c.Epaisseur = Text(Checked(rbEpaisseur_) + 10 * Checked(rbTangentes_));
        c.TaillePoints = Text(Checked(rbTaillePoints_));
        c.LignesCote = cbLignesCote_->isChecked() ? "1" : "0";
        // The points are sorted after the grid is read, so the new order appears only when
        // ShowCurve runs again.
        SortPointsByX(c);
    } else {
        document::CourbeLissee& c = copie_.Lissees[k];
        for (int i = 0; i < kPointsParCourbe; ++i) {
            document::PointLisse& p = c.Points[static_cast<std::size_t>(i)];
            p = {cell(1, i + 1), cell(2, i + 1)};
        }
        c.Couleur = Text(static_cast<int>(cgCouleurs_->First()));
        c.CouleurPoints = Text(static_cast<int>(cgCouleurs_->Second()));
        c.StylePoints = Text(cbStylePoints_->currentIndex());
        c.Epaisseur = Text(Checked(rbEpaisseur_));
        c.TaillePoints = Text(Checked(rbTaillePoints_));
        c.LignesCote = cbLignesCote_->isChecked() ? "1" : "0";
        // The spin box range keeps this value within 0..kLissageMax.
        c.Lissage = Text(udLissage_->value());
    }
}

// The other curves were stored when their tab or kind was left, so only the shown one needs
// storing here.
void TfmPointParPoint::btOKClick() {
    StoreCurve();
    // The sorted points are shown if the dialog stays in view.
    ShowCurve();
    accept();
}

// The caller's curves change only on accept. After a rejection, copie_ still holds the edits until
// the next Charger replaces it.
bool TfmPointParPoint::Editer(document::CourbesPointParPoint& courbes) {
    Charger(courbes);
    if (exec() != QDialog::Accepted) return false;
    courbes = copie_;
    return true;
}

} // namespace plotane::curves
