/*
 * Shows a cell table in Qt. The model exposes only the data cells, and fixed rows and columns
 * become the horizontal and vertical headers. The grid widget stacks the table view above a
 * one-row footer view that shows sums of chosen columns. That footer shares scrolling, column
 * widths and header width with the view. The widget also provides cut, copy, paste and select-all
 * through a context menu with shortcuts, decimal-comma input in numeric columns, text export and
 * printing. An external model can replace the table model for read-only display; the footer sums,
 * right-click and current-cell signals still use the own table.
 */
#include "platform/grid/data_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace platform {

namespace {

// Passes the length explicitly, so embedded NULs are kept.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToColor(Colour colour) {
    return {RedOf(colour), GreenOf(colour), BlueOf(colour)};
}

// The return after the switch covers values outside the enumeration.
Qt::Alignment ToQt(CellAlignment alignment) {
    switch (alignment) {
    case CellAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlignment::Centre:
        return Qt::AlignCenter;
    case CellAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Uses up to 12 significant digits with trailing zeros dropped, and a decimal comma. For example,
// 1234.5 gives "1234,5".
QString SumText(double sum) {
    return QString::number(sum, 'g', 12).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Writes the decimal comma in numeric columns, whichever separator key is typed.
class DecimalDelegate : public QStyledItemDelegate {
public:
    // Holds the set by reference, so later changes to it affect editors opened afterwards. The set
    // and the parent must outlive the delegate.
    DecimalDelegate(const std::set<int>& numeric, QObject* parent)
        : QStyledItemDelegate(parent), numeric_(numeric), parent_(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Only line-edit editors in numeric view columns are marked. The parent's event filter
        // then reacts to the property.
        if (auto* line = qobject_cast<QLineEdit*>(editor);
            line != nullptr && numeric_.contains(index.column())) {
            line->setProperty("decimalComma", true);
            line->installEventFilter(parent_);
        }
        return editor;
    }

private:
    const std::set<int>& numeric_;
    QObject* parent_;
};

// A single-row model whose column count and cells come from callbacks, so it follows whichever
// model the grid shows. Every cell is right-aligned, and the row header shows the caption.
class FooterModel : public QAbstractTableModel {
public:
    FooterModel(std::function<QVariant(int)> cell, std::function<int()> columns, QObject* parent)
        : QAbstractTableModel(parent), cell_(std::move(cell)), columns_(std::move(columns)) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : columns_();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DisplayRole) return cell_(index.column());
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical && role == Qt::DisplayRole) return caption;
        return {};
    }
    // A reset without any structural change makes the footer view re-read its column count and
    // every cell.
    void Refresh() {
        beginResetModel();
        endResetModel();
    }
    QString caption = QStringLiteral("Total");

private:
    std::function<QVariant(int)> cell_;
    std::function<int()> columns_;
};

} // namespace

CellTableModel::CellTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CellTableModel::SetTable(CellTable table) {
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

// Fixed cells appear as headers, so changing one signals a header change instead of a data change.
// With one fixed row and one fixed column, table cell (3, 0) is horizontal section 2.
void CellTableModel::SetCell(int column, int row, const std::string& text) {
    if (!table_.SetCell(column, row, text)) return;
    if (row < table_.FixedRows() || column < table_.FixedColumns()) {
        if (row < table_.FixedRows())
            emit headerDataChanged(Qt::Horizontal, column - table_.FixedColumns(),
                                   column - table_.FixedColumns());
        if (column < table_.FixedColumns())
            emit headerDataChanged(Qt::Vertical, row - table_.FixedRows(),
                                   row - table_.FixedRows());
        return;
    }
    const QModelIndex at = index(row - table_.FixedRows(), column - table_.FixedColumns());
    emit dataChanged(at, at);
}

// Only data cells have a background the view shows, so only they signal, and only for the
// background role.
void CellTableModel::SetBackground(int column, int row, std::optional<Colour> colour) {
    table_.SetBackground(column, row, colour);
    if (row < table_.FixedRows() || column < table_.FixedColumns()) return;
    const QModelIndex at = index(row - table_.FixedRows(), column - table_.FixedColumns());
    emit dataChanged(at, at, {Qt::BackgroundRole});
}

void CellTableModel::Resize(int columns, int rows) {
    beginResetModel();
    table_.Resize(columns, rows);
    endResetModel();
}

void CellTableModel::ClearData() {
    beginResetModel();
    table_.ClearData();
    endResetModel();
}

// Takes table column numbers, as flags compares them against TableColumn.
void CellTableModel::SetReadOnlyColumn(int column, bool readOnly) {
    if (readOnly) {
        readOnlyColumns_.insert(column);
    } else {
        readOnlyColumns_.erase(column);
    }
}

void CellTableModel::SetEditable(bool editable) {
    editable_ = editable;
}

// Fixed rows are headers, not model rows; the count is clamped at 0.
int CellTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, table_.RowCount() - table_.FixedRows());
}

int CellTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, table_.ColumnCount() - table_.FixedColumns());
}

// Maps a view index to table coordinates. With one fixed column, view column 0 is table column 1.
int CellTableModel::TableColumn(const QModelIndex& index) const {
    return index.column() + table_.FixedColumns();
}

int CellTableModel::TableRow(const QModelIndex& index) const {
    return index.row() + table_.FixedRows();
}

// With no background colour an empty variant is returned, so the view paints its default.
QVariant CellTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int c = TableColumn(index);
    const int r = TableRow(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return FromUtf8(table_.Cell(c, r));
    case Qt::BackgroundRole:
        if (const auto colour = table_.Background(c, r)) return ToColor(*colour);
        return {};
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(ToQt(table_.Alignment(c)));
    default:
        return {};
    }
}

// An unchanged text returns true without signals, so a no-op edit raises no cellEdited.
bool CellTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    const int c = TableColumn(index);
    const int r = TableRow(index);
    const std::string text = value.toString().toStdString();
    if (table_.Cell(c, r) == text) return true;
    table_.SetCell(c, r, text);
    emit dataChanged(index, index);
    emit cellEdited(c, r);
    return true;
}

// Horizontal headers come from table row 0 and vertical ones from table column 0. Without fixed
// rows or columns, sections are numbered from 1.
QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        if (table_.FixedRows() == 0) return section + 1;
        return FromUtf8(table_.Cell(section + table_.FixedColumns(), 0));
    }
    if (table_.FixedColumns() == 0) return section + 1;
    return FromUtf8(table_.Cell(0, section + table_.FixedRows()));
}

// Editable only while the model is editable and the column is not read-only.
Qt::ItemFlags CellTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (editable_ && !readOnlyColumns_.contains(TableColumn(index))) flags |= Qt::ItemIsEditable;
    return flags;
}

// The model, both views and the menu are children of the grid, so Qt deletes them with it.
DataGrid::DataGrid(QWidget* parent)
    : QWidget(parent), model_(new CellTableModel(this)), view_(new QTableView(this)),
      footer_(new QTableView(this)), menu_(new QMenu(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view_);
    layout->addWidget(footer_);
    view_->setModel(model_);
    // Passes the numeric column set by reference and the grid as the event-filter target for
    // editors.
    view_->setItemDelegate(new DecimalDelegate(numericColumns_, this));
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    view_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The row height is the font height plus 6 pixels; the footer's fixed height below adds 4 more
    // to fit one such row.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);

    auto* footerModel = new FooterModel(
        [this](int column) -> QVariant {
            // Footer columns are view columns. With an external model one leading column is
            // assumed; otherwise the fixed columns are added back.
            const int tableColumn =
                external_ ? column + 1 : column + model_->Table().FixedColumns();
            if (!summedColumns_.contains(tableColumn)) return {};
            return SumText(FooterSum(tableColumn));
        },
        [this] { return Shown().columnCount(); }, this);
    footerModel_ = footerModel;
    footer_->setModel(footerModel);
    footer_->horizontalHeader()->hide();
    footer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footer_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    footer_->setFocusPolicy(Qt::NoFocus);
    footer_->setSelectionMode(QAbstractItemView::NoSelection);
    footer_->setFixedHeight(view_->verticalHeader()->defaultSectionSize() + 4);
    footer_->hide();
    // The footer has no scroll bars of its own and follows the view's horizontal scrolling, so the
    // sums stay under their columns.
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(view_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { footer_->setColumnWidth(section, size); });

    // The footer sums are updated before the edit is passed on, so listeners see current totals.
    connect(model_, &CellTableModel::cellEdited, this, [this](int column, int row) {
        UpdateFooter();
        emit cellEdited(column, row);
    });
    // A new table resets the header's sections to Qt's default width: the chosen widths go back
    // first.
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::RestoreColumnWidths);
    // Connected after RestoreColumnWidths, so the footer copies the restored widths and not Qt's
    // defaults.
    connect(model_, &QAbstractItemModel::modelReset, this, &DataGrid::UpdateFooter);
    connect(model_, &QAbstractItemModel::dataChanged, this, &DataGrid::UpdateFooter);

    // Each action goes on both the menu and the view. Its shortcut then works without opening the
    // menu, but only while focus is in the grid.
    const auto add = [this](const QString& text, const QKeySequence& key,
                            void (DataGrid::*slot)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        menu_->addAction(action);
        view_->addAction(action);
    };
    // Menu order matters: EnablePrintItem inserts before the fourth action, Select all.
    add(QStringLiteral("Couper"), QKeySequence::Cut, &DataGrid::Cut);
    add(QStringLiteral("Copier"), QKeySequence::Copy, &DataGrid::Copy);
    add(QStringLiteral("Coller"), QKeySequence::Paste, &DataGrid::Paste);
    add(QStringLiteral("Sélectionner tout"), QKeySequence::SelectAll, &DataGrid::SelectAll);

    // Over a data cell of the own table, a listener can set handled to suppress the menu. External
    // models and clicks outside the cells always get the menu.
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = view_->indexAt(pos);
        if (index.isValid() && !external_) {
            bool handled = false;
            emit cellRightClicked(model_->TableColumn(index), model_->TableRow(index), handled);
            if (handled) return;
        }
        menu_->exec(view_->viewport()->mapToGlobal(pos));
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !external_)
                    emit currentCellChanged(model_->TableColumn(current),
                                            model_->TableRow(current));
            });
}

QAbstractItemModel& DataGrid::Shown() const {
    return external_ ? *external_ : static_cast<QAbstractItemModel&>(*model_);
}

// Setting a model gives the view a new selection model, so the current-cell connection is made
// again. An external model disables editing; nullptr returns to the own table.
void DataGrid::SetExternalModel(QAbstractItemModel* model) {
    external_ = model;
    view_->setModel(&Shown());
    view_->setEditTriggers(external_ ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::AllEditTriggers);
    connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !external_)
                    emit currentCellChanged(model_->TableColumn(current),
                                            model_->TableRow(current));
            });
    UpdateFooter();
}

// Converts a table column to a view column using the own table's fixed columns. For example, with
// one fixed column, table column 3 becomes view column 2.
void DataGrid::SetNumericColumn(int column, bool numeric) {
    const int shown = column - model_->Table().FixedColumns();
    if (numeric) {
        numericColumns_.insert(shown);
    } else {
        numericColumns_.erase(shown);
    }
}

void DataGrid::SetSummedColumns(std::set<int> columns, const QString& caption) {
    summedColumns_ = std::move(columns);
    footerCaption_ = caption;
    static_cast<FooterModel*>(footerModel_)->caption = caption;
    // The footer is shown only while at least one column is summed.
    footer_->setVisible(!summedColumns_.empty());
    UpdateFooter();
}

void DataGrid::SetFooterRows(RowFilter counted) {
    footerRows_ = std::move(counted);
    UpdateFooter();
}

// Without a filter, every data row counts. Otherwise only rows the filter accepts add their
// numbers, and non-numbers count 0. It always reads the own table.
double DataGrid::FooterSum(int column) const {
    const CellTable& table = model_->Table();
    if (!footerRows_) return table.ColumnSum(column);
    double sum = 0;
    for (int r = table.FixedRows(); r < table.RowCount(); ++r) {
        if (!footerRows_(table, r)) continue;
        if (const auto value = ParseCellNumber(table.Cell(column, r))) sum += *value;
    }
    return sum;
}

// The width is the advance of that many '0' characters plus 12 pixels. A column left of the data
// columns sets the row-header width of both views. The width is remembered so that a model reset
// can apply it again, and it replaces any fit-to-contents choice for the column.
void DataGrid::SetColumnWidthChars(int column, int characters) {
    const int shown = column - (external_ ? 1 : model_->Table().FixedColumns());
    const int width =
        view_->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 12;
    if (shown < 0) {
        view_->verticalHeader()->setFixedWidth(width);
        footer_->verticalHeader()->setFixedWidth(width);
        return;
    }
    chosenWidths_[shown] = width;
    fittedColumns_.erase(shown);
    view_->setColumnWidth(shown, width);
    footer_->setColumnWidth(shown, width);
}

// Runs on every model reset. Chosen widths are applied first, then fitted columns are sized to
// their new contents.
void DataGrid::RestoreColumnWidths() {
    for (const auto& [column, width] : chosenWidths_) view_->setColumnWidth(column, width);
    for (const int column : fittedColumns_) view_->resizeColumnToContents(column);
}

// Columns left of the data columns are ignored. Fitting replaces a chosen width, and the footer
// copies the result.
void DataGrid::FitColumnToContents(int column) {
    const int shown = column - (external_ ? 1 : model_->Table().FixedColumns());
    if (shown < 0) return;
    chosenWidths_.erase(shown);
    fittedColumns_.insert(shown);
    view_->resizeColumnToContents(shown);
    footer_->setColumnWidth(shown, view_->columnWidth(shown));
}

// The sum counts both frame sides and the vertical scroll bar even when it is hidden. It adds the
// row header only while it is shown, and then every column's current width.
int DataGrid::WidthOfAllColumns() const {
    int width = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
    if (!view_->verticalHeader()->isHidden())
        width += std::max(view_->verticalHeader()->sizeHint().width(),
                          view_->verticalHeader()->minimumWidth());
    for (int c = 0; c < Shown().columnCount(); ++c) width += view_->columnWidth(c);
    return width;
}

void DataGrid::SetMessageSink(std::function<void(const QString&)> sink) {
    sink_ = std::move(sink);
}

// QList::value gives nullptr when the menu has fewer than four actions, and insertAction then
// appends. Otherwise the item goes before Select all.
void DataGrid::EnablePrintItem(std::function<void()> print) {
    auto* action = new QAction(QStringLiteral("Imprimer la grille"), this);
    action->setShortcut(QKeySequence::Print);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, [print = std::move(print)] { print(); });
    menu_->insertAction(menu_->actions().value(3), action);
    view_->addAction(action);
}

// While sums are shown, the table's row header is made wide enough for the caption. The footer's
// row header then takes the same width so the columns line up, and the footer re-reads its cells
// and copies every column width.
void DataGrid::UpdateFooter() {
    if (!summedColumns_.empty()) {
        const QHeaderView& header = *footer_->verticalHeader();
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        view_->verticalHeader()->setMinimumWidth(
            header.fontMetrics().horizontalAdvance(footerCaption_) + 2 * margin + 2);
    }
    footer_->verticalHeader()->setFixedWidth(
        std::max(view_->verticalHeader()->width(), view_->verticalHeader()->minimumWidth()));
    static_cast<FooterModel*>(footerModel_)->Refresh();
    for (int c = 0; c < Shown().columnCount(); ++c)
        footer_->setColumnWidth(c, view_->columnWidth(c));
}

// Without a sink, a message box is shown instead.
void DataGrid::Inform(const QString& text) {
    if (sink_) {
        sink_(text);
    } else {
        QMessageBox::information(this, QStringLiteral("Plotane"), text);
    }
}

// Copies the bounding rectangle of the selected cells, or the current cell when nothing is
// selected, as tab-separated lines. Contiguous selection keeps that rectangle equal to the
// selection.
QString DataGrid::SelectionText() const {
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    QModelIndex current = view_->currentIndex();
    if (selected.isEmpty() && !current.isValid()) return {};
    int top = current.row(), bottom = current.row(), left = current.column(),
        right = current.column();
    if (!selected.isEmpty()) {
        top = left = std::numeric_limits<int>::max();
        bottom = right = -1;
        for (const QModelIndex& index : selected) {
            top = std::min(top, index.row());
            bottom = std::max(bottom, index.row());
            left = std::min(left, index.column());
            right = std::max(right, index.column());
        }
    }
    QStringList lines;
    for (int r = top; r <= bottom; ++r) {
        QStringList cells;
        for (int c = left; c <= right; ++c) cells << Shown().index(r, c).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The first line is an empty corner cell followed by the column headers. Each further line starts
// with its row header, so the text has one extra column and row.
QString DataGrid::AllText() const {
    const QAbstractItemModel& shown = Shown();
    QStringList lines;
    QStringList header{QString()};
    for (int c = 0; c < shown.columnCount(); ++c)
        header << shown.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << header.join(QLatin1Char('\t'));
    for (int r = 0; r < shown.rowCount(); ++r) {
        QStringList cells{shown.headerData(r, Qt::Vertical, Qt::DisplayRole).toString()};
        for (int c = 0; c < shown.columnCount(); ++c) cells << shown.index(r, c).data().toString();
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

void DataGrid::CopyAll() const {
    QApplication::clipboard()->setText(AllText());
}

void DataGrid::Copy() {
    QApplication::clipboard()->setText(SelectionText());
}

// Cutting always copies. With an external model nothing is cleared. Otherwise each editable cell
// in the selection, or the current cell, is emptied through setData, which raises cellEdited for
// each cell that changes.
void DataGrid::Cut() {
    Copy();
    if (external_) return;
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    const QModelIndexList cells =
        selected.isEmpty() ? QModelIndexList{view_->currentIndex()} : selected;
    for (const QModelIndex& index : cells) {
        if (index.isValid() && (model_->flags(index) & Qt::ItemIsEditable))
            model_->setData(index, QString(), Qt::EditRole);
    }
}

// CRs are removed everywhere and one trailing newline is dropped. Cells outside the model or in
// read-only columns are counted, not written, and the rest are trimmed. For example, "1.5\t2\n3"
// at row 0, column 0 of a numeric first column writes "1,5", "2" and "3" below. An empty clipboard
// writes an empty current cell.
void DataGrid::Paste() {
    if (external_) return;
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) return;
    QString text = QApplication::clipboard()->text();
    text.remove(QLatin1Char('\r'));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    int dropped = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList cells = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < cells.size(); ++j) {
            const QModelIndex at = model_->index(current.row() + i, current.column() + j);
            if (!at.isValid() || !(model_->flags(at) & Qt::ItemIsEditable)) {
                ++dropped;
                continue;
            }
            QString cell = cells[j].trimmed();
            if (numericColumns_.contains(at.column()))
                cell.replace(QLatin1Char('.'), QLatin1Char(','));
            model_->setData(at, cell, Qt::EditRole);
        }
    }
    if (dropped > 0)
        Inform(
            QStringLiteral("Le texte collé ne tient pas dans la grille : %1 cellule(s) n'ont pas "
                           "été collées.")
                .arg(dropped));
}

void DataGrid::SelectAll() {
    view_->selectAll();
}

// Draws the same text as AllText, line by line, with no output if the painter cannot start. Each
// column is as wide as its widest text plus 16 pixels, measured over all lines. A title is
// followed by a blank line. A new page starts when the next line would pass the bottom margin of
// one line height.
void DataGrid::PrintTo(QPagedPaintDevice& device, const QString& title) const {
    QPainter painter(&device);
    if (!painter.isActive()) return;
    const QString text = AllText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineHeight = metrics.height() + 2;
    const QRect page = painter.viewport();
    // Column widths from the widest text of each column.
    std::vector<int> widths;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        widths.resize(std::max<std::size_t>(widths.size(), static_cast<std::size_t>(cells.size())),
                      0);
        for (int c = 0; c < cells.size(); ++c)
            widths[static_cast<std::size_t>(c)] = std::max(
                widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(cells[c]) + 16);
    }
    int y = lineHeight;
    if (!title.isEmpty()) {
        painter.drawText(0, y, title);
        y += 2 * lineHeight;
    }
    for (const QString& line : lines) {
        if (y > page.height() - lineHeight) {
            device.newPage();
            y = lineHeight;
        }
        int x = 0;
        const QStringList cells = line.split(QLatin1Char('\t'));
        for (int c = 0; c < cells.size(); ++c) {
            painter.drawText(x, y, cells[c]);
            x += widths[static_cast<std::size_t>(c)];
        }
        y += lineHeight;
    }
}

// In editors marked for decimal commas, both '.' and ',' keys insert a comma and consume the key.
// All other events go on as usual.
bool DataGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* line = qobject_cast<QLineEdit*>(watched);
        if (line != nullptr && line->property("decimalComma").toBool()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->text() == QStringLiteral(".") || key->text() == QStringLiteral(",")) {
                line->insert(QStringLiteral(","));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
