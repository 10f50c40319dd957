/*
 * Provides the shared pieces of the figure dialogs: a radio group that reports its checked index,
 * a names field that drops spaces, a nine-position picker for point names, thickness and style
 * combos, Windows-1252 conversions for field texts, and a format group for thickness, style and
 * colours. FigureDialog is the base of every figure dialog. It stacks controls in one column,
 * creates its form when first asked for, and ends with an OK/Annuler row. Dialogs add rows through
 * Form and the Add helpers, call FinishLayout last, and use ShowRows to hide the rows of the
 * definitions not chosen.
 */
#include "plotane/figures/widgets/figure_widgets.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/figures/figure_text.h"
#include "plotane/frame/colour_grid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace plotane::figures {

namespace {

// Indexed like kFleches and kPlaces: position i has label kPositions[i], arrow kFleches[i] and
// grid cell kPlaces[i]; position 8 means the name is not shown.
constexpr std::array<const char*, 9> kPositions = {
    "à droite",        "en haut à droite", "en haut",         "en haut à gauche",      "à gauche",
    "en bas à gauche", "en bas",           "en bas à droite", "pas d'affichage du nom"};
constexpr std::array<const char*, 9> kFleches = {"→", "↗", "↑", "↖", "←", "↙", "↓", "↘", "∅"};
// Where each position's button sits in a 3 × 3 grid (row, column).
constexpr std::array<std::pair<int, int>, 9> kPlaces = {
    {{1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 1}}};

} // namespace

RadioGroup::RadioGroup(const QString& title, const std::vector<QString>& items, QWidget* parent,
                       int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    // This is the ceiling of items over columns, and buttons fill one column before the next. For
    // example, 7 items in 2 columns gives (7 + 1) / 2 = 4 rows: items 0 to 3 go in column 0 and
    // items 4 to 6 in column 1. columns must not be 0.
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* button = new QRadioButton(items[static_cast<std::size_t>(i)], this);
        // Each button's id is its item index, so checkedId() is directly the index Index()
        // returns.
        group_->addButton(button, i);
        layout->addWidget(button, i % perColumn, i / perColumn);
    }
    // setChecked does not emit idClicked, so the first item starts checked without indexChanged
    // firing.
    if (!items.empty()) group_->button(0)->setChecked(true);
    // idClicked fires only for user clicks, which is why SetIndex emits indexChanged itself.
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::indexChanged);
}

int RadioGroup::Index() const {
    // checkedId() is -1 when no button is checked, as in an empty group; that case reads as 0.
    return std::max(0, group_->checkedId());
}

void RadioGroup::SetIndex(int index) {
    if (QAbstractButton* button = group_->button(index)) button->setChecked(true);
    // The signal is emitted even when the index is unchanged or out of range. An out-of-range
    // index keeps the current button and emits the current index, so listeners always re-sync
    // their rows after a load.
    emit indexChanged(Index());
}

void RadioGroup::SetItemText(int index, const QString& text) {
    if (QAbstractButton* button = group_->button(index)) button->setText(text);
}

NamesEdit::NamesEdit(QWidget* parent) : QLineEdit(parent) {}

// Only plain spaces are removed when the field loses focus, and setText is called only if
// something was removed, so an untouched field is not reset.
void NamesEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    QString text = this->text();
    text.remove(QLatin1Char(' '));
    if (text != this->text()) setText(text);
}

NamePositionPicker::NamePositionPicker(QWidget* parent)
    : QWidget(parent), panel_(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        auto* button = new QPushButton(QString::fromUtf8(kFleches[i]), this);
        button->setObjectName(QStringLiteral("btPosition%1").arg(i));
        button->setFixedWidth(28);
        // Without auto-default, a focused arrow button does not take over Enter from the dialog's
        // OK button.
        button->setAutoDefault(false);
        grid->addWidget(button, kPlaces[i].first, kPlaces[i].second);
        // i is captured by value, so each button sets its own position.
        connect(button, &QPushButton::clicked, this,
                [this, i] { SetPosition(static_cast<int>(i)); });
    }
    layout->addLayout(grid);
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(panel_);
    // Position 1 matches position_'s initial value; this call fills the panel text to match it.
    SetPosition(1);
}

void NamePositionPicker::SetPosition(int position) {
    // Out-of-range positions are clamped to the ends: 12 becomes 8 (no name) and -1 becomes 0.
    position_ = std::clamp(position, 0, static_cast<int>(kPositions.size()) - 1);
    panel_->setText(QString::fromUtf8(kPositions[static_cast<std::size_t>(position_)]));
}

QComboBox* MakeEpaisseurCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cbEpaisseur"));
    combo->addItems(
        {QStringLiteral("1 point"), QStringLiteral("2 points"), QStringLiteral("3 points")});
    return combo;
}

QComboBox* MakeStyleCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("cbStyle"));
    combo->addItems({QStringLiteral("Continu"), QStringLiteral("Tirets"),
                     QStringLiteral("Pointillés"), QStringLiteral("Ronds"),
                     QStringLiteral("Points")});
    return combo;
}

std::string Cp1252Text(const QLineEdit* edit) {
    return curves::VersWindows1252(edit->text());
}

// Unlike Cp1252Text, this passes '?' as the substitute for characters outside Windows-1252 and
// then strips spaces from the bytes.
std::string NamesText(const QLineEdit* edit) {
    return WithoutSpaces(curves::VersWindows1252(edit->text(), '?'));
}

void SetCp1252Text(QLineEdit* edit, const std::string& bytes) {
    edit->setText(curves::DepuisWindows1252(bytes));
}

FigureDialog::FigureDialog(const QString& title, QWidget* parent)
    : QDialog(parent), column_(new QVBoxLayout(this)) {
    setWindowTitle(title);
}

// The form is added to the column on the first call, so widgets added to Column() before that call
// appear above it and later ones below it.
QFormLayout* FigureDialog::Form() {
    if (form_ == nullptr) {
        form_ = new QFormLayout;
        column_->addLayout(form_);
    }
    return form_;
}

QLineEdit* FigureDialog::AddExpression(const char* name, const QString& label) {
    auto* edit = new curves::DecimalLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    Form()->addRow(label, edit);
    edits_.push_back(edit);
    return edit;
}

// Like AddExpression, the field is recorded in edits_ so that ClearEdits empties it.
NamesEdit* FigureDialog::AddNames(const char* name, const QString& label) {
    auto* edit = new NamesEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    Form()->addRow(label, edit);
    edits_.push_back(edit);
    return edit;
}

void FigureDialog::AddNote(const QString& text) {
    auto* note = new QLabel(text, this);
    note->setWordWrap(true);
    column_->addWidget(note);
}

void FigureDialog::ClearEdits() {
    for (QLineEdit* edit : edits_) edit->clear();
}

// OK is the default button, so Enter accepts through btOKClick; Annuler rejects directly.
void FigureDialog::FinishLayout() {
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    connect(ok, &QPushButton::clicked, this, &FigureDialog::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(annuler);
    column_->addLayout(row);
}

// Each field in all stays visible only if it is also in shown. Every field passed must be a row of
// the form, since setRowVisible acts only on form rows.
void FigureDialog::ShowRows(std::initializer_list<QWidget*> all,
                            std::initializer_list<QWidget*> shown) {
    for (QWidget* field : all) {
        const bool visible = std::find(shown.begin(), shown.end(), field) != shown.end();
        Form()->setRowVisible(field, visible);
    }
}

FormatGroup::FormatGroup(QWidget* parent, Parts parts)
    : QGroupBox(QStringLiteral(" Format "), parent), cbEpaisseur_(MakeEpaisseurCombo(this)),
      cgCouleur_(new frame::ColourGrid(this)) {
    auto* layout = new QHBoxLayout(this);
    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("Épaisseur :"), cbEpaisseur_);
    if (parts.style) {
        cbStyle_ = MakeStyleCombo(this);
        lists->addRow(QStringLiteral("Style :"), cbStyle_);
    }
    layout->addLayout(lists);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    // With an interior grid, the border grid is captioned "Couleur du bord" to tell the two apart.
    layout->addWidget(
        ColourBox(parts.interieur ? QStringLiteral("Couleur du bord") : QStringLiteral("Couleur"),
                  cgCouleur_, this));
    if (parts.interieur) {
        cgInterieur_ = new frame::ColourGrid(this);
        cgInterieur_->setObjectName(QStringLiteral("cgInterieur"));
        // The interior starts white, which means no filling.
        cgInterieur_->SetSelectedColour(platform::colours::White);
        layout->addWidget(ColourBox(QStringLiteral("Couleur intérieure"), cgInterieur_, this));
    }
}

int FormatGroup::Epaisseur() const {
    // currentIndex() is -1 for an empty combo; that reads as code 0.
    return std::max(0, cbEpaisseur_->currentIndex());
}

int FormatGroup::Style() const {
    // Without a style combo the style code is always 0.
    return cbStyle_ != nullptr ? std::max(0, cbStyle_->currentIndex()) : 0;
}

platform::Colour FormatGroup::Couleur() const {
    return cgCouleur_->SelectedColour();
}

platform::Colour FormatGroup::Interieur() const {
    // Without an interior grid the interior is white.
    return cgInterieur_ != nullptr ? cgInterieur_->SelectedColour() : platform::colours::White;
}

int FormatGroup::IndiceCouleur() const {
    return IndexOfColour(Couleur());
}

int FormatGroup::IndiceInterieur() const {
    const platform::Colour colour = Interieur();
    // White always gives 15 here, without the grid lookup that IndexOfColour does.
    return colour == platform::colours::White ? 15 : IndexOfColour(colour);
}

void FormatGroup::Show(int epaisseur, int style, platform::Colour couleur,
                       platform::Colour interieur) {
    // Out-of-range codes are clamped to the combo entries: thickness 7 shows as 2 and style -1 as
    // 0.
    cbEpaisseur_->setCurrentIndex(std::clamp(epaisseur, 0, 2));
    if (cbStyle_ != nullptr) cbStyle_->setCurrentIndex(std::clamp(style, 0, 4));
    cgCouleur_->SetSelectedColour(couleur);
    if (cgInterieur_ != nullptr) cgInterieur_->SetSelectedColour(interieur);
}

int IndexOfColour(platform::Colour colour) {
    const auto& grid = platform::kStandardColours;
    const auto found = std::find(grid.begin(), grid.end(), colour);
    // A colour not in the grid gives 0, the same index as the grid's first colour.
    return found == grid.end() ? 0 : static_cast<int>(found - grid.begin());
}

QGroupBox* ColourBox(const QString& title, frame::ColourGrid* grid, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(grid);
    return box;
}

} // namespace plotane::figures
