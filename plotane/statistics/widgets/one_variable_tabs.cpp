/*
 * Builds the four tab pages of the one-variable dialog and two widgets two of them share: a panel
 * of computed results and a choice of marks to show. Each tab holds its data in a DataGrid whose
 * row 0 has the headers and column 0 the row numbers. Charger copies a record into the grid,
 * converting Windows-1252 to UTF-8 and dropping rows past the tab's limit. Enregistrer writes back
 * every row up to the last non-empty one, and Effacer reloads an empty grid. After each cell edit
 * the discrete and class tabs save into a scratch record, pass it to the statistics functions and
 * show the parameters, or a refusal in red.
 */
#include "plotane/statistics/widgets/one_variable_tabs.h"

#include "platform/grid/data_grid.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_panel.h"
#include "plotane/frame/number_text.h"
#include "plotane/statistics/class_graphs.h"
#include "plotane/statistics/document/record_charts.h"
#include "plotane/statistics/drawing/one_variable_chart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::statistics {

namespace {

// Converts UTF-8 literals, so the accented captions display correctly.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Record text is Windows-1252, while the grid holds UTF-8.
std::string Utf8Of(const std::string& windows1252) {
    return curves::DepuisWindows1252(windows1252).toStdString();
}

// The reverse of Utf8Of, used by every Enregistrer.
std::string RecordText(const std::string& utf8) {
    return curves::VersWindows1252(QString::fromStdString(utf8), '?');
}

// Button ids follow the caption order from 0, and that id is the value the records store. The
// first button starts checked, so a new group always has a selection.
QButtonGroup* Radios(QWidget* owner, QBoxLayout* layout,
                     std::initializer_list<const char*> captions) {
    auto* group = new QButtonGroup(owner);
    int id = 0;
    for (const char* caption : captions) {
        auto* rb = new QRadioButton(S(caption));
        group->addButton(rb, id++);
        layout->addWidget(rb);
    }
    group->button(0)->setChecked(true);
    return group;
}

// An id with no button is ignored, so the group keeps its current choice.
void Check(QButtonGroup* group, int id) {
    if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

// One more column for the row numbers and one more row for the headers. For example, Table(10,
// {"Valeurs", "Effectifs"}) is 3 columns by 11 rows, with headers in columns 1 and 2 of row 0.
platform::CellTable Table(int rows, std::initializer_list<const char*> headers) {
    platform::CellTable table(static_cast<int>(headers.size()) + 1, rows + 1);
    int c = 1;
    for (const char* header : headers) table.SetCell(c++, 0, header);
    table.NumberRows();
    return table;
}

// The last data row holding any text, so that nothing typed is dropped on saving.
int LastUsedRow(const platform::CellTable& t) {
    // It returns 0 when every data cell is empty, so the saving loops then write no rows. Blank
    // rows between filled ones are kept.
    int last = 0;
    for (int r = 1; r < t.RowCount(); ++r)
        for (int c = 1; c < t.ColumnCount(); ++c)
            if (!t.Empty(c, r)) last = r;
    return last;
}

// A cell's text inside a sentence, cut short when it is long.
QString Quoted(const std::string& cell) {
    // A 25-character cell shows as its first 20 characters followed by "…".
    constexpr int kLongest = 20;
    const QString text = QString::fromStdString(cell);
    return text.size() > kLongest ? text.left(kLongest) + S("…") : text;
}

// The first row of a discrete series that holds something but is not used, said in a sentence.
QString IgnoredDiscreteRow(const platform::CellTable& t) {
    // Rows that are fully empty or that DiscreteRowFrom accepts are skipped. For the first other
    // row the checks run in order: missing value, value that is not a number, missing count. Any
    // remaining rejection is reported as a count that is not a number. An empty result clears the
    // warning label.
    for (int r = 1; r < t.RowCount(); ++r) {
        const bool noValue = t.Empty(1, r);
        const bool noCount = t.Empty(2, r);
        if ((noValue && noCount) || DiscreteRowFrom(t.Cell(1, r), t.Cell(2, r))) continue;
        const QString line = QString::number(r);
        if (noValue)
            return S("La ligne ") + line + S(" n'a pas de valeur : elle n'est pas comptée.");
        if (!platform::ParseCellNumber(t.Cell(1, r)))
            return S("La valeur ") + Quoted(t.Cell(1, r)) + S(" de la ligne ") + line +
                   S(" n'est pas un nombre : cette ligne n'est pas comptée.");
        if (noCount)
            return S("La ligne ") + line + S(" n'a pas d'effectif : elle n'est pas comptée.");
        return S("L'effectif ") + Quoted(t.Cell(2, r)) + S(" de la ligne ") + line +
               S(" n'est pas un nombre : cette ligne n'est pas comptée.");
    }
    return {};
}

// Plain-text format keeps the text copied from cells from being read as markup. The label is dark
// red and wraps long sentences.
QLabel* WarningLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    label->setWordWrap(true);
    return label;
}

// The order matches ResultLabels::Show: the total first, then the nine fields in the same sequence
// as its member-pointer table.
constexpr const char* kResultCaptions[] = {
    "Effectif total", "Moyenne", "Écart type",    "Minimum",     "1er décile",
    "1er quartile",   "Médiane", "3ème quartile", "9ème décile", "Maximum"};

} // namespace

// Column 1 holds the category names (left-aligned, each row in its default colour). Column 2 holds
// the counts, numeric and summed in the footer. Column 3 holds the percentages, read-only because
// it is computed.
NonNumericTab::NonNumericTab(QWidget* parent)
    : QWidget(parent), grid_(new platform::DataGrid(this)) {
    auto* layout = new QHBoxLayout(this);
    grid_->setObjectName(QStringLiteral("asgDonneesNonNumeriques"));
    platform::CellTable table =
        Table(document::kLignesNonNumeriques, {"Modalités", "Effectifs", "%"});
    table.SetAlignment(1, platform::CellAlignment::Left);
    for (int r = 1; r <= document::kLignesNonNumeriques; ++r)
        table.SetBackground(1, r, document::CouleurModaliteParDefaut(r));
    grid_->Model().SetTable(table);
    grid_->Model().SetReadOnlyColumn(3, true);
    grid_->SetNumericColumn(2, true);
    grid_->SetSummedColumns({2});
    layout->addWidget(grid_, 1);
    auto* style = new QGroupBox(S(" Style du graphique "));
    auto* styleLayout = new QVBoxLayout(style);
    rgStyleGraph1_ = Radios(this, styleLayout, {"Camembert", "Histogramme"});
    styleLayout->addStretch();
    layout->addWidget(style);
    // Only an edit of the count column changes the percentages.
    connect(grid_, &platform::DataGrid::cellEdited, this, [this](int column, int) {
        if (column == 2) UpdatePercentages();
    });
    // A right-click on a category cell recolours that row, and handled stops the grid's own
    // reaction. A chooser_ callback, when set, replaces the colour dialog. A cancelled dialog
    // returns an invalid colour, so nothing changes. Cells without a background start the choice
    // from white.
    connect(grid_, &platform::DataGrid::cellRightClicked, this,
            [this](int column, int row, bool& handled) {
                if (column != 1) return;
                handled = true;
                const platform::Colour current =
                    grid_->Table().Background(1, row).value_or(platform::colours::White);
                std::optional<platform::Colour> chosen;
                if (chooser_) {
                    chosen = chooser_(current);
                } else {
                    const QColor c = QColorDialog::getColor(QColor(platform::RedOf(current),
                                                                   platform::GreenOf(current),
                                                                   platform::BlueOf(current)),
                                                            this);
                    if (c.isValid())
                        chosen = platform::MakeColour(
                            std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue()));
                }
                if (chosen) grid_->Model().SetBackground(1, row, *chosen);
            });
}

// The footer sum of the count column.
double NonNumericTab::Total() const {
    return grid_->FooterSum(2);
}

// A row whose count does not parse gets an empty percentage. A cell is written only when its text
// differs.
void NonNumericTab::UpdatePercentages() {
    const double total = Total();
    // Nothing is recomputed while the total is 0.
    if (!(total > 0)) return;
    const platform::CellTable& t = grid_->Table();
    for (int r = 1; r < t.RowCount(); ++r) {
        const auto count = platform::ParseCellNumber(t.Cell(2, r));
        const std::string text = count ? PercentageText(*count, total) : std::string();
        if (t.Cell(3, r) != text) grid_->Model().SetCell(3, r, text);
    }
}

// The current table is copied so that its headers and row numbers are kept. Colours are reset to
// the defaults before the record's rows are applied, so rows past the record get their default
// colour back.
void NonNumericTab::Charger(const document::SerieNonNumerique& serie) {
    platform::CellTable table = grid_->Table();
    table.ClearData();
    for (int r = 1; r < table.RowCount(); ++r)
        table.SetBackground(1, r, document::CouleurModaliteParDefaut(r));
    for (std::size_t i = 0; i < serie.Lignes.size() && int(i) < document::kLignesNonNumeriques;
         ++i) {
        const int r = static_cast<int>(i) + 1;
        table.SetCell(1, r, Utf8Of(serie.Lignes[i].Modalite));
        table.SetCell(2, r, Utf8Of(serie.Lignes[i].Effectif));
        table.SetBackground(1, r, serie.Lignes[i].Couleur);
    }
    grid_->Model().SetTable(std::move(table));
    Check(rgStyleGraph1_, serie.StyleGraphique);
    UpdatePercentages();
}

// max maps a group with no selection (-1) to style 0. A row without a background is saved with its
// default colour.
void NonNumericTab::Enregistrer(document::SerieNonNumerique& serie) const {
    serie.StyleGraphique = std::max(0, rgStyleGraph1_->checkedId());
    serie.Lignes.clear();
    const platform::CellTable& t = grid_->Table();
    for (int r = 1; r <= LastUsedRow(t); ++r)
        serie.Lignes.push_back(
            {RecordText(t.Cell(1, r)), RecordText(t.Cell(2, r)),
             t.Background(1, r).value_or(document::CouleurModaliteParDefaut(r))});
}

// Unlike the other tabs, this one also resets its graph style, to whatever a default-constructed
// record holds.
void NonNumericTab::Effacer() {
    Charger({});
}

// Ten caption and value rows. A right-click on the box offers copy and print, which only emit
// signals for the dialog to handle. The panel starts blank.
ResultLabels::ResultLabels(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(S(" Calculs "));
    auto* grid = new QGridLayout(box);
    for (int i = 0; i < 10; ++i) {
        grid->addWidget(new QLabel(S(kResultCaptions[i])), i, 0);
        values_[std::size_t(i)] = new QLabel;
        values_[std::size_t(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(values_[std::size_t(i)], i, 1);
    }
    layout->addWidget(box);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
        QMenu menu;
        menu.addAction(S("Copier les calculs"), this, &ResultLabels::copyRequested);
        menu.addAction(S("Imprimer les calculs"), this, &ResultLabels::printRequested);
        menu.exec(box->mapToGlobal(at));
    });
    Show(std::nullopt);
}

// Keeps p for later reports. The total row always shows, as 0 when there are no parameters. The
// other nine rows are filled through the member-pointer table, or left blank without parameters.
void ResultLabels::Show(const std::optional<SeriesParameters>& p) {
    parameters_ = p;
    values_[0]->setText(QString::fromStdString(TotalText(p ? p->total : 0)));
    const double SeriesParameters::*fields[] = {
        &SeriesParameters::mean,          &SeriesParameters::standardDeviation,
        &SeriesParameters::minimum,       &SeriesParameters::firstDecile,
        &SeriesParameters::firstQuartile, &SeriesParameters::median,
        &SeriesParameters::thirdQuartile, &SeriesParameters::ninthDecile,
        &SeriesParameters::maximum};
    for (int i = 0; i < 9; ++i)
        values_[std::size_t(i + 1)]->setText(
            p ? QString::fromStdString(StatisticText((*p).*fields[i])) : QString());
}

// Row follows kResultCaptions: 0 is the total and 9 the maximum.
QString ResultLabels::Text(int row) const {
    return values_[std::size_t(row)]->text();
}

// The three radio buttons are enabled only while "Visualiser les paramètres" is ticked. Calling
// enable once sets the starting state.
MarksChoice::MarksChoice(QWidget* parent)
    : QWidget(parent), cbVisualiser_(new QCheckBox(S("Visualiser les paramètres"))),
      choices_(nullptr) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cbVisualiser_);
    choices_ =
        Radios(this, layout, {"Médiane seulement", "Médiane et quartiles", "Tous les paramètres"});
    const auto enable = [this] {
        for (QAbstractButton* b : choices_->buttons()) b->setEnabled(cbVisualiser_->isChecked());
    };
    connect(cbVisualiser_, &QCheckBox::toggled, this, enable);
    enable();
}

// The record counts the choices from 1 to 3 and the ids run from 0 to 2. Out-of-range values are
// clamped: 0 selects the first choice and 7 the third.
void MarksChoice::Set(bool visualiser, int parametres) {
    cbVisualiser_->setChecked(visualiser);
    Check(choices_, std::clamp(parametres, 1, 3) - 1);
}

bool MarksChoice::Visualiser() const {
    return cbVisualiser_->isChecked();
}

// Back to 1..3. A group with no selection counts as 1.
int MarksChoice::Parametres() const {
    return std::max(0, choices_->checkedId()) + 1;
}

// Column 1 holds the values and column 2 the counts, both numeric. The footer sums only the counts
// of rows DiscreteRowFrom accepts.
DiscreteTab::DiscreteTab(QWidget* parent)
    : QWidget(parent), grid_(new platform::DataGrid(this)), marks_(new MarksChoice(this)),
      results_(new ResultLabels(this)), message_(WarningLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    grid_->setObjectName(QStringLiteral("asgValeursIsolees"));
    grid_->Model().SetTable(Table(document::kLignesValeursIsolees, {"Valeurs", "Effectifs"}));
    grid_->SetNumericColumn(1, true);
    grid_->SetNumericColumn(2, true);
    grid_->SetSummedColumns({2});
    // The total is N: it counts the rows the calculations use.
    grid_->SetFooterRows([](const platform::CellTable& t, int r) {
        return DiscreteRowFrom(t.Cell(1, r), t.Cell(2, r)).has_value();
    });
    layout->addWidget(grid_, 1);
    auto* right = new QVBoxLayout;
    auto* style = new QGroupBox(S(" Style du graphique "));
    auto* styleLayout = new QVBoxLayout(style);
    rgStyleGraph2_ = Radios(this, styleLayout,
                            {"Diagramme en bâtons", "Diagramme en boîte ( ou boîte à moustaches )",
                             "Diagramme en boîte avec déciles"});
    right->addWidget(style);
    right->addWidget(marks_);
    right->addWidget(results_);
    right->addWidget(message_);
    layout->addLayout(right);
    // Typing a value in a row with no count sets the count to 1, so an isolated value counts once.
    // Every edit then recomputes.
    connect(grid_, &platform::DataGrid::cellEdited, this, [this](int column, int row) {
        if (column == 1 && !grid_->Table().Empty(1, row) && grid_->Table().Empty(2, row))
            grid_->Model().SetCell(2, row, "1");
        Recompute();
    });
}

// Reads the grid through Enregistrer, so the results match what would be saved. A refusal blanks
// the results. The warning about ignored rows is worked out from the grid separately.
void DiscreteTab::Recompute() {
    document::SerieValeursIsolees serie;
    Enregistrer(serie);
    const auto outcome = DiscreteParameters(DiscreteRows(serie));
    const auto* p = std::get_if<SeriesParameters>(&outcome);
    results_->Show(p ? std::optional(*p) : std::nullopt);
    message_->setText(IgnoredDiscreteRow(grid_->Table()));
}

QString DiscreteTab::Message() const {
    return message_->text();
}

// Rows past kLignesValeursIsolees are dropped. Recompute at the end shows the loaded series'
// results and warning.
void DiscreteTab::Charger(const document::SerieValeursIsolees& serie) {
    platform::CellTable table = grid_->Table();
    table.ClearData();
    for (std::size_t i = 0; i < serie.Lignes.size() && int(i) < document::kLignesValeursIsolees;
         ++i) {
        table.SetCell(1, int(i) + 1, Utf8Of(serie.Lignes[i].Valeur));
        table.SetCell(2, int(i) + 1, Utf8Of(serie.Lignes[i].Effectif));
    }
    grid_->Model().SetTable(std::move(table));
    Check(rgStyleGraph2_, serie.StyleGraphique);
    marks_->Set(serie.Visualiser, serie.Parametres);
    Recompute();
}

// The style and marks settings are saved along with every row up to the last used one.
void DiscreteTab::Enregistrer(document::SerieValeursIsolees& serie) const {
    serie.StyleGraphique = std::max(0, rgStyleGraph2_->checkedId());
    serie.Visualiser = marks_->Visualiser();
    serie.Parametres = marks_->Parametres();
    serie.Lignes.clear();
    const platform::CellTable& t = grid_->Table();
    for (int r = 1; r <= LastUsedRow(t); ++r)
        serie.Lignes.push_back({RecordText(t.Cell(1, r)), RecordText(t.Cell(2, r))});
}

// Saving into a scratch record first keeps the style and marks settings. Only the rows are cleared
// before reloading.
void DiscreteTab::Effacer() {
    document::SerieValeursIsolees empty;
    Enregistrer(empty);
    empty.Lignes.clear();
    Charger(empty);
}

// Lower bound, upper bound and count, all numeric, with the counts summed in the footer.
ClassesTab::ClassesTab(QWidget* parent)
    : QWidget(parent), grid_(new platform::DataGrid(this)), udPourcentage_(new QSpinBox(this)),
      udNbCarreaux_(new QSpinBox(this)), edPourcentage_(new QLineEdit(this)),
      cbAfficherEffectifs_(new QCheckBox(S("Afficher les effectifs"))),
      cbCroissantes_(new QCheckBox), cbDecroissantes_(new QCheckBox), marks_(new MarksChoice(this)),
      results_(new ResultLabels(this)), message_(WarningLabel(this)) {
    auto* layout = new QHBoxLayout(this);
    grid_->setObjectName(QStringLiteral("asgClasses"));
    grid_->Model().SetTable(
        Table(document::kLignesClasses, {"Intervalles [a", "b[", "Effectifs\n(entiers)"}));
    for (int c = 1; c <= 3; ++c) grid_->SetNumericColumn(c, true);
    grid_->SetSummedColumns({3});
    // The classes are read down to the first incomplete row; the total stops there too.
    grid_->SetFooterRows([](const platform::CellTable& t, int row) {
        for (int r = 1; r <= row; ++r)
            if (!ClassRowFrom(t.Cell(1, r), t.Cell(2, r), t.Cell(3, r))) return false;
        return true;
    });
    layout->addWidget(grid_, 1);
    auto* right = new QVBoxLayout;
    auto* style = new QGroupBox(S(" Style du graphique "));
    auto* styleLayout = new QVBoxLayout(style);
    rgStyleGraph3_ =
        Radios(this, styleLayout,
               {"Histogramme", "Diagramme en boîte ( ou boîte à moustaches )",
                "Diagramme en boîte avec déciles", "Fréquences cumulées", "Droite de Henry"});
    auto* cumulative = new QHBoxLayout;
    cumulative->addWidget(cbCroissantes_);
    cumulative->addWidget(cbDecroissantes_);
    styleLayout->addLayout(cumulative);
    right->addWidget(style);
    auto* histogram = new QGroupBox(S(" Histogramme "));
    auto* histogramLayout = new QVBoxLayout(histogram);
    mode_ = Radios(this, histogramLayout,
                   {"Dessin réalisé avec les pourcentages", "Dessin réalisé avec les effectifs"});
    auto* legend = new QHBoxLayout;
    udNbCarreaux_->setRange(1, 100);
    udPourcentage_->setRange(1, 10000);
    edPourcentage_->setReadOnly(true);
    legend->addWidget(udNbCarreaux_);
    legend->addWidget(new QLabel(S("carreau(x) =")));
    legend->addWidget(edPourcentage_);
    legend->addWidget(udPourcentage_);
    histogramLayout->addLayout(legend);
    histogramLayout->addWidget(cbAfficherEffectifs_);
    right->addWidget(histogram);
    right->addWidget(marks_);
    right->addWidget(results_);
    right->addWidget(message_);
    layout->addLayout(right);

    // Every cell edit recomputes. Moving to another cell may fill in a bound.
    connect(grid_, &platform::DataGrid::cellEdited, this, [this] { Recompute(); });
    connect(grid_, &platform::DataGrid::currentCellChanged, this, &ClassesTab::FillBound);
    // A new style changes the options, and Recompute runs because the Henry-line check depends on
    // the style. The mode and the percentage change only the options.
    connect(rgStyleGraph3_, &QButtonGroup::idClicked, this, [this] {
        UpdateOptions();
        Recompute();
    });
    connect(mode_, &QButtonGroup::idClicked, this, [this] { UpdateOptions(); });
    connect(udPourcentage_, &QSpinBox::valueChanged, this, [this] { UpdateOptions(); });
    UpdateOptions();
}

// Captions switch between count wording (masculine) and frequency wording (feminine). The
// increasing and decreasing boxes are enabled only for the cumulative style, and when neither is
// ticked the increasing box is ticked. The legend text is refreshed from the current mode.
void ClassesTab::UpdateOptions() {
    const bool counts = mode_->checkedId() == 1;
    const bool cumulative = rgStyleGraph3_->checkedId() == FrequencesCumulees;
    rgStyleGraph3_->button(FrequencesCumulees)
        ->setText(counts ? S("Effectifs cumulés") : S("Fréquences cumulées"));
    cbCroissantes_->setText(counts ? S("Croissants") : S("Croissantes"));
    cbDecroissantes_->setText(counts ? S("Décroissants") : S("Décroissantes"));
    cbCroissantes_->setEnabled(cumulative);
    cbDecroissantes_->setEnabled(cumulative);
    if (cumulative && !cbCroissantes_->isChecked() && !cbDecroissantes_->isChecked())
        cbCroissantes_->setChecked(true);
    edPourcentage_->setText(Legende());
}

// The second argument is true in percentage mode, that is, when the counts radio (id 1) is not
// chosen.
QString ClassesTab::Legende() const {
    return QString::fromStdString(
        LegendValueText(udPourcentage_->value(), mode_->checkedId() != 1));
}

int ClassesTab::Carreaux() const {
    return udNbCarreaux_->value();
}

// The text colour depends on the background's lightness: black above 128, white otherwise. White
// (lightness 255) gets black text and navy (0, 0, 128; lightness 64) gets white.
void ClassesTab::SetLegendColour(platform::Colour colour) {
    const QColor c(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour));
    const QString text = c.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white");
    edPourcentage_->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2").arg(c.name(), text));
}

// click() fires idClicked as a user's click would, so the options and results follow. An unknown
// style is ignored.
void ClassesTab::ChoisirStyle(int style) {
    if (QAbstractButton* b = rgStyleGraph3_->button(style)) b->click();
}

// Runs only on entering an empty bound cell from row 2 down. An empty lower bound copies the upper
// bound of the row above. An empty upper bound adds the width of the row above: with [10 ; 15[
// above and 15 typed as the lower bound, 20 is filled in.
void ClassesTab::FillBound(int column, int row) {
    const platform::CellTable& t = grid_->Table();
    if (row <= 1 || (column != 1 && column != 2) || !t.Empty(column, row)) return;
    if (column == 1) {
        if (!t.Empty(2, row - 1)) grid_->Model().SetCell(1, row, t.Cell(2, row - 1));
        return;
    }
    const auto lower = platform::ParseCellNumber(t.Cell(1, row));
    const auto above = platform::ParseCellNumber(t.Cell(1, row - 1));
    const auto aboveUpper = platform::ParseCellNumber(t.Cell(2, row - 1));
    if (lower && above && aboveUpper)
        grid_->Model().SetCell(2, row, frame::FormatGeneral(*lower + (*aboveUpper - *above), 6, 2));
}

// The rows come from a scratch record, as in mnOkClick. ClassRows returns only the classes read
// down to the first incomplete row, so only those counts are rewritten. A Henry-line refusal is
// shown as a message while the parameters stay visible.
void ClassesTab::Recompute() {
    document::SerieClasses serie;
    Enregistrer(serie);
    const auto rows = ClassRows(serie);
    // Counts are whole numbers: a count typed 2,6 is written back as 3.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string rounded = std::to_string(RoundedCount(rows[i].count));
        if (grid_->Table().Cell(3, int(i) + 1) != rounded)
            grid_->Model().SetCell(3, int(i) + 1, rounded);
    }
    message_->clear();
    if (rows.empty()) {
        results_->Show(std::nullopt);
        return;
    }
    const auto outcome = ClassParameters(rows);
    if (const auto* refusal = std::get_if<Refusal>(&outcome)) {
        results_->Show(std::nullopt);
        message_->setText(QString::fromStdString(refusal->message));
        return;
    }
    results_->Show(std::get<SeriesParameters>(outcome));
    if (rgStyleGraph3_->checkedId() == DroiteDeHenry) {
        const auto henry = ComputeHenryLine(rows);
        if (const auto* refusal = std::get_if<Refusal>(&henry))
            message_->setText(QString::fromStdString(refusal->message));
    }
}

// The style is clamped to the five radios (0..4), and the percentage is kept at 1 or more to match
// the spin box range. UpdateOptions runs before Recompute so that the captions, tick boxes and
// legend match the loaded mode.
void ClassesTab::Charger(const document::SerieClasses& serie) {
    platform::CellTable table = grid_->Table();
    table.ClearData();
    for (std::size_t i = 0; i < serie.Lignes.size() && int(i) < document::kLignesClasses; ++i) {
        table.SetCell(1, int(i) + 1, Utf8Of(serie.Lignes[i].BorneInferieure));
        table.SetCell(2, int(i) + 1, Utf8Of(serie.Lignes[i].BorneSuperieure));
        table.SetCell(3, int(i) + 1, Utf8Of(serie.Lignes[i].Effectif));
    }
    grid_->Model().SetTable(std::move(table));
    Check(rgStyleGraph3_, std::clamp(serie.StyleGraphique, 0, 4));
    Check(mode_, serie.AvecEffectifs ? 1 : 0);
    cbCroissantes_->setChecked(serie.Croissantes);
    cbDecroissantes_->setChecked(serie.Decroissantes);
    cbAfficherEffectifs_->setChecked(serie.AfficherEffectifs);
    udPourcentage_->setValue(std::max(1, serie.Pourcentage));
    marks_->Set(serie.Visualiser, serie.Parametres);
    UpdateOptions();
    Recompute();
}

// Saves every option and every row up to the last used one, whether or not the row is complete.
void ClassesTab::Enregistrer(document::SerieClasses& serie) const {
    serie.StyleGraphique = std::max(0, rgStyleGraph3_->checkedId());
    serie.AvecEffectifs = mode_->checkedId() == 1;
    serie.Croissantes = cbCroissantes_->isChecked();
    serie.Decroissantes = cbDecroissantes_->isChecked();
    serie.AfficherEffectifs = cbAfficherEffectifs_->isChecked();
    serie.Pourcentage = udPourcentage_->value();
    serie.Visualiser = marks_->Visualiser();
    serie.Parametres = marks_->Parametres();
    serie.Lignes.clear();
    const platform::CellTable& t = grid_->Table();
    for (int r = 1; r <= LastUsedRow(t); ++r)
        serie.Lignes.push_back(
            {RecordText(t.Cell(1, r)), RecordText(t.Cell(2, r)), RecordText(t.Cell(3, r))});
}

// Keeps the current options and clears only the rows, as DiscreteTab::Effacer does.
void ClassesTab::Effacer() {
    document::SerieClasses empty;
    Enregistrer(empty);
    empty.Lignes.clear();
    Charger(empty);
}

// Columns 1 to 7 hold the seven numeric box statistics and column 8 a free-text legend,
// left-aligned. This tab computes nothing, so no edit signal is connected.
BoxesTab::BoxesTab(QWidget* parent)
    : QWidget(parent), grid_(new platform::DataGrid(this)), udEpaisseur_(new QSpinBox(this)),
      udDistance_(new QSpinBox(this)), cbLegendes_(new QComboBox(this)),
      pnCouleurInterieure_(new frame::ColourPanel), pnCouleurTraits_(new frame::ColourPanel) {
    auto* layout = new QVBoxLayout(this);
    grid_->setObjectName(QStringLiteral("asgBoitesMultiples"));
    platform::CellTable table =
        Table(document::kLignesBoitesMultiples, {"Minimum", "Décile 1", "Quartile 1", "Médiane",
                                                 "Quartile 3", "Décile 9", "Maximum", "Légende"});
    table.SetAlignment(8, platform::CellAlignment::Left);
    grid_->Model().SetTable(table);
    for (int c = 1; c <= 7; ++c) grid_->SetNumericColumn(c, true);
    layout->addWidget(grid_, 1);
    layout->addWidget(new QLabel(S("Les déciles et les légendes sont facultatifs.")));
    auto* options = new QHBoxLayout;
    auto* orientation = new QGroupBox(S(" Orientation des axes "));
    auto* orientationLayout = new QVBoxLayout(orientation);
    rgOrientation_ = Radios(this, orientationLayout, {"Axes horizontaux", "Axes verticaux"});
    options->addWidget(orientation);
    auto* format = new QGroupBox(S(" Format des boîtes "));
    auto* formatLayout = new QFormLayout(format);
    udEpaisseur_->setRange(1, 100);
    udEpaisseur_->setSuffix(S(" mm"));
    udDistance_->setRange(1, 200);
    udDistance_->setSuffix(S(" mm"));
    formatLayout->addRow(S("Épaisseur :"), udEpaisseur_);
    formatLayout->addRow(S("Distance entre les axes :"), udDistance_);
    cbLegendes_->addItems({S("au-delà du maximum"), S("dans la boîte"), S("sur l'axe orthogonal")});
    formatLayout->addRow(S("Position des légendes :"), cbLegendes_);
    formatLayout->addRow(S("&Intérieur :"), pnCouleurInterieure_);
    formatLayout->addRow(S("&Traits :"), pnCouleurTraits_);
    options->addWidget(format);
    auto* thickness = new QGroupBox(S(" Épaisseur des traits "));
    auto* thicknessLayout = new QVBoxLayout(thickness);
    rgEpaisseur_ = Radios(this, thicknessLayout, {"1", "2", "3"});
    options->addWidget(thickness);
    layout->addLayout(options);
}

// Each record row holds eight strings in column order. The legend position and line thickness are
// clamped to their three choices.
void BoxesTab::Charger(const document::BoitesMultiples& b) {
    platform::CellTable table = grid_->Table();
    table.ClearData();
    for (std::size_t i = 0; i < b.Lignes.size() && int(i) < document::kLignesBoitesMultiples; ++i)
        for (int c = 0; c < 8; ++c)
            table.SetCell(c + 1, int(i) + 1, Utf8Of(b.Lignes[i][std::size_t(c)]));
    grid_->Model().SetTable(std::move(table));
    Check(rgOrientation_, b.AxesVerticaux ? 1 : 0);
    udEpaisseur_->setValue(b.EpaisseurMm);
    udDistance_->setValue(b.DistanceMm);
    cbLegendes_->setCurrentIndex(std::clamp(b.PositionLegendes, 0, 2));
    pnCouleurInterieure_->SetColour(b.CouleurInterieure);
    pnCouleurTraits_->SetColour(b.CouleurTraits);
    Check(rgEpaisseur_, std::clamp(b.EpaisseurTraits, 0, 2));
}

// max turns a missing selection into choice 0 for the legend position and the line thickness.
void BoxesTab::Enregistrer(document::BoitesMultiples& b) const {
    b.AxesVerticaux = rgOrientation_->checkedId() == 1;
    b.EpaisseurMm = udEpaisseur_->value();
    b.DistanceMm = udDistance_->value();
    b.PositionLegendes = std::max(0, cbLegendes_->currentIndex());
    b.CouleurInterieure = pnCouleurInterieure_->Colour();
    b.CouleurTraits = pnCouleurTraits_->Colour();
    b.EpaisseurTraits = std::max(0, rgEpaisseur_->checkedId());
    b.Lignes.clear();
    const platform::CellTable& t = grid_->Table();
    for (int r = 1; r <= LastUsedRow(t); ++r) {
        document::BoiteAMoustaches row;
        for (int c = 0; c < 8; ++c) row[std::size_t(c)] = RecordText(t.Cell(c + 1, r));
        b.Lignes.push_back(row);
    }
}

// Keeps the orientation, sizes, colours and thickness, and clears only the rows.
void BoxesTab::Effacer() {
    document::BoitesMultiples empty;
    Enregistrer(empty);
    empty.Lignes.clear();
    Charger(empty);
}

} // namespace plotane::statistics
