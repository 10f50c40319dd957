/*
 * Dialog that edits a fixed set of function records, one row per record with a label, an edit and
 * a "drawn" checkbox. Charger copies the records into document_, which is kept for Annuler, and
 * into copie_, which the controls change. Entering an edit makes its row current_. The current row
 * drives the format group, the insert buttons and the Autres options dialog. Leaving an edit
 * stores its text into copie_. OK flushes every row, compiles all formulas through
 * CompileFunctionSlots, reports each error and accepts, and Editer then hands copie_ back.
 */
#include "plotane/curves/widgets/functions_dialog.h"

#include "platform/canvas/qt_canvas.h"
#include "plotane/curves/formula.h"
#include "plotane/curves/function_slots.h"
#include "plotane/curves/tangent_preview.h"
#include "plotane/curves/widgets/curve_format_group.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/other_options_dialog.h"
#include "plotane/curves/widgets/text_codec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::curves {

namespace {

// Background of the current row's edit; the other rows are white.
const QColor kFondCourant(0xFF, 0xFF, 0xAA);

// Each caption is also the text that its button inserts.
const char* const kFonctions[] = {"Abs",   "ArcCos", "ArcSin", "ArcTan", "ArgCh", "ArgSh", "ArgTh",
                                  "Carré", "Cos",    "Ch",     "Exp",    "Frac",  "Int",   "Ln",
                                  "Log",   "Racine", "Sh",     "Sin",    "Tan",   "Th"};
const char* const kOperateurs[] = {"+", "-", "*", "/", "^"};

} // namespace

TfmListeFonctions::TfmListeFonctions(TfmAutresOptions& autresOptions, QWidget* parent)
    : QDialog(parent), autresOptions_(autresOptions), format_(new CurveFormatGroup(this)) {
    setWindowTitle(QStringLiteral("Liste des fonctions"));
    BuildControls();
}

void TfmListeFonctions::BuildControls() {
    const QFont courier(QStringLiteral("Courier New"), 10);
    auto* list = new QGridLayout;
    list->addWidget(new QLabel(QStringLiteral("Courbes dessinées"), this), 0, 2);
    // Row 0 holds only the column header, so curve i sits on grid row i + 1.
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        labels_[n] = new QLabel(QStringLiteral("f%1(x)=").arg(i + 1), this);
        labels_[n]->setFont(courier);
        edits_[n] = new DecimalLineEdit(this);
        edits_[n]->setObjectName(QStringLiteral("edFonction%1").arg(i + 1));
        edits_[n]->setFont(courier);
        edits_[n]->setMinimumWidth(260);
        checks_[n] = new QCheckBox(this);
        list->addWidget(labels_[n], i + 1, 0);
        list->addWidget(edits_[n], i + 1, 1);
        list->addWidget(checks_[n], i + 1, 2);
        // Focus entering an edit makes its row current, and focus leaving stores its text and
        // caret.
        connect(edits_[n], &DecimalLineEdit::entered, this, [this, i] { Entrer(i); });
        connect(edits_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i); });
        // The checkbox writes Dessinee straight into the working copy, including when Charger,
        // Quitter or reject set it.
        connect(checks_[n], &QCheckBox::toggled, this,
                [this, n](bool on) { copie_[n].Dessinee = on; });
    }

    auto* buttons = new QGridLayout;
    int column = 0;
    // The lambda shares `column` by reference and lays buttons out ten per row. With 20 functions,
    // π is button 20 (row 2, column 0), e is 21, and the five operators take columns 2 to 6 of row
    // 2.
    const auto addInsert = [&](const QString& caption, const QString& text) {
        auto* button = new QPushButton(caption, this);
        // Without focus the button leaves focus in the edit, so `left` does not fire on a click
        // and Inserer resumes at the saved caret. With auto-default off, Enter in an edit does not
        // press an insert button.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, text] { Inserer(text); });
        buttons->addWidget(button, column / 10, column % 10);
        ++column;
    };
    for (const char* name : kFonctions) addInsert(QString::fromUtf8(name), QString::fromUtf8(name));
    // The caption shows π, but the text inserted is "pi".
    addInsert(QStringLiteral("π"), QStringLiteral("pi"));
    addInsert(QStringLiteral("e"), QStringLiteral("e"));
    for (const char* op : kOperateurs) addInsert(QString::fromLatin1(op), QString::fromLatin1(op));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btOK"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("btAnnuler"));
    connect(ok, &QPushButton::clicked, this, &TfmListeFonctions::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &TfmListeFonctions::reject);
    auto* validation = new QHBoxLayout;
    validation->addStretch();
    validation->addWidget(ok);
    validation->addWidget(annuler);

    auto* top = new QHBoxLayout;
    top->addLayout(list);
    top->addWidget(format_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addLayout(validation);

    // The edit's text colour comes from the curve colour, so a colour change repaints the current
    // edit as well as storing the colour.
    connect(format_, &CurveFormatGroup::couleurChanged, this, [this](platform::Colour c) {
        Courante().Format.Couleur = c;
        PaintEdit(current_);
    });
    connect(format_, &CurveFormatGroup::epaisseurChanged, this,
            [this](int e) { Courante().Format.Epaisseur = e; });
    connect(format_, &CurveFormatGroup::styleChanged, this,
            [this](int s) { Courante().Format.Style = s; });
    connect(format_, &CurveFormatGroup::autresOptions, this, &TfmListeFonctions::AutresOptions);
}

// Numbering starts at 1, so numero 1 gives edits_[0]; there is no range check.
DecimalLineEdit* TfmListeFonctions::Edit(int numero) const {
    return edits_[static_cast<std::size_t>(numero - 1)];
}

void TfmListeFonctions::Charger(const std::array<TCourbes, kNombreCourbes>& fonctions,
                                const frame::OptionsTrace& options,
                                const frame::WorldWindow& fenetre) {
    // document_ keeps the records as loaded so that reject can restore them; only copie_ is
    // edited.
    document_ = fonctions;
    copie_ = fonctions;
    options_ = options;
    fenetre_ = fenetre;
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        edits_[n]->setText(DepuisWindows1252(copie_[n].Expression));
        checks_[n]->setChecked(copie_[n].Dessinee);
        // The caret starts at the end of the text, so an insert before the row is entered appends.
        carets_[n] = static_cast<int>(edits_[n]->text().size());
        PaintEdit(i);
    }
    // Entrer repaints every row, including rows painted above while current_ still held an earlier
    // index.
    Entrer(0);
    edits_[0]->setFocus();
}

bool TfmListeFonctions::Editer(std::array<TCourbes, kNombreCourbes>& fonctions,
                               const frame::OptionsTrace& options,
                               const frame::WorldWindow& fenetre) {
    Charger(fonctions, options, fenetre);
    // When the dialog is not accepted, the caller's array is left unchanged.
    if (exec() != QDialog::Accepted) return false;
    fonctions = copie_;
    return true;
}

// The text is drawn in the curve's own colour, and the background marks the current row.
void TfmListeFonctions::PaintEdit(int index) {
    const auto n = static_cast<std::size_t>(index);
    QPalette palette = edits_[n]->palette();
    palette.setColor(QPalette::Text, platform::ToQColor(copie_[n].Format.Couleur));
    palette.setColor(QPalette::Base, index == current_ ? kFondCourant : QColor(Qt::white));
    edits_[n]->setPalette(palette);
}

void TfmListeFonctions::Entrer(int index) {
    current_ = index;
    for (int i = 0; i < kNombreCourbes; ++i) {
        PaintEdit(i);
        QFont font = labels_[static_cast<std::size_t>(i)]->font();
        font.setBold(i == index);
        labels_[static_cast<std::size_t>(i)]->setFont(font);
    }
    format_->setTitle(QStringLiteral("Format de la courbe de f%1").arg(index + 1));
    const TCourbes& f = Courante();
    // A row that has neither a stored expression nor typed text shows the plot options' default
    // format instead of the record's format.
    if (f.Expression.empty() && edits_[static_cast<std::size_t>(index)]->text().isEmpty()) {
        format_->Show(options_.CouleurFonctions, options_.EpaisseurFonctions,
                      options_.StyleFonctions);
    } else {
        format_->Show(f.Format.Couleur, f.Format.Epaisseur, f.Format.Style);
    }
}

void TfmListeFonctions::Quitter(int index) {
    const auto n = static_cast<std::size_t>(index);
    // The caret is saved on leaving so that the insert buttons resume where the user stopped.
    carets_[n] = edits_[n]->cursorPosition();
    const QString text = edits_[n]->text().trimmed();
    // Blank text is ignored here: the stored expression and the checkbox stay as they were.
    // Clearing a row is only taken by btOKClick.
    if (text.isEmpty()) return;
    copie_[n].Expression = VersWindows1252(text);
    // Typing a formula ticks the checkbox, and its toggled handler then sets Dessinee in copie_.
    checks_[n]->setChecked(true);
}

void TfmListeFonctions::Inserer(const QString& text) {
    const auto n = static_cast<std::size_t>(current_);
    DecimalLineEdit* edit = edits_[n];
    // The saved caret can exceed the current text length, so it is clamped. For example, a caret
    // of 12 in a 5-character text becomes 5.
    edit->setCursorPosition(std::min(carets_[n], static_cast<int>(edit->text().size())));
    edit->insert(text);
    carets_[n] = edit->cursorPosition();
    edit->setFocus();
}

void TfmListeFonctions::AutresOptions() {
    const auto n = static_cast<std::size_t>(current_);
    TCourbes& f = copie_[n];
    const QString caption =
        QStringLiteral("Autres options de la courbe d'équation y=f%1(x)=").arg(current_ + 1) +
        edits_[n]->text();
    // The expression is taken from the edit, not from copie_, so text that has not been committed
    // still gets a preview. The lambda captures it and the window by value and compiles them on
    // every call; a formula that does not compile gives an empty preview.
    const std::string expression = VersWindows1252(edits_[n]->text());
    const frame::WorldWindow fenetre = fenetre_;
    // On OK the other dialog writes the format and points straight into the current record of
    // copie_.
    autresOptions_.Editer(
        caption, f.Format, f.Points,
        [expression, fenetre](double x0, const std::string& texte) -> std::string {
            const auto formula = Formula::Compile(expression, 'X');
            return formula ? TangentPreviewText(*formula, fenetre, x0, texte) : std::string();
        });
}

void TfmListeFonctions::btOKClick() {
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // Quitter runs only for changed text, to tick the checkbox and save the caret. The next
        // line then stores the text even when it is empty, which Quitter skips. For example, "x^2"
        // cleared to "" makes Quitter return early and leaves the expression as "".
        if (VersWindows1252(edits_[n]->text().trimmed()) != copie_[n].Expression) Quitter(i);
        copie_[n].Expression = VersWindows1252(edits_[n]->text().trimmed());
        copie_[n].Dessinee = checks_[n]->isChecked();
    }
    // Each formula that does not compile is reported in turn, but the dialog is accepted anyway.
    for (const ErreurFonction& erreur : CompileFunctionSlots(copie_)) {
        Signaler(DepuisWindows1252(MessageErreurFonction(erreur)));
    }
    accept();
}

// Resetting the checkboxes fires their handlers, which write into copie_, already equal to
// document_. The slots are rebuilt from the loaded records and the returned errors are not used.
void TfmListeFonctions::reject() {
    copie_ = document_;
    for (std::size_t n = 0; n < edits_.size(); ++n) {
        edits_[n]->setText(DepuisWindows1252(document_[n].Expression));
        checks_[n]->setChecked(document_[n].Dessinee);
    }
    CompileFunctionSlots(document_);
    QDialog::reject();
}

// An installed sink takes the message; otherwise a warning box is shown.
void TfmListeFonctions::Signaler(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    }
}

} // namespace plotane::curves
