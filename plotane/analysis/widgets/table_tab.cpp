/*
 * One page of the value table: a read-only grid of values computed either from a start and a step
 * (automatic) or row by row from values typed in column 0 (manual), plus the settings of the marks
 * drawn on the graph. Fill recomputes the whole grid in automatic mode, while FillRow recomputes
 * one typed row. Both go through Show, and FillRow also goes through Current; these two convert
 * between the grid's CellTable and a GrilleTexte, and Show repaints alignment and background
 * bands. The expressions and the fraction flag arrive through SetExpressions and SetFractions, and
 * Charger and Reglages move a ReglagesTable into and out of the controls.
 */
#include "plotane/analysis/widgets/table_tab.h"

#include "platform/grid/data_grid.h"
#include "plotane/analysis/formulas.h"
#include "plotane/analysis/widgets/choice_group.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_grid.h"
#include "plotane/frame/number_text.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace plotane::analysis {

namespace {

constexpr platform::Colour kBandeManuelle = 16777164;

// Puts t in place of %1 on the parametric tab and x on the functions tab.
QString Suffixed(const char* text, bool parametric) {
    return QString::fromUtf8(text).arg(parametric ? QStringLiteral("t") : QStringLiteral("x"));
}

} // namespace

TableTab::TableTab(bool parametric, QWidget* parent)
    : QWidget(parent), parametric_(parametric), grid_(new platform::DataGrid(this)),
      rgTypeVariable_(
          new ChoiceGroup(QStringLiteral(" Type de la variable "),
                          {{parametric ? "rbAutomatiqueT" : "rbAutomatique", "Automatique"},
                           {parametric ? "rbManuelT" : "rbManuel", "Manuel"}},
                          this, 2)),
      edDepart_(new QLineEdit(this)), edPas_(new QLineEdit(this)), udPrecision_(new QSpinBox(this)),
      upDownUp_(new QToolButton(this)), upDownDown_(new QToolButton(this)),
      marques_(NewMarkGroup(QString(), this)), cgCouleur_(new frame::ColourGrid(this)),
      udTaille_(new QSpinBox(this)) {
    const QString t = parametric ? QStringLiteral("T") : QString();
    grid_->setObjectName(parametric ? QStringLiteral("asgTable2") : QStringLiteral("asgTable1"));
    edDepart_->setObjectName(QStringLiteral("edDepart") + t);
    edPas_->setObjectName(QStringLiteral("edPas") + t);
    udPrecision_->setObjectName(QStringLiteral("udPrecision") + t);
    udPrecision_->setRange(0, kDecimalesTableMax);
    udTaille_->setObjectName(QStringLiteral("udTaille") + t);
    udTaille_->setRange(1, 3);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur") + t);
    upDownUp_->setArrowType(Qt::UpArrow);
    upDownDown_->setArrowType(Qt::DownArrow);
    upDownUp_->setObjectName(parametric ? QStringLiteral("UpDown2") : QStringLiteral("UpDown1"));
    // One heading row plus kLignesTable value rows; Show builds its tables with the same trailing
    // arguments so both shapes match.
    grid_->Model().SetTable(platform::CellTable(
        parametric ? kColonnesParametrees : kColonnesFonctions, kLignesTable + 1, 0, 1));
    grid_->View().verticalHeader()->hide();
    // Every column starts read-only; SetManual and Charger make column 0 editable in manual mode.
    for (int c = 0; c < grid_->Table().ColumnCount(); ++c) {
        grid_->Model().SetReadOnlyColumn(c, true);
        grid_->SetColumnWidthChars(c, 9);
    }
    grid_->SetNumericColumn(0, true);

    auto* progression = new QFormLayout;
    progression->addRow(Suffixed("Valeur de départ de %1 :", parametric), edDepart_);
    progression->addRow(Suffixed("Pas entre 2 valeurs de %1 :", parametric), edPas_);
    progression->addRow(QStringLiteral("Précision :"), udPrecision_);
    auto* arrows = new QVBoxLayout;
    arrows->addWidget(upDownUp_);
    arrows->addWidget(upDownDown_);
    arrows->addStretch();
    auto* marks = new QGroupBox(QStringLiteral(" Affichage des points sur le graphique "), this);
    auto* marksLayout = new QGridLayout(marks);
    marksLayout->addWidget(marques_, 0, 0, 2, 1);
    marksLayout->addWidget(cgCouleur_, 0, 1);
    auto* size = new QHBoxLayout;
    size->addWidget(new QLabel(QStringLiteral("Taille :"), this));
    size->addWidget(udTaille_);
    marksLayout->addLayout(size, 1, 1);
    auto* controls = new QHBoxLayout;
    controls->addWidget(rgTypeVariable_);
    controls->addLayout(progression);
    controls->addWidget(marks);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(grid_, 1);
    gridRow->addLayout(arrows);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(gridRow, 1);
    layout->addLayout(controls);

    connect(edDepart_, &QLineEdit::textEdited, this, &TableTab::Fill);
    connect(edPas_, &QLineEdit::textEdited, this, &TableTab::Fill);
    connect(udPrecision_, &QSpinBox::valueChanged, this, &TableTab::DecimalsChanged);
    connect(upDownUp_, &QToolButton::clicked, this, [this] { Move(1); });
    connect(upDownDown_, &QToolButton::clicked, this, [this] { Move(-1); });
    connect(rgTypeVariable_, &ChoiceGroup::valueChanged, this,
            [this](int value) { SetManual(value == 1); });
    // Only an edit in column 0 of a value row recomputes that row; edits to the heading row or
    // other columns do nothing.
    connect(grid_, &platform::DataGrid::cellEdited, this, [this](int column, int row) {
        if (column == 0 && row >= 1 && row <= kLignesTable) FillRow(row);
    });
}

void TableTab::SetExpressions(const ExpressionsFonctions& functions,
                              const CourbesParametreesTable& curves) {
    functions_ = functions;
    curves_ = curves;
}

void TableTab::SetFractions(bool fractions) {
    fractions_ = fractions;
    DecimalsChanged();
}

// Copies every cell, heading row included, into a GrilleTexte of the same size.
GrilleTexte TableTab::Current() const {
    const platform::CellTable& table = grid_->Table();
    GrilleTexte grid(table.ColumnCount(), table.RowCount());
    for (int r = 0; r < table.RowCount(); ++r)
        for (int c = 0; c < table.ColumnCount(); ++c) grid.SetCell(c, r, table.Cell(c, r));
    return grid;
}

// Builds a fresh table each time, so alignment and bands are set anew rather than kept from the
// grid shown before.
void TableTab::Show(const GrilleTexte& grid) {
    platform::CellTable table(grid.Columns(), grid.Rows(), 0, 1);
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Columns(); ++c) table.SetCell(c, r, grid.Cell(c, r));
    const bool manual = rgTypeVariable_->Value() == 1;
    // Row 0, the heading, gets no alignment or band.
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Columns(); ++c) {
            table.SetAlignment(c, platform::CellAlignment::Right);
            std::optional<platform::Colour> band;
            // In manual mode the typed column is banded on alternate rows: odd rows on the
            // functions tab, even rows on the parametric one; for example, row 3 is banded on the
            // functions tab and row 4 on the parametric tab.
            if (c == 0 && manual) {
                const bool odd = r % 2 == 1;
                if (odd != parametric_) band = kBandeManuelle;
            } else if (parametric_ && c > 0) {
                // Value columns go in pairs (1-2, 3-4, ...) and (c - 1) / 2 is the pair number;
                // for example, column 4 is in pair 1, an odd pair. Odd rows band only the even
                // pairs, while even rows band every pair, in one of two colours chosen by pair
                // parity.
                const bool firstOfPairs = ((c - 1) / 2) % 2 == 0;
                if (r % 2 == 1 && firstOfPairs) band = 13434828;
                if (r % 2 == 0) band = firstOfPairs ? 11206570 : 15658734;
            }
            // Cells without a band get an empty value here as well, so every cell's background is
            // set on each Show.
            table.SetBackground(c, r, band);
        }
    }
    grid_->Model().SetTable(std::move(table));
}

void TableTab::Fill() {
    // Manual mode keeps its typed rows, so the full recompute is skipped.
    if (rgTypeVariable_->Value() == 1) return;
    const ReglagesTable r = Reglages();
    const auto grid = parametric_ ? FillParametricTable(curves_, r.progression)
                                  : FillFunctionTable(functions_, r.progression, fractions_);
    // When the table cannot be computed, the grid keeps its previous contents.
    if (grid) Show(*grid);
}

void TableTab::FillRow(int row) {
    // Starts from the grid as shown, so every other row, typed values included, is kept and only
    // this row is recomputed.
    GrilleTexte grid = Current();
    if (parametric_)
        FillParametricRow(grid, row, curves_, udPrecision_->value());
    else
        FillFunctionRow(grid, row, functions_, udPrecision_->value(), fractions_);
    Show(grid);
}

void TableTab::DecimalsChanged() {
    // Automatic mode recomputes everything; manual mode recomputes only rows whose column 0 holds
    // a value, each through its own FillRow.
    if (rgTypeVariable_->Value() == 0) {
        Fill();
        return;
    }
    for (int row = 1; row <= kLignesTable; ++row)
        if (!grid_->Table().Empty(0, row)) FillRow(row);
}

void TableTab::Move(int steps) {
    const ReglagesTable r = Reglages();
    // Both start and step must read as finite constants, or the arrows do nothing. For example,
    // start 2, step 0.5 and Move(-1) give a new start of 1.5, written with the current precision,
    // and the table is refilled.
    const auto start = ReadFiniteConstant(r.progression.depart);
    const auto step = ReadFiniteConstant(r.progression.pas);
    if (!start || !step) return;
    edDepart_->setText(QString::fromStdString(
        frame::FormatFixed(*start + steps * *step, 10, udPrecision_->value())));
    Fill();
}

void TableTab::SetManual(bool manual) {
    // The group is set only when it disagrees, and with its signals blocked, so a call coming from
    // the group's own valueChanged does not recurse.
    if (rgTypeVariable_->Value() != (manual ? 1 : 0)) {
        const QSignalBlocker blocker(rgTypeVariable_);
        rgTypeVariable_->SetValue(manual ? 1 : 0);
    }
    for (QWidget* w : {static_cast<QWidget*>(edDepart_), static_cast<QWidget*>(edPas_)})
        w->setEnabled(!manual);
    upDownUp_->setVisible(!manual);
    upDownDown_->setVisible(!manual);
    grid_->Model().SetReadOnlyColumn(0, !manual);
    // Manual mode replaces the grid with an empty table and puts the cursor on the first cell,
    // ready for typing; going back to automatic recomputes from start and step.
    if (manual) {
        Show(parametric_ ? EmptyParametricTable() : EmptyFunctionTable());
        grid_->View().setCurrentIndex(grid_->View().model()->index(0, 0));
        grid_->View().setFocus();
    } else {
        Fill();
    }
}

int TableTab::FirstVisibleColumn() const {
    // One more than the index of the leftmost column in view, and never below 1, also when
    // columnAt finds no column and returns -1.
    return std::max(1, grid_->View().columnAt(0) + 1);
}

void TableTab::Charger(const ReglagesTable& r) {
    // Signals are blocked so setting precision and mode does not run DecimalsChanged or SetManual
    // mid-load; the mode-dependent controls are therefore set by hand below, as SetManual would
    // set them.
    const QSignalBlocker b1(udPrecision_), b2(rgTypeVariable_);
    edDepart_->setText(curves::DepuisWindows1252(r.progression.depart));
    edPas_->setText(curves::DepuisWindows1252(r.progression.pas));
    udPrecision_->setValue(r.progression.decimales);
    rgTypeVariable_->SetValue(r.manuel ? 1 : 0);
    edDepart_->setEnabled(!r.manuel);
    edPas_->setEnabled(!r.manuel);
    upDownUp_->setVisible(!r.manuel);
    upDownDown_->setVisible(!r.manuel);
    grid_->Model().SetReadOnlyColumn(0, !r.manuel);
    marques_->SetValue(r.marques.style);
    cgCouleur_->SetSelectedColour(r.marques.couleur);
    udTaille_->setValue(r.marques.taille);
    // The saved grid is shown first; in automatic mode Fill then replaces it with computed values,
    // so the saved grid stays only in manual mode or when the computation fails.
    Show(r.grille);
    if (!r.manuel) Fill();
}

ReglagesTable TableTab::Reglages() const {
    ReglagesTable r;
    r.progression = {curves::VersWindows1252(edDepart_->text()),
                     curves::VersWindows1252(edPas_->text()), udPrecision_->value()};
    r.manuel = rgTypeVariable_->Value() == 1;
    r.marques = {marques_->Value(), cgCouleur_->SelectedColour(), udTaille_->value()};
    // The grid as displayed, typed column included, is saved with the settings so manual values
    // survive a reload.
    r.grille = Current();
    return r;
}

} // namespace plotane::analysis
