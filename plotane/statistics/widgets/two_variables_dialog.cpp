/*
 * Runs the two-variable statistics dialog: a grid of x, y and count rows, the role of the
 * variables, the regression model, the plot format, and the computed results. Every grid edit,
 * role or model click and Mayer split change goes through Recompute. Recompute turns the usable
 * rows into pair parameters and a fitted model, shows them, and keeps them in parameters_ and fit_
 * so that copying and printing report the same results. Charger sets loading_ so that no Recompute
 * runs until every widget is filled, then recomputes once. Editer chains Charger, the modal run
 * and Enregistrer.
 */
#include "plotane/statistics/widgets/two_variables_dialog.h"

#include "platform/grid/data_grid.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/frame/colour_panel.h"
#include "plotane/frame/french_buttons.h"
#include "plotane/statistics/document/record_charts.h"
#include "plotane/statistics/widgets/report_actions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace plotane::statistics {

namespace {

// Accented literals in this file are UTF-8, so every caption goes through fromUtf8 rather than a
// Latin-1 conversion.
QString S(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Strings from the statistics code are UTF-8; QString::fromStdString decodes them as such.
QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The grid has kRows data rows below a header row, so its tables are built with kRows + 1 rows.
constexpr int kRows = document::kLignes2Variables;
// The dialog must fit a 1280 x 800 screen and keep its size whatever is typed:
// the data columns and the result columns have widths of their own.
constexpr int kDataColumnChars = 11;
// BuildResults measures a string of this many '0' characters to get the pixel width every result
// label keeps.
constexpr int kResultChars = 12; // "-1,23457E-10"

// A result whose text does not widen the dialog; long texts wrap on up to `lines` lines.
void KeepWidth(QLabel* label, int minimumWidth, int lines = 1) {
    // An Ignored horizontal policy lets the label shrink below its text, so a long number never
    // grows the layout; the height is fixed at `lines` line spacings plus 2 pixels, so two lines
    // take 2 * lineSpacing + 2.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setMinimumWidth(minimumWidth);
    label->setWordWrap(true);
    label->setFixedHeight(lines * label->fontMetrics().lineSpacing() + 2);
}
// The index in this list is the combo index saved as FormePoints, which is why Charger clamps that
// value to 0..6.
constexpr const char* kMarques[] = {"Aucune marque", "Point", "Plus",   "Croix",
                                    "Étoile",        "Carré", "Losange"};
// kParametres and kChamps are paired by index: row i of the results shows caption i and the field
// that pointer-to-member i selects.
constexpr const char* kParametres[] = {"Moyenne", "Écart type",    "1er décile", "1er quartile",
                                       "Médiane", "3ème quartile", "9ème décile"};
// Recompute applies each pointer-to-member to both the x and the y SeriesParameters, filling the
// two result columns.
constexpr double SeriesParameters::*kChamps[] = {
    &SeriesParameters::mean,        &SeriesParameters::standardDeviation,
    &SeriesParameters::firstDecile, &SeriesParameters::firstQuartile,
    &SeriesParameters::median,      &SeriesParameters::thirdQuartile,
    &SeriesParameters::ninthDecile};

// For the four two-coefficient models the role swaps x and y in the caption; the polynomial, Mayer
// and no-curve captions are the same for both roles. The empty string is returned only for a value
// outside the listed enumerators.
QString Caption(Regression model, Role role) {
    const bool byX = role == Role::YEnFonctionDeX;
    switch (model) {
    case Regression::Lineaire:
        return byX ? S("Linéaire (y=Ax + B)") : S("Linéaire (x=Ay + B)");
    case Regression::Logarithmique:
        return byX ? S("Logarithmique (y=A lnx + B)") : S("Logarithmique (x=A lny + B)");
    case Regression::Exponentielle:
        return byX ? S("Exponentielle (y=A B^x)") : S("Exponentielle (x=A B^y)");
    case Regression::Puissance:
        return byX ? S("Puissance (y=A x^B)") : S("Puissance (x=A y^B)");
    case Regression::Polynome2:
        return S("Polynômiale de degré 2");
    case Regression::Polynome3:
        return S("Polynômiale de degré 3");
    case Regression::Polynome4:
        return S("Polynômiale de degré 4");
    case Regression::Mayer:
        return S("Droite de Mayer");
    case Regression::Aucune:
        return S("Aucune courbe");
    }
    return {};
}

} // namespace

TfmStatistiques2Var::TfmStatistiques2Var(QWidget* parent)
    : QDialog(parent), asgDonnees_(new platform::DataGrid(this)), rgRole_(new QButtonGroup(this)),
      modeles_(new QButtonGroup(this)), couleurCourbe_(new frame::ColourPanel(S("Courbe"))),
      couleurPoints_(new frame::ColourPanel(S("Points"))), rgEpaisseur_(new QButtonGroup(this)),
      stylePoints_(new QComboBox(this)), rgTaille_(new QButtonGroup(this)),
      cbLignesCotes_(new QCheckBox(S("Lignes de cotes en pointillés"))),
      cbPointMoyen_(new QCheckBox(S("Affichage du point moyen"))),
      cbAfficherEquation_(new QCheckBox(S("Affichage de l'équation"))),
      udChiffresSignificatifs_(new QSpinBox(this)), upDown1_(new QSpinBox(this)),
      lblMayer_(new QLabel(S("Droite de Mayer :"))), memoMayer_(new QPlainTextEdit(this)),
      edTitre_(new QLineEdit(this)), btPolice_(new QPushButton(this)), lblCovariance_(new QLabel),
      lblCorrelationLineaire_(new QLabel), lblCorrelation_(new QLabel), lblEquation1_(new QLabel),
      lblEquation2_(new QLabel), lblGMayer_(new QLabel), lblMessage_(new QLabel) {
    setObjectName(QStringLiteral("TfmStatistiques2Var"));
    setWindowTitle(S("Statistiques à 2 variables"));
    auto* layout = new QHBoxLayout(this);

    // Cells are addressed as (column, row): column 0 holds the row numbers, columns 1 to 3 hold x,
    // y and the count, and row 0 holds the headers.
    platform::CellTable table(4, kRows + 1);
    table.SetCell(1, 0, "x");
    table.SetCell(2, 0, "y");
    table.SetCell(3, 0, "Effectifs");
    table.NumberRows();
    asgDonnees_->setObjectName(QStringLiteral("asgDonnees"));
    asgDonnees_->Model().SetTable(table);
    for (int c = 1; c <= 3; ++c) asgDonnees_->SetNumericColumn(c, true);
    asgDonnees_->SetSummedColumns({1, 2, 3});
    // The totals add up the rows the calculations use.
    asgDonnees_->SetFooterRows([](const platform::CellTable& t, int r) {
        // A row counts in the totals only if PairRowFrom accepts it, the same test that UsedRows
        // applies.
        return PairRowFrom(t.Cell(1, r), t.Cell(2, r), t.Cell(3, r)).has_value();
    });
    asgDonnees_->EnablePrintItem(
        [this] { PrintLines(this, police_, S("Données"), asgDonnees_->AllText().split('\n')); });
    // x and y get a fixed width, while the count column fits its contents; the minimum width is
    // the sum of all columns, so the grid is never narrower than its columns.
    asgDonnees_->SetColumnWidthChars(1, kDataColumnChars);
    asgDonnees_->SetColumnWidthChars(2, kDataColumnChars);
    asgDonnees_->FitColumnToContents(3);
    asgDonnees_->setMinimumWidth(asgDonnees_->WidthOfAllColumns());
    layout->addWidget(asgDonnees_);
    connect(asgDonnees_, &platform::DataGrid::cellEdited, this, [this](int column, int row) {
        // A y typed beside an x counts once until a count is given.
        const platform::CellTable& t = asgDonnees_->Table();
        // Only an edit in the y column triggers the count, and only when x is present and the
        // count cell is still empty, so a count typed earlier is never overwritten.
        if (column == 2 && !t.Empty(1, row) && !t.Empty(2, row) && t.Empty(3, row))
            asgDonnees_->Model().SetCell(3, row, "1");
        Recompute();
    });

    auto* middle = new QVBoxLayout;
    layout->addLayout(middle);
    auto* role = new QGroupBox(S(" Rôle des variables "));
    auto* roleLayout = new QVBoxLayout(role);
    // Button id 0 is y as a function of x and id 1 is x as a function of y; CurrentRole and
    // Charger rely on these ids.
    for (int i = 0; i < 2; ++i) {
        auto* rb = new QRadioButton(i == 0 ? S("y en fonction de x") : S("x en fonction de y"));
        rgRole_->addButton(rb, i);
        roleLayout->addWidget(rb);
    }
    middle->addWidget(role);
    auto* nature = new QGroupBox(S(" Nature de la regression "));
    auto* natureLayout = new QVBoxLayout(nature);
    // The button id doubles as the Regression value, so these names must follow the enumerator
    // order. The buttons are created without text because UpdateModels sets their captions for the
    // current role.
    const char* names[] = {"rbLineaire", "rbLog",   "rbExp",   "rbPuissance",   "rbPoly2",
                           "rbPoly3",    "rbPoly4", "rbMayer", "rbAucuneCourbe"};
    for (int i = 0; i < kNombreRegressions; ++i) {
        rbModeles_[std::size_t(i)] = new QRadioButton;
        rbModeles_[std::size_t(i)]->setObjectName(QString::fromLatin1(names[i]));
        modeles_->addButton(rbModeles_[std::size_t(i)], i);
        natureLayout->addWidget(rbModeles_[std::size_t(i)]);
    }
    middle->addWidget(nature);

    auto* format = new QGroupBox(S(" Format "));
    auto* formatLayout = new QFormLayout(format);
    formatLayout->setRowWrapPolicy(QFormLayout::WrapLongRows);
    formatLayout->addRow(S("T = couleur de la courbe :"), couleurCourbe_);
    formatLayout->addRow(S("F = couleur des points :"), couleurPoints_);
    auto* thickness = new QHBoxLayout;
    // Ids 0 to 2 are what Enregistrer saves as Epaisseur, so the thickness shown is the id plus
    // one.
    for (int i = 0; i < 3; ++i) {
        auto* rb = new QRadioButton(QString::number(i + 1));
        rgEpaisseur_->addButton(rb, i);
        thickness->addWidget(rb);
    }
    formatLayout->addRow(S(" Épaisseur de la courbe "), thickness);
    for (const char* marque : kMarques) stylePoints_->addItem(S(marque));
    formatLayout->addRow(S(" Style des points"), stylePoints_);
    auto* size = new QHBoxLayout;
    // These ids 0 to 2 are stored in the units digit of TaillePoints.
    int id = 0;
    for (const char* taille : {"Petit", "Moyen", "Gros"}) {
        auto* rb = new QRadioButton(S(taille));
        rgTaille_->addButton(rb, id++);
        size->addWidget(rb);
    }
    formatLayout->addRow(S(" Taille des points"), size);
    formatLayout->addRow(cbLignesCotes_);
    formatLayout->addRow(cbPointMoyen_);
    formatLayout->addRow(cbAfficherEquation_);
    // Charger clamps the saved value to this same 1..10 range.
    udChiffresSignificatifs_->setRange(1, 10);
    formatLayout->addRow(S("Nombre de chiffres significatifs des coefficients de l'équation :"),
                         udChiffresSignificatifs_);
    middle->addWidget(format);

    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    auto* titre = new QFormLayout;
    titre->addRow(S("Titre du graphique :"), edTitre_);
    titre->addRow(btPolice_);
    // A long font name is cut short on the button rather than widening the dialog.
    btPolice_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    right->addLayout(titre);
    // The results box goes between the title and the Mayer controls in the right column.
    BuildResults(right);
    // The Mayer split and its memo show under the results, where they do not lengthen the dialog.
    auto* mayer = new QHBoxLayout;
    mayer->addWidget(lblMayer_);
    mayer->addWidget(upDown1_);
    right->addLayout(mayer);
    memoMayer_->setReadOnly(true);
    memoMayer_->setMaximumHeight(80);
    right->addWidget(memoMayer_);
    right->addStretch();
    // Refusals from the calculations appear here; the Ignored width makes a long message wrap
    // instead of widening the dialog.
    lblMessage_->setStyleSheet(QStringLiteral("color: #b00000"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    right->addWidget(lblMessage_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    frame::NameButtonsInFrench(*buttons);
    // The reset button is wired to EffacerTout below, not to the button box's own signals.
    auto* effacer = buttons->addButton(S("&Effacer tout"), QDialogButtonBox::ResetRole);
    right->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(effacer, &QPushButton::clicked, this, &TfmStatistiques2Var::EffacerTout);
    connect(btPolice_, &QPushButton::clicked, this, [this] {
        bool ok = false;
        // The dialog opens on the current family; a cancelled dialog leaves police_ and the button
        // text unchanged, and only the family of the chosen font is kept.
        const QFont font = QFontDialog::getFont(&ok, QFont(police_), this);
        if (!ok) return;
        police_ = font.family();
        btPolice_->setText(S("Police (") + police_ + S(")"));
    });

    // Only the role, the model and the Mayer split change the calculations; the format widgets are
    // read only by Enregistrer.
    connect(rgRole_, &QButtonGroup::idClicked, this, [this] { Recompute(); });
    connect(modeles_, &QButtonGroup::idClicked, this, [this] { Recompute(); });
    connect(upDown1_, &QSpinBox::valueChanged, this, [this] { Recompute(); });
    // Loading an empty record gives every widget a valid state and runs the first Recompute, which
    // also writes the model captions.
    Charger(document::Statistiques2Var{});
}

// Lays out the results in a grid: row 0 holds the X and Y headers, rows 1 to 7 the seven
// parameters, rows 8 to 10 the covariance and correlations, and rows 11 to 14 the equation lines
// and the Mayer text.
void TfmStatistiques2Var::BuildResults(QLayout* layout) {
    auto* box = new QGroupBox(S(" Calculs "));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(S("Variable X")), 0, 1);
    grid->addWidget(new QLabel(S("Variable Y")), 0, 2);
    const int resultWidth = box->fontMetrics().horizontalAdvance(QString(kResultChars, '0'));
    for (int i = 0; i < 7; ++i) {
        grid->addWidget(new QLabel(S(kParametres[i])), i + 1, 0);
        for (int v = 0; v < 2; ++v) {
            QLabel* value = new QLabel;
            KeepWidth(value, resultWidth);
            // The first index is the variable (0 for X, 1 for Y) and the second is the parameter
            // row; Recompute and ClearResults use the same order.
            parametres_[std::size_t(v)][std::size_t(i)] = value;
            grid->addWidget(value, i + 1, v + 1);
        }
    }
    for (QLabel* label : {lblCovariance_, lblCorrelationLineaire_, lblCorrelation_})
        KeepWidth(label, resultWidth);
    // An equation line of degree 4 with ten digits takes two lines of the box's width.
    for (QLabel* label : {lblEquation1_, lblEquation2_, lblGMayer_}) KeepWidth(label, 0, 2);
    lblEquation1_->setObjectName(QStringLiteral("lblEquation1"));
    lblEquation2_->setObjectName(QStringLiteral("lblEquation2"));
    // Each captioned result spans both value columns, so it may be wider than a single parameter.
    const auto row = [&](const char* caption, QLabel* label, int r) {
        grid->addWidget(new QLabel(S(caption)), r, 0);
        grid->addWidget(label, r, 1, 1, 2);
    };
    row("Covariance ( entre x et y) :", lblCovariance_, 8);
    row("Coefficient de corrélation linéaire :", lblCorrelationLineaire_, 9);
    row("Coefficient de corrélation :", lblCorrelation_, 10);
    grid->addWidget(new QLabel(S("Équation :")), 11, 0);
    grid->addWidget(lblEquation1_, 12, 0, 1, 3);
    grid->addWidget(lblEquation2_, 13, 0, 1, 3);
    grid->addWidget(lblGMayer_, 14, 0, 1, 3);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this, box](const QPoint& at) {
        QMenu menu;
        menu.addAction(S("Copier les calculs"), this, [this] { CopyLines(Calculs()); });
        menu.addAction(S("Imprimer les calculs"), this, [this] {
            QStringList lines = Calculs();
            // The first line of Calculs serves as the print title and is removed from the body.
            const QString title = lines.isEmpty() ? QString() : lines.takeFirst();
            for (QString& line : lines)
                if (line.startsWith(S("Droite de Mayer :")))
                    line.replace(0, 17, S("Droite de Mayer passant par :"));
            PrintLines(this, police_, title, lines);
        });
        menu.exec(box->mapToGlobal(at));
    });
    layout->addWidget(box);
}

// Walks every row after the header and keeps each row PairRowFrom accepts; a row it rejects is
// skipped without a message.
std::vector<PairRow> TfmStatistiques2Var::UsedRows() const {
    std::vector<PairRow> rows;
    const platform::CellTable& t = asgDonnees_->Table();
    for (int r = 1; r < t.RowCount(); ++r)
        if (const auto row = PairRowFrom(t.Cell(1, r), t.Cell(2, r), t.Cell(3, r)))
            rows.push_back(*row);
    return rows;
}

Regression TfmStatistiques2Var::CurrentModel() const {
    // With no button checked, checkedId is -1, and the result falls back to Regression(0), the
    // first button.
    return Regression(std::max(0, modeles_->checkedId()));
}

Role TfmStatistiques2Var::CurrentRole() const {
    // Any id other than 1, including none checked, means y as a function of x.
    return rgRole_->checkedId() == 1 ? Role::XEnFonctionDeY : Role::YEnFonctionDeX;
}

int TfmStatistiques2Var::MayerSplit() const {
    return upDown1_->value();
}

bool TfmStatistiques2Var::ModelEnabled(Regression model) const {
    return rbModeles_[std::size_t(model)]->isEnabled();
}

void TfmStatistiques2Var::ChoisirModele(Regression model) {
    // click() emits the group's idClicked, so Recompute follows; on a disabled button it does
    // nothing, so an unavailable model cannot be chosen this way.
    rbModeles_[std::size_t(model)]->click();
}

void TfmStatistiques2Var::ChoisirRole(Role role) {
    rgRole_->button(static_cast<int>(role))->click();
}

QString TfmStatistiques2Var::Message() const {
    return lblMessage_->text();
}

QString TfmStatistiques2Var::Equation() const {
    // The two equation lines are joined with no separator.
    return lblEquation1_->text() + lblEquation2_->text();
}

void TfmStatistiques2Var::UpdateModels() {
    const auto rows = UsedRows();
    for (int i = 0; i < kNombreRegressions; ++i) {
        const auto model = Regression(i);
        rbModeles_[std::size_t(i)]->setText(Caption(model, CurrentRole()));
        // The no-curve choice always stays enabled; every other model is enabled only when
        // ModelAvailable accepts it for the current role and rows.
        rbModeles_[std::size_t(i)]->setEnabled(model == Regression::Aucune ||
                                               ModelAvailable(model, CurrentRole(), rows));
    }
}

void TfmStatistiques2Var::ClearResults() {
    for (auto& variable : parametres_)
        for (QLabel* label : variable) label->clear();
    for (QLabel* label : {lblCovariance_, lblCorrelationLineaire_, lblCorrelation_, lblEquation1_,
                          lblEquation2_, lblGMayer_})
        label->clear();
    memoMayer_->clear();
}

// The order matters: button states first, then the old results and state are cleared, so that
// Calculs never reports a fit from earlier data when a later step stops early.
void TfmStatistiques2Var::Recompute() {
    if (loading_) return;
    UpdateModels();
    ClearResults();
    parameters_.reset();
    fit_.reset();
    lblMessage_->clear();
    const bool mayer = CurrentModel() == Regression::Mayer;
    lblMayer_->setVisible(mayer);
    upDown1_->setVisible(mayer);
    memoMayer_->setVisible(mayer);
    const auto rows = UsedRows();
    // The split can range from 1 to one less than the row count; for 5 rows it is 1 to 4, and with
    // fewer than 2 rows the maximum stays 1.
    upDown1_->setMaximum(std::max(1, static_cast<int>(rows.size()) - 1));
    // Fewer than two usable rows leave the results empty with no message.
    if (rows.size() < 2) return;
    const auto parameters = ComputePairParameters(rows);
    // A refusal here leaves parameters_ and fit_ empty and shows only its reason.
    if (const auto* refusal = std::get_if<Refusal>(&parameters)) {
        lblMessage_->setText(Q(refusal->message));
        return;
    }
    parameters_ = std::get<PairParameters>(parameters);
    for (int i = 0; i < 7; ++i) {
        parametres_[0][std::size_t(i)]->setText(Q(StatisticText(parameters_->x.*kChamps[i])));
        parametres_[1][std::size_t(i)]->setText(Q(StatisticText(parameters_->y.*kChamps[i])));
    }
    lblCovariance_->setText(Q(StatisticText(parameters_->covariance)));
    lblCorrelationLineaire_->setText(Q(StatisticText(parameters_->correlation)));
    // A model the rows no longer allow (its button disabled) is refused here with its reason.
    const auto fit = FitModel(rows, CurrentModel(), CurrentRole(), upDown1_->value());
    // When the fit is refused, the parameters and covariance stay on screen and fit_ stays empty,
    // so the report lists the parameters without an equation.
    if (const auto* refusal = std::get_if<Refusal>(&fit)) {
        lblMessage_->setText(Q(refusal->message));
        return;
    }
    fit_ = std::get<Fit>(fit);
    // FitModel may return a split other than the one asked for; the spin box is updated with
    // signals blocked, so this does not trigger another Recompute.
    if (mayer && fit_->mayerSplit != upDown1_->value()) {
        const QSignalBlocker blocker(upDown1_);
        upDown1_->setValue(fit_->mayerSplit);
    }
    lblCorrelation_->setText(Q(CorrelationText(*fit_)));
    lblEquation1_->setText(Q(fit_->equation1));
    lblEquation2_->setText(Q(fit_->equation2));
    if (mayer) {
        lblGMayer_->setText(Q(fit_->mayerText));
        memoMayer_->setPlainText(
            S("Le point G1 est le point moyen\ndes ") + QString::number(fit_->mayerSplit) +
            S(" premiers points du nuage.\n\nLe point G2 est le point moyen\ndes autres "
              "points du nuage."));
    }
}

QStringList TfmStatistiques2Var::Calculs() const {
    QStringList lines;
    // The report is built from the stored parameters_ and fit_, which may be empty optionals after
    // a refusal or with too few rows.
    for (const std::string& line : TwoVariableReportLines({.title = edTitre_->text().toStdString(),
                                   .parameters = parameters_,
                                   .fit = fit_,
                                   .model = CurrentModel()}))
        lines << Q(line);
    return lines;
}

void TfmStatistiques2Var::Charger(const document::Statistiques2Var& s) {
    // While loading_ is set, Recompute returns at once, so the widget changes below cause no
    // partial calculation; the single Recompute at the end sees the complete state.
    loading_ = true;
    // Starting from the current table keeps its header and row numbers, and ClearData empties the
    // previous data.
    platform::CellTable table = asgDonnees_->Table();
    table.ClearData();
    // Record lines beyond kRows are dropped, and a short record leaves the remaining rows empty.
    for (std::size_t i = 0; i < s.Lignes.size() && int(i) < kRows; ++i) {
        const int r = static_cast<int>(i) + 1;
        table.SetCell(1, r, curves::DepuisWindows1252(s.Lignes[i].X).toStdString());
        table.SetCell(2, r, curves::DepuisWindows1252(s.Lignes[i].Y).toStdString());
        table.SetCell(3, r, curves::DepuisWindows1252(s.Lignes[i].Effectif).toStdString());
    }
    asgDonnees_->Model().SetTable(std::move(table));
    rgRole_->button(s.XEnFonctionDeY ? 1 : 0)->setChecked(true);
    // Every saved index is clamped into its widget's range, so a damaged record still selects some
    // button instead of indexing outside the arrays.
    rbModeles_[std::size_t(std::clamp(s.Regression, 0, kNombreRegressions - 1))]->setChecked(true);
    couleurPoints_->SetColour(s.CouleurPoints);
    couleurCourbe_->SetColour(s.CouleurCourbe);
    rgEpaisseur_->button(std::clamp(s.Epaisseur, 0, 2))->setChecked(true);
    udChiffresSignificatifs_->setValue(std::clamp(s.ChiffresSignificatifs, 1, 10));
    stylePoints_->setCurrentIndex(std::clamp(s.FormePoints, 0, 6));
    // Only the units digit of TaillePoints chooses the size; the higher digits are kept by
    // Enregistrer.
    rgTaille_->button(std::clamp(s.TaillePoints % 10, 0, 2))->setChecked(true);
    cbLignesCotes_->setChecked(s.LignesCotes);
    cbAfficherEquation_->setChecked(s.EquationAffichee);
    cbPointMoyen_->setChecked(s.PointMoyen);
    police_ = QString::fromStdString(s.Police);
    btPolice_->setText(S("Police (") + police_ + S(")"));
    edTitre_->setText(curves::DepuisWindows1252(s.Titre));
    loading_ = false;
    Recompute();
}

void TfmStatistiques2Var::Enregistrer(document::Statistiques2Var& s) const {
    // Characters that Windows-1252 cannot hold are saved as '?'.
    s.Titre = curves::VersWindows1252(edTitre_->text(), '?');
    s.Regression = static_cast<int>(CurrentModel());
    s.XEnFonctionDeY = CurrentRole() == Role::XEnFonctionDeY;
    s.CouleurPoints = couleurPoints_->Colour();
    s.CouleurCourbe = couleurCourbe_->Colour();
    s.Epaisseur = std::max(0, rgEpaisseur_->checkedId());
    s.ChiffresSignificatifs = udChiffresSignificatifs_->value();
    s.FormePoints = stylePoints_->currentIndex();
    // The digits above the units come from the record's previous value: 23 with "Gros" (id 2)
    // gives 2 * 10 + 2 = 22.
    s.TaillePoints = (s.TaillePoints / 10) * 10 + std::max(0, rgTaille_->checkedId());
    s.LignesCotes = cbLignesCotes_->isChecked();
    s.EquationAffichee = cbAfficherEquation_->isChecked();
    s.PointMoyen = cbPointMoyen_->isChecked();
    s.Police = police_.toStdString();
    s.Lignes.clear();
    const platform::CellTable& t = asgDonnees_->Table();
    // Rows are kept up to the last one holding anything, so that nothing typed is lost.
    int last = 0;
    // If rows 1 and 4 hold anything, four lines are saved, with rows 2 and 3 saved as empty lines.
    for (int r = 1; r < t.RowCount(); ++r)
        if (!t.Empty(1, r) || !t.Empty(2, r) || !t.Empty(3, r)) last = r;
    for (int r = 1; r <= last; ++r)
        s.Lignes.push_back({curves::VersWindows1252(QString::fromStdString(t.Cell(1, r)), '?'),
                            curves::VersWindows1252(QString::fromStdString(t.Cell(2, r)), '?'),
                            curves::VersWindows1252(QString::fromStdString(t.Cell(3, r)), '?')});
}

// A cancelled dialog returns false and leaves the record exactly as it was passed in.
bool TfmStatistiques2Var::Editer(document::Statistiques2Var& serie) {
    Charger(serie);
    if (exec() != QDialog::Accepted) return false;
    Enregistrer(serie);
    return true;
}

void TfmStatistiques2Var::EffacerTout() {
    // After the clear, the row numbers are written back into column 0; the role, the model and the
    // format options are left unchanged.
    asgDonnees_->Model().ClearData();
    asgDonnees_->Model().SetTable([this] {
        platform::CellTable t = asgDonnees_->Table();
        t.NumberRows();
        return t;
    }());
    Recompute();
}

} // namespace plotane::statistics
