/*
 * Builds the LaTeX entry dialog. It has a grid of 49 expression rows under a heading row, which is
 * loaded from and read back to ExpressionsLatex with Windows-1252 conversion. A preview label is
 * redrawn by Apercu when the current cell changes or an expression is edited, and a table of
 * rendered examples is filled on first show. Editer drives the sequence: Charger, then exec, then
 * Lignes only when OK is pressed.
 */
#include "plotane/document/texts/latex_dialog.h"

#include "platform/grid/data_grid.h"
#include "platform/text/windows1252.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace plotane::document {

namespace {

// Columns of the 4-column table; row 0 holds the headings, so expression row r is table row r.
constexpr int kColonneExpression = 1;
constexpr int kColonneX = 2;
constexpr int kColonneY = 3;
// The preview shows formulas twice their size on the drawing, to be read.
constexpr int kGrossissementApercu = 2;
// The help link is shown only when this file exists.
constexpr const char* kGuide = "/usr/share/doc/mimetex/mimetex.html";

// Rows 5 and 10 show the comparison and set symbols.
const char* const kExemples[] = {
    "\\green4 \\times 7",
    "\\frac{1}{2}+\\frac{3}{4}",
    "\\sqrt{x^2+1}",
    "x_1 , x_2",
    "\\approx \\equiv \\le \\ge \\neq \\perp",
    "\\int_a^b f(x)\\,dx",
    "\\sum_{k=1}^n k^2",
    "\\lim_{x \\to +\\infty} f(x)",
    "\\vec{u} \\cdot \\vec{v}",
    "\\subset \\in \\notin",
    "\\red f(x)=x^2",
    "\\{\\array{3x+2y=16\\\\5x-3y=-5}",
};

QImage ImageDe(const platform::Picture& picture) {
    // The QImage reads the picture's argb buffer in place, four bytes a pixel per row, and does
    // not own it.
    QImage image(reinterpret_cast<const uchar*>(picture.argb.data()), picture.width, picture.height,
                 picture.width * 4, QImage::Format_ARGB32);
    return image.copy(); // owns its pixels beyond the picture's life
}

} // namespace

TfmLatex::TfmLatex(SourceLatex& source, QWidget* parent)
    : QDialog(parent), source_(source), asgLatex_(new platform::DataGrid(this)),
      imApercu_(new QLabel(this)), lblMessage_(new QLabel(this)),
      asgExemples_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("TfmLatex"));
    setWindowTitle(QStringLiteral("Saisir une expression LaTeX"));
    asgLatex_->setObjectName(QStringLiteral("asgLatex"));
    // 4 columns and 50 rows: row 0 for headings, rows 1 to 49 for expressions.
    platform::CellTable table(4, kLignesLatex + 1);
    table.SetCell(kColonneExpression, 0, "Expressions LaTeX");
    table.SetCell(kColonneX, 0, "x");
    table.SetCell(kColonneY, 0, "y");
    table.NumberRows();
    table.SetAlignment(kColonneExpression, platform::CellAlignment::Left);
    asgLatex_->Model().SetTable(table);
    asgLatex_->SetNumericColumn(kColonneX, true);
    asgLatex_->SetNumericColumn(kColonneY, true);
    asgLatex_->SetColumnWidthChars(kColonneExpression, 40);
    asgLatex_->SetColumnWidthChars(kColonneX, 8);
    asgLatex_->SetColumnWidthChars(kColonneY, 8);

    imApercu_->setObjectName(QStringLiteral("imApercu"));
    imApercu_->setAlignment(Qt::AlignCenter);
    imApercu_->setMinimumSize(360, 120);
    imApercu_->setStyleSheet(QStringLiteral("background: white; border: 1px solid gray;"));
    lblMessage_->setObjectName(QStringLiteral("lblMessage"));
    lblMessage_->setWordWrap(true);
    lblMessage_->setStyleSheet(QStringLiteral("color: #a00000;"));

    asgExemples_->setObjectName(QStringLiteral("asgExemples"));
    asgExemples_->setColumnCount(1);
    asgExemples_->horizontalHeader()->hide();
    asgExemples_->horizontalHeader()->setStretchLastSection(true);
    asgExemples_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* notes = new QLabel(
        QStringLiteral("Les valeurs de x et de y sont les coordonnées du coin supérieur gauche de "
                       "l'expression LaTeX\n"
                       "Remarques : Si la couleur n'est pas précisée, l'expression est affichée "
                       "avec la dernière couleur utilisée\n"
                       "On peut commencer l'expression par 1$, ou 2$, ...5$ pour préciser la "
                       "taille de l'affichage"),
        this);
    notes->setWordWrap(true);
    auto* guide = new QLabel(this);
    guide->setObjectName(QStringLiteral("lblGuide"));
    guide->setText(QStringLiteral("<a href=\"file://%1\">Aide sur la syntaxe des expressions "
                                  "LaTeX</a>")
                       .arg(QString::fromLatin1(kGuide)));
    guide->setTextInteractionFlags(Qt::TextBrowserInteraction);
    guide->setOpenExternalLinks(true);
    // Hidden rather than left as a dead link when the guide is not installed.
    guide->setVisible(QFileInfo::exists(QString::fromLatin1(kGuide)));

    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    boutons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(asgLatex_, 1);
    gauche->addWidget(imApercu_);
    gauche->addWidget(lblMessage_);
    gauche->addWidget(notes);
    gauche->addWidget(guide);
    auto* haut = new QHBoxLayout;
    haut->addLayout(gauche, 3);
    haut->addWidget(asgExemples_, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    layout->addWidget(boutons);
    resize(980, 640);

    connect(asgLatex_, &platform::DataGrid::currentCellChanged, this,
            [this](int, int row) { Apercu(row); });
    connect(asgLatex_, &platform::DataGrid::cellEdited, this, [this](int column, int row) {
        // Edits to x or y do not change the picture, so only the expression column renders again.
        if (column == kColonneExpression) Apercu(row);
    });
    // A double click on an example puts it into the row being edited.
    connect(asgExemples_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        const QModelIndex courant = asgLatex_->View().currentIndex();
        // With no current cell the example goes to row 1; the clamp keeps it off the heading row 0
        // and inside the 49 rows.
        const int ligne = courant.isValid() ? asgLatex_->Model().TableRow(courant) : 1;
        const int cible = std::clamp(ligne, 1, kLignesLatex);
        // The example table has one row per kExemples entry, so the clicked row indexes the array
        // directly.
        asgLatex_->Model().SetCell(kColonneExpression, cible,
                                   std::string(kExemples[static_cast<std::size_t>(row)]));
        Apercu(cible);
    });
}

void TfmLatex::showEvent(QShowEvent* event) {
    // The examples run the renderer a dozen times: only when the dialog is
    // first shown, not when the window starts.
    if (asgExemples_->rowCount() == 0) RemplirExemples();
    QDialog::showEvent(event);
}

void TfmLatex::RemplirExemples() {
    const int n = static_cast<int>(std::size(kExemples));
    asgExemples_->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        const QString expression = QString::fromLatin1(kExemples[i]);
        asgExemples_->setVerticalHeaderItem(i, new QTableWidgetItem(expression));
        // Examples are rendered at magnification 1, half the preview's size.
        const ResultatLatex rendu = source_.Rendre(kExemples[i], 1);
        if (rendu.image && rendu.image->Valid()) {
            auto* image = new QLabel;
            image->setPixmap(QPixmap::fromImage(ImageDe(*rendu.image)));
            image->setContentsMargins(1, 1, 1, 1);
            asgExemples_->setCellWidget(i, 0, image);
            // The row fits the picture plus its 1 px margins on each side, with 24 px as the
            // floor: a 30 px picture gives 34.
            asgExemples_->setRowHeight(i, std::max(24, rendu.image->height + 4));
        } else {
            // A failed example shows the renderer's message in place of the picture.
            asgExemples_->setItem(i, 0,
                                  new QTableWidgetItem(QString::fromStdString(rendu.message)));
        }
    }
}

void TfmLatex::Charger(const ExpressionsLatex& lignes) {
    // Clearing first leaves rows past the new list empty; entries past the 49th are not loaded.
    asgLatex_->Model().ClearData();
    for (std::size_t i = 0; i < lignes.size() && i < static_cast<std::size_t>(kLignesLatex); ++i) {
        const int row = static_cast<int>(i) + 1;
        asgLatex_->Model().SetCell(kColonneExpression, row,
                                   platform::DecodeWindows1252(lignes[i].Expression));
        asgLatex_->Model().SetCell(kColonneX, row, platform::DecodeWindows1252(lignes[i].X));
        asgLatex_->Model().SetCell(kColonneY, row, platform::DecodeWindows1252(lignes[i].Y));
    }
    // No row is previewed until a cell is chosen, so any old picture or message goes.
    imApercu_->clear();
    lblMessage_->clear();
}

ExpressionsLatex TfmLatex::Lignes() const {
    ExpressionsLatex lignes;
    const platform::CellTable& t = asgLatex_->Table();
    for (int row = 1; row <= kLignesLatex; ++row) {
        // The grid holds UTF-8; lossy encoding lets reading go on even when a character has no
        // Windows-1252 form.
        lignes.push_back({platform::EncodeWindows1252Lossy(t.Cell(kColonneExpression, row)),
                          platform::EncodeWindows1252Lossy(t.Cell(kColonneX, row)),
                          platform::EncodeWindows1252Lossy(t.Cell(kColonneY, row))});
    }
    while (!lignes.empty() && lignes.back().Vide()) lignes.pop_back();
    return lignes;
}

bool TfmLatex::Editer(ExpressionsLatex& lignes) {
    Charger(lignes);
    // On cancel the caller's rows stay as they were.
    if (exec() != QDialog::Accepted) return false;
    lignes = Lignes();
    return true;
}

void TfmLatex::Apercu(int ligne) {
    // Cleared first so an earlier picture or message never stays under a new row.
    imApercu_->clear();
    lblMessage_->clear();
    // The heading row, rows out of range and empty expressions leave the preview blank.
    if (ligne < 1 || ligne > kLignesLatex) return;
    const std::string& texte = asgLatex_->Table().Cell(kColonneExpression, ligne);
    if (texte.empty()) return;
    const ResultatLatex rendu =
        source_.Rendre(platform::EncodeWindows1252Lossy(texte), kGrossissementApercu);
    if (!rendu.image || !rendu.image->Valid()) {
        lblMessage_->setText(QString::fromStdString(rendu.message));
        return;
    }
    imApercu_->setPixmap(QPixmap::fromImage(ImageDe(*rendu.image)));
}

} // namespace plotane::document
