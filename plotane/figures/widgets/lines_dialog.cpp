/*
 * Edits the ten reduced line equations D1 ... D10 on a copy, copie_, which only Editer writes back
 * to the caller, and only on OK. Each slot's edit reports when it is entered and left. Entrer
 * makes that slot current and shows its format in the shared group box. Quitter normalises and
 * parses the slot's equation. The colour, width and style widgets write to the current slot
 * through Courante, but only while showing_ is false, so Entrer filling them does not write the
 * values back. btOKClick parses every slot again before accepting, since a slot may never have
 * been left.
 */
#include "plotane/figures/widgets/lines_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/figures/widgets/figure_widgets.h"
#include "plotane/frame/colour_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::figures {

namespace {

// Background of the slot whose format the group box is showing; every other slot's edit is painted
// white.
const QColor kFondCourant(0xFF, 0xFF, 0xAA);

} // namespace

TfmDroites::TfmDroites(QWidget* parent)
    : QDialog(parent), format_(new QGroupBox(this)), cgCouleur_(new frame::ColourGrid(this)),
      cbEpaisseur_(MakeEpaisseurCombo(this)), cbStyle_(MakeStyleCombo(this)) {
    setWindowTitle(QStringLiteral("Droites"));
    const QFont courier(QStringLiteral("Courier New"), 10);
    auto* equations = new QGroupBox(
        QStringLiteral("Équations réduites des droites (forme y = ax + b, ou forme y = a ou forme "
                       "x = a)"),
        this);
    auto* grid = new QGridLayout(equations);
    // Each slot's lambdas capture its index, so every edit reports its own slot to Entrer and
    // Quitter. The check box writes Visible straight into the copy.
    for (int i = 0; i < kNombreDroites; ++i) {
        const auto n = static_cast<std::size_t>(i);
        labels_[n] = new QLabel(QStringLiteral("D%1 : ").arg(i + 1), this);
        labels_[n]->setFont(courier);
        edits_[n] = new curves::DecimalLineEdit(this);
        edits_[n]->setObjectName(QStringLiteral("edDroite%1").arg(i + 1));
        edits_[n]->setFont(courier);
        edits_[n]->setMinimumWidth(240);
        checks_[n] = new QCheckBox(this);
        checks_[n]->setObjectName(QStringLiteral("cbVisible%1").arg(i + 1));
        grid->addWidget(labels_[n], i, 0);
        grid->addWidget(edits_[n], i, 1);
        grid->addWidget(checks_[n], i, 2);
        connect(edits_[n], &curves::DecimalLineEdit::entered, this, [this, i] { Entrer(i); });
        connect(edits_[n], &curves::DecimalLineEdit::left, this, [this, i] { Quitter(i); });
        connect(checks_[n], &QCheckBox::toggled, this,
                [this, n](bool on) { copie_[n].Visible = on; });
    }

    format_->setObjectName(QStringLiteral("gbFormat"));
    auto* formatLayout = new QVBoxLayout(format_);
    cgCouleur_->setObjectName(QStringLiteral("cgCouleur"));
    formatLayout->addWidget(cgCouleur_);
    auto* lists = new QFormLayout;
    lists->addRow(QStringLiteral("Épaisseur"), cbEpaisseur_);
    lists->addRow(QStringLiteral("Style"), cbStyle_);
    formatLayout->addLayout(lists);
    connect(cgCouleur_, &frame::ColourGrid::colourChanged, this, [this](platform::Colour c) {
        if (!showing_) Courante().Couleur = c;
    });
    connect(cbEpaisseur_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Width items count from 1, so index 0 stores width 1. Index -1, meaning no item, is
        // ignored.
        if (!showing_ && index >= 0) Courante().Epaisseur = index + 1;
    });
    connect(cbStyle_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!showing_ && index >= 0) Courante().Style = index;
    });

    auto* memo = new QLabel(
        QStringLiteral("Remarques  (cas des droites obliques) : \n"
                       "1) L'équation peut être de type y=ax+b ou y=b+ax\n"
                       "2) Si une constante a ou b est une expression calculée (pi/2 par "
                       "exemple), \n"
                       "elle doit obligatoirement être mise entre parenthèses."),
        this);
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    annuler->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &TfmDroites::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(equations);
    top->addWidget(format_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(memo);
    layout->addLayout(buttons);
    // Makes D1 current so the format box has a title and values before anything is loaded.
    Entrer(0);
}

void TfmDroites::Charger(const Droites& droites) {
    copie_ = droites;
    for (std::size_t n = 0; n < copie_.size(); ++n) {
        // The blocker keeps setChecked from firing toggled, whose lambda would write Visible back
        // into copie_, where the value came from.
        const QSignalBlocker blocker(checks_[n]);
        edits_[n]->setText(curves::DepuisWindows1252(copie_[n].Equation));
        checks_[n]->setChecked(copie_[n].Visible);
    }
    // The copy was replaced, so D1's format is shown again from the loaded values.
    Entrer(0);
}

bool TfmDroites::Editer(Droites& droites) {
    Charger(droites);
    edits_[0]->setFocus();
    // On cancel the caller's lines are untouched and the copy's changes are dropped.
    if (exec() != QDialog::Accepted) return false;
    droites = copie_;
    return true;
}

void TfmDroites::Entrer(int index) {
    current_ = index;
    for (int i = 0; i < kNombreDroites; ++i) {
        QPalette palette = edits_[static_cast<std::size_t>(i)]->palette();
        palette.setColor(QPalette::Base, i == index ? kFondCourant : QColor(Qt::white));
        edits_[static_cast<std::size_t>(i)]->setPalette(palette);
    }
    format_->setTitle(QStringLiteral("Format de la droite D%1").arg(index + 1));
    // showing_ brackets the three setters so their change signals do not write the shown values
    // back into the slot.
    showing_ = true;
    const TDroites& d = Courante();
    cgCouleur_->SetSelectedColour(d.Couleur);
    // Stored values are clamped to the lists: a width of 5 shows index 2 (width 3), and a style
    // outside 0..4 shows the nearest end.
    cbEpaisseur_->setCurrentIndex(std::clamp(d.Epaisseur, 1, 3) - 1);
    cbStyle_->setCurrentIndex(std::clamp(d.Style, 0, 4));
    showing_ = false;
}

void TfmDroites::Quitter(int index) {
    const auto n = static_cast<std::size_t>(index);
    const std::string text = NormalisedEquation(curves::VersWindows1252(edits_[n]->text()));
    const QString shown = curves::DepuisWindows1252(text);
    // The text is written back only when normalising changed it.
    if (shown != edits_[n]->text()) edits_[n]->setText(shown);
    TDroites& d = copie_[n];
    d.Equation = text;
    // An empty equation is stored empty with no message. The type and coefficients keep their
    // previous values.
    if (text.empty()) return;
    const EquationLue read = ReadEquation(text);
    // A wrong equation is reported, but the type, the coefficients and the box are left as they
    // were.
    if (!read.ok) {
        Signaler(read.message);
        return;
    }
    d.TypeDroite = read.type;
    d.CoefA = read.a;
    d.CoefB = read.b;
    // Ticking the box fires toggled, which sets Visible in the copy.
    checks_[n]->setChecked(true);
}

void TfmDroites::btOKClick() {
    for (int i = 0; i < kNombreDroites; ++i) {
        const auto n = static_cast<std::size_t>(i);
        const std::string text = NormalisedEquation(curves::VersWindows1252(edits_[n]->text()));
        TDroites& d = copie_[n];
        d.Equation = text;
        // An empty slot is reset to a hidden oblique line with both coefficients 1.
        if (text.empty()) {
            d.Visible = false;
            d.TypeDroite = DroiteOblique;
            d.CoefA = 1;
            d.CoefB = 1;
            continue;
        }
        const EquationLue read = ReadEquation(text);
        if (read.ok) {
            d.TypeDroite = read.type;
            d.CoefA = read.a;
            d.CoefB = read.b;
        } else {
            // Kept as typed but not drawn, so that nothing wrong is drawn.
            d.Visible = false;
        }
    }
    accept();
}

// Messages go to the sink when one is set, and to a warning box otherwise. The Windows-1252 text
// is converted before being shown.
void TfmDroites::Signaler(const std::string& cp1252) {
    const QString text = curves::DepuisWindows1252(cp1252);
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, windowTitle(), text);
    }
}

} // namespace plotane::figures
