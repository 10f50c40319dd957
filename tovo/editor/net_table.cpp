/*
 * Shows a working copy of a network as an n-by-n grid, with point marks or names on the diagonal
 * and arc weights or names in the other cells, and carries edits back to a real network. Fill
 * copies the network and Show rebuilds the grid from that copy. The header and edit-mode radio
 * groups choose the row and column labels and what the cells hold; switching them first collects
 * the cells, so edits made under the old mode are kept. Collect parses the cells into the copy and
 * stops at the first bad one; WriteBack then copies changed marks, names and weights of existing
 * arcs into the caller's network. The filling_ flag keeps text set by code from running the mirror
 * step for undirected nets.
 */
#include "tovo/editor/net_table.h"

#include "tovo/network/text_format.h"
#include "tovo/simulation/freeman_marks.h"
#include "tovo/widgets/qt_text.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace tovo::editor {
namespace {

// Builds a titled box of two radio buttons registered in `group` with ids 0 and 1, with the first
// one checked, so checkedId() starts at 0.
QGroupBox* Radios(const QString& title, const QString& a, const QString& b, QButtonGroup* group,
                  QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QHBoxLayout(box);
    auto* first = new QRadioButton(a, box);
    auto* second = new QRadioButton(b, box);
    group->addButton(first, 0);
    group->addButton(second, 1);
    first->setChecked(true);
    layout->addWidget(first);
    layout->addWidget(second);
    return box;
}

} // namespace

// Accepts only ASCII digits and dots; rejects empty text, a leading dot and a second dot. For
// example "3.5" and "12." pass, while ".5", "1.2.3" and "-1" fail, so no sign is ever accepted.
bool IsTableNumber(std::string_view text) {
    if (text.empty() || text.front() == '.') return false;
    int points = 0;
    for (const char c : text) {
        if (c == '.')
            ++points;
        else if (c < '0' || c > '9')
            return false;
    }
    return points <= 1;
}

NetTable::NetTable(widgets::UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    // The ids come from Radios: header id 1 labels rows and columns by point name, and editMode id
    // 1 edits names instead of marks and weights.
    header = new QButtonGroup(this);
    editMode = new QButtonGroup(this);
    selection_ = new QLabel(this);
    grid = new QTableWidget(this);
    grid->setObjectName(QStringLiteral("NetGrid"));
    auto* top = new QHBoxLayout;
    top->addWidget(Radios(QStringLiteral("Header"), QStringLiteral("Number"),
                          QStringLiteral("Name"), header, this));
    top->addWidget(Radios(QStringLiteral("Edit"), QStringLiteral("Weight"), QStringLiteral("Name"),
                          editMode, this));
    top->addWidget(selection_);
    top->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid);
    // The cells are collected under the mode still held in working_. If a cell fails to parse, the
    // grid is not rebuilt and the bad cell stays selected.
    connect(header, &QButtonGroup::idClicked, this, [this] {
        if (Collect()) Show();
    });
    connect(editMode, &QButtonGroup::idClicked, this, [this] {
        if (Collect()) Show();
    });
    connect(grid, &QTableWidget::cellChanged, this, &NetTable::OnCellChanged);
    // Row and column arrive as -1 when no cell is current. Otherwise the label shows one-based
    // numbers: a cell on the diagonal is a point, any other cell is the edge from row to column.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row < 0 || column < 0) return;
        selection_->setText(row == column
                                ? QStringLiteral(" Point  %1").arg(row + 1)
                                : QStringLiteral(" Edge (%1,%2)").arg(row + 1).arg(column + 1));
    });
}

void NetTable::Fill(const network::NetRecord& net) {
    // Edits change only this copy until WriteBack is called.
    working_ = net;
    Show();
}

void NetTable::Show() {
    // setItem and setText emit cellChanged; filling_ makes OnCellChanged ignore those signals
    // while the grid is rebuilt.
    filling_ = true;
    const int n = working_.PointCount();
    const bool names = header->checkedId() == 1;
    const bool editNames = editMode->checkedId() == 1;
    grid->clear();
    grid->setRowCount(n);
    grid->setColumnCount(n);
    QStringList labels;
    for (int k = 1; k <= n; ++k)
        labels << (names ? widgets::FromStored(working_.Point(k).name) : QString::number(k));
    grid->setHorizontalHeaderLabels(labels);
    grid->setVerticalHeaderLabels(labels);
    // Each row is the font height plus 4 pixels.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 4);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            auto* item = new QTableWidgetItem;
            QString text;
            bool editable = true;
            if (i == j) {
                text = editNames ? widgets::FromStored(working_.Point(i).name)
                                 : widgets::FromUtf8(network::FormatReal(working_.Point(i).mark));
            } else if (const auto* arc = working_.FindEdge(i, j);
                       arc && working_.EdgeExists(i, j)) {
                text = editNames ? widgets::FromStored(arc->name)
                                 : widgets::FromUtf8(network::FormatReal(arc->weight));
            } else {
                editable = false;
            }
            item->setText(text);
            // Collect skips cells by this same flag, so cells without an arc are never parsed.
            if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grid->setItem(i - 1, j - 1, item);
        }
    filling_ = false;
}

void NetTable::OnCellChanged(int row, int column) {
    // Only undirected nets mirror a cell, and never a diagonal one; changes made by Show or by the
    // mirror step itself are ignored.
    if (filling_ || !working_.IsUndirNet() || row == column) return;
    // An undirected edge is one edge: its mirror cell follows.
    filling_ = true;
    if (auto* mirror = grid->item(column, row)) mirror->setText(grid->item(row, column)->text());
    filling_ = false;
}

bool NetTable::Collect() {
    const int n = working_.PointCount();
    // When the grid was not built for the current point count, for example before any Fill, there
    // is nothing to collect and the call succeeds.
    if (grid->rowCount() != n) return true;
    const bool editNames = editMode->checkedId() == 1;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const QTableWidgetItem* item = grid->item(i - 1, j - 1);
            if (!item || !(item->flags() & Qt::ItemIsEditable)) continue;
            const QString text = item->text().trimmed();
            if (editNames) {
                // In name mode the text is stored with kMaxElementNameLength as its limit, and
                // names are never rejected.
                const std::string name = widgets::ToStored(text, network::kMaxElementNameLength);
                if (i == j)
                    working_.Point(i).name = name;
                else
                    working_.SetEdgeName(i, j, name);
                continue;
            }
            if (i == j) {
                // Marks may be negative: scaling stores scores below the mean.
                const auto mark = simulation::ParseMarkText(widgets::ToUtf8(text));
                // On an invalid mark the error is shown, the cell is focused and collection stops;
                // cells already read stay in working_.
                if (!mark) {
                    dialogs_.Error(simulation::kInvalidMarkMessage);
                    grid->setCurrentCell(i - 1, j - 1);
                    return false;
                }
                working_.Point(i).mark = *mark;
                continue;
            }
            // IsTableNumber rejects empty text, so clearing a weight cell is an error and does not
            // set the weight to zero.
            if (!IsTableNumber(widgets::ToUtf8(text))) {
                dialogs_.Error(kInvalidNumericFormat);
                grid->setCurrentCell(i - 1, j - 1);
                return false;
            }
            // Because only digits and at most one dot got through, strtod reads the whole text;
            // for example "12." gives 12.0.
            const double value = std::strtod(widgets::ToUtf8(text).c_str(), nullptr);
            working_.SetEdgeValue(network::EdgeValueKind::Weight, i, j, value);
        }
    return true;
}

bool NetTable::WriteBack(network::NetRecord& net) const {
    // Returns false without writing anything when the point counts differ.
    if (net.PointCount() != working_.PointCount()) return false;
    bool changed = false;
    for (int i = 1; i <= net.PointCount(); ++i) {
        auto& p = net.Point(i);
        const auto& w = working_.Point(i);
        // A point's mark and name are copied together when either of them differs.
        if (p.mark != w.mark || p.name != w.name) {
            p.mark = w.mark;
            p.name = w.name;
            changed = true;
        }
        for (const auto& arc : working_.Edges(i)) {
            const auto* current = net.FindEdge(i, arc.target);
            // Arcs missing from `net` are skipped, so this never adds or removes arcs; it only
            // overwrites weight and name.
            if (!current || !net.EdgeExists(i, arc.target)) continue;
            if (current->weight != arc.weight || current->name != arc.name) {
                net.SetEdgeValue(network::EdgeValueKind::Weight, i, arc.target, arc.weight);
                net.SetEdgeName(i, arc.target, arc.name);
                changed = true;
            }
        }
    }
    return changed;
}

} // namespace tovo::editor
