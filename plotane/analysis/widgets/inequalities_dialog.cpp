/*
 * Edits several systems of inequalities through one grid that shows the system of the selected
 * tab. store_ holds every system: cellules keeps kChampsInequation columns per system and one row
 * per inequality, and couleurs keeps one colour per system and row. In the grid, column 0 holds
 * row labels, columns 1 to 3 the coefficients, and the read-only sign, colour and style columns
 * are written only through the controls below. The controls follow the current row through
 * ShowRowControls and write back through SetSign, SetColour, SetHatching and SetDistance.
 * ChangeSystem saves the shown tab into store_ before loading the next one. The grid shows ≤ and ≥
 * while store_ keeps the stored byte form.
 */
#include "plotane/analysis/widgets/inequalities_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "platform/grid/data_grid.h"
#include "plotane/analysis/widgets/choice_group.h"
#include "plotane/analysis/widgets/colour_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace plotane::analysis {

namespace {

// Sign cells hold the bytes of the Symbol font's ≤ and ≥, as drawings store them.
const std::array<const char*, 4> kSignesStockes{"<", ">", "\xA3", "\xB3"};
// Same order as kSignesStockes, so index k converts one form to the other; the sign combo is
// filled in this order too, so its index is the sign index.
const std::array<const char*, 4> kSignesAffiches{"<", ">", "≤", "≥"};

constexpr int kColonneSigne = 4;
constexpr int kColonneCouleur = 5;
constexpr int kColonneStyle = 6;
constexpr int kColonneDistance = 7;

// Gives the index into both sign arrays; text that ReadSigne cannot read falls back to 0, which is
// "<".
int SignIndex(const std::string& stored) {
    const auto sign = ReadSigne(stored);
    return sign ? static_cast<int>(*sign) : 0;
}

// A hatched swatch of one code, as it is drawn.
QIcon HatchIcon(int code) {
    QPixmap pixmap(48, 16);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    const auto family = [&](int f) {
        for (const SegmentPx& s : HatchFamily(f, 0, 0, 48, 16, 4, 4))
            painter.drawLine(QPointF(s.x0, s.y0), QPointF(s.x1, s.y1));
    };
    // Crossed hatching combines families 2 and 3, diagonal hatching combines 0 and 1, and vertical
    // hatching reuses family 2; any other code draws the family with its own number.
    switch (code) {
    case HachuresCroisees:
        family(2);
        family(3);
        break;
    case HachuresDiagonales:
        family(0);
        family(1);
        break;
    case HachuresVerticales:
        family(2);
        break;
    default:
        family(code);
        break;
    }
    // The outline runs to 47×15 so that its one-pixel border stays inside the 48×16 pixmap.
    painter.drawRect(0, 0, 47, 15);
    return QIcon(pixmap);
}

} // namespace

TfmInequations::TfmInequations(QWidget* parent)
    : QDialog(parent), tabs_(new QTabBar(this)), asgInequations_(new platform::DataGrid(this)),
      cbInegalite_(new QComboBox(this)),
      couleur_(new ColourPanel(QStringLiteral("Cliquer pour changer la couleur"), this)),
      cbStyle_(new QComboBox(this)), udDistance_(new QSpinBox(this)),
      radioGroup1_(new ChoiceGroup(
          QStringLiteral(" Zone solution "),
          {{"rbZoneHachuree", "Zone hachurée"}, {"rbZoneNonHachuree", "Zone non hachurée"}}, this,
          2)) {
    setWindowTitle(QStringLiteral("Inéquations (à 2 inconnues)"));
    // Tabs are indexed from 0 and labelled from 1; the tab index becomes system_ in ChangeSystem.
    for (int s = 1; s <= kSystemes; ++s) tabs_->addTab(QStringLiteral("Système %1").arg(s));
    asgInequations_->setObjectName(QStringLiteral("asgInequations"));
    // SetCell takes column then row; row 0 holds the headers and column 0 the labels, so
    // inequality n sits on table row n.
    platform::CellTable table(8, kInequationsParSysteme + 1);
    const char* headers[] = {
        "", "a", "b", "c", "inégalité", "couleur", "style", "Distance entre les hachures (en mm)"};
    for (int c = 0; c < 8; ++c) table.SetCell(c, 0, headers[c]);
    for (int r = 1; r <= kInequationsParSysteme; ++r)
        table.SetCell(0, r, "inéquation n° " + std::to_string(r));
    asgInequations_->Model().SetTable(std::move(table));
    // These columns change only through the combos and the colour panel, which keeps their
    // contents to the forms that ShowRowControls and SaveTab read.
    for (const int c : {kColonneSigne, kColonneCouleur, kColonneStyle})
        asgInequations_->Model().SetReadOnlyColumn(c, true);
    for (const int c : {1, 2, 3, kColonneDistance}) asgInequations_->SetNumericColumn(c, true);
    // The short columns make room for the last one's header, "Distance entre les hachures (en mm)".
    for (int c = 1; c < kColonneDistance; ++c) asgInequations_->SetColumnWidthChars(c, 9);
    asgInequations_->FitColumnToContents(kColonneDistance);
    cbInegalite_->setObjectName(QStringLiteral("cbInegalite"));
    for (const char* sign : kSignesAffiches) cbInegalite_->addItem(QString::fromUtf8(sign));
    cbStyle_->setObjectName(QStringLiteral("cbStyle"));
    // One item for each code from 0 to HachuresVerticales, so the combo index equals the hatch
    // code that SetHatching writes.
    for (int code = 0; code <= HachuresVerticales; ++code)
        cbStyle_->addItem(HatchIcon(code), QString::number(code));
    udDistance_->setObjectName(QStringLiteral("udDistance"));
    udDistance_->setRange(kDistanceHachuresMin, kDistanceHachuresMax);
    radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Inégalité :"), this));
    controls->addWidget(cbInegalite_);
    controls->addWidget(new QLabel(QStringLiteral("Couleur :"), this));
    controls->addWidget(couleur_);
    controls->addWidget(new QLabel(QStringLiteral("Style :"), this));
    controls->addWidget(cbStyle_);
    controls->addWidget(new QLabel(QStringLiteral("Distance (mm) :"), this));
    controls->addWidget(udDistance_);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("&Annuler"), this);
    connect(ok, &QPushButton::clicked, this, [this] {
        SaveTab();
        accept();
    });
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(radioGroup1_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(asgInequations_, 1);
    layout->addLayout(controls);
    layout->addLayout(buttons);
    // Every column and every system's tab in view.
    resize(
        std::max(960, asgInequations_->WidthOfAllColumns() + 2 * layout->contentsMargins().left()),
        440);

    // Connected only once the tabs, grid and controls are filled, so signals raised while filling
    // them reach none of these handlers.
    connect(tabs_, &QTabBar::currentChanged, this, &TfmInequations::ChangeSystem);
    connect(asgInequations_, &platform::DataGrid::currentCellChanged, this,
            [this](int, int row) { ShowRowControls(row); });
    // activated fires only on a user choice, so setCurrentIndex in ShowRowControls never writes
    // back into the grid.
    connect(cbInegalite_, &QComboBox::activated, this,
            [this](int index) { SetSign(CurrentRow(), index); });
    connect(couleur_, &ColourPanel::colourChanged, this,
            [this](platform::Colour colour) { SetColour(CurrentRow(), colour); });
    connect(cbStyle_, &QComboBox::activated, this,
            [this](int index) { SetHatching(CurrentRow(), index); });
    // valueChanged also fires on setValue, which is why ShowRowControls blocks the spin box while
    // it syncs.
    connect(udDistance_, &QSpinBox::valueChanged, this,
            [this](int value) { SetDistance(CurrentRow(), value); });
    connect(radioGroup1_, &ChoiceGroup::valueChanged, this, [this](int value) {
        // Button 1 is "Zone non hachurée" and any other value means hatched; this goes straight
        // into store_, not through SaveTab.
        store_.zone = value == 1 ? ZoneSolution::NonHachuree : ZoneSolution::Hachuree;
    });
}

int TfmInequations::CurrentRow() const {
    // View row 0 is table row 1. With no current index, row() is -1, which becomes 0 and is
    // clamped to 1.
    const int row = asgInequations_->View().currentIndex().row() + 1;
    return std::clamp(row, 1, kInequationsParSysteme);
}

void TfmInequations::ShowRowControls(int row) {
    if (row < 1 || row > kInequationsParSysteme) return;
    const platform::CellTable& t = asgInequations_->Table();
    const QSignalBlocker b1(cbInegalite_), b2(cbStyle_), b3(udDistance_);
    // The grid shows ≤ and ≥, but SignIndex reads the stored form, so those two are turned back
    // into stored bytes first; "<", ">" and empty text pass through, and empty text gives index 0.
    cbInegalite_->setCurrentIndex(SignIndex(t.Cell(kColonneSigne, row) == "≤" ? "\xA3"
                                            : t.Cell(kColonneSigne, row) == "≥"
                                                ? "\xB3"
                                                : t.Cell(kColonneSigne, row)));
    // The colour comes from colours_, because the colour column only carries a background.
    couleur_->SetColour(colours_[static_cast<std::size_t>(row - 1)]);
    // atoi gives 0 for empty or non-numeric text; the result is clamped to 0..4.
    cbStyle_->setCurrentIndex(std::clamp(std::atoi(t.Cell(kColonneStyle, row).c_str()), 0, 4));
    const int distance = std::atoi(t.Cell(kColonneDistance, row).c_str());
    // An empty, zero or negative distance shows the default spacing instead.
    udDistance_->setValue(distance > 0 ? distance : kDistanceHachuresDefaut);
}

void TfmInequations::SetSign(int row, int index) {
    // Writes the displayed form, with the index clamped to 0..3; SaveTab converts it to the stored
    // form.
    asgInequations_->Model().SetCell(
        kColonneSigne, row, kSignesAffiches[static_cast<std::size_t>(std::clamp(index, 0, 3))]);
}

void TfmInequations::SetColour(int row, platform::Colour colour) {
    // Rows are 1-based and colours_ is 0-based, so row must lie in 1..kInequationsParSysteme, as
    // CurrentRow ensures.
    colours_[static_cast<std::size_t>(row - 1)] = colour;
    asgInequations_->Model().SetBackground(kColonneCouleur, row, colour);
}

void TfmInequations::SetHatching(int row, int code) {
    asgInequations_->Model().SetCell(kColonneStyle, row, std::to_string(code));
}

void TfmInequations::SetDistance(int row, int millimetres) {
    asgInequations_->Model().SetCell(kColonneDistance, row, std::to_string(millimetres));
}

// Copies grid columns 1..kChampsInequation of this tab into the store block that starts at column
// kChampsInequation*system_. For example, with system_ 2, grid column 4 (the sign) lands in store
// column 2*kChampsInequation+3, at store row i for grid row i+1.
void TfmInequations::SaveTab() {
    const platform::CellTable& t = asgInequations_->Table();
    for (int i = 0; i < kInequationsParSysteme; ++i) {
        for (int f = 0; f < kChampsInequation; ++f) {
            std::string text = t.Cell(f + 1, i + 1);
            if (f + 1 == kColonneSigne) {
                // Text that matches neither displayed sign is stored as it is.
                for (std::size_t k = 0; k < kSignesAffiches.size(); ++k)
                    if (text == kSignesAffiches[k]) text = kSignesStockes[k];
            }
            store_.cellules.SetCell(kChampsInequation * system_ + f, i, text);
        }
        store_.couleurs[static_cast<std::size_t>(system_)][static_cast<std::size_t>(i)] =
            colours_[static_cast<std::size_t>(i)];
    }
}

void TfmInequations::LoadTab() {
    for (int i = 0; i < kInequationsParSysteme; ++i) {
        for (int f = 0; f < kChampsInequation; ++f) {
            std::string text = store_.cellules.Cell(kChampsInequation * system_ + f, i);
            // An empty sign stays empty rather than becoming "<"; unreadable sign text is shown as
            // "<".
            if (f + 1 == kColonneSigne && !text.empty())
                text = kSignesAffiches[static_cast<std::size_t>(SignIndex(text))];
            asgInequations_->Model().SetCell(f + 1, i + 1, text);
        }
        const platform::Colour colour =
            store_.couleurs[static_cast<std::size_t>(system_)][static_cast<std::size_t>(i)];
        colours_[static_cast<std::size_t>(i)] = colour;
        asgInequations_->Model().SetBackground(kColonneCouleur, i + 1, colour);
    }
    // Syncs the controls with the current row, whose values now come from the newly loaded system.
    ShowRowControls(CurrentRow());
}

void TfmInequations::ChangeSystem(int system) {
    // Saving has to come first, while system_ still names the tab being left; otherwise its edits
    // would be lost or written into the new system's block.
    SaveTab();
    // Clamped, so an index outside the tab range, such as -1, still names a valid system.
    system_ = std::clamp(system, 0, kSystemes - 1);
    LoadTab();
}

void TfmInequations::Charger(const ReglagesInequations& reglages) {
    // The whole store is replaced, but system_ and the selected tab are kept, so the grid shows
    // the same system number from the new settings.
    store_ = reglages;
    radioGroup1_->SetValue(reglages.zone == ZoneSolution::NonHachuree ? 1 : 0);
    LoadTab();
}

void TfmInequations::Editer(ReglagesInequations& reglages) {
    Charger(reglages);
    // The result of exec is ignored; grid edits reach store_ only through SaveTab, on OK or on a
    // tab change.
    exec();
    reglages = store_;
}

} // namespace plotane::analysis
