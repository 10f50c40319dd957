/*
 * Builds the parametric-curve dialog on the shared list base: each row has x(t) and y(t) edits, a
 * drawn box and a label with the interval of t. A formula text goes into the copy, trimmed and
 * converted to Windows-1252, when its edit is left and again through StoreRow at OK. A changed
 * non-empty text is compiled with T as the variable, and a syntax error is reported through
 * Signaler. The interval label shows only while both formulas are set, and it is refreshed when a
 * formula or a bound changes.
 */
#include "plotane/curves/widgets/parametric_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/compiler.h"
#include "plotane/engine/evaluation_context.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace plotane::curves {

// %1 in the titles becomes the curve number. BuildRows runs in the body, after the base
// constructor has created the groups that AddGroupsAndButtons places.
TfmListeCourbesParametrees::TfmListeCourbesParametrees(TfmAutresOptions& autresOptions,
                                                       QWidget* parent)
    : ParameterCurveListDialog(
          autresOptions,
          {QStringLiteral("Liste des courbes paramétrées"),
           QStringLiteral("Format courbe paramétrée %1"),
           QStringLiteral("Intervalle de variation du paramètre T (Courbe paramétrée n° %1)"),
           QStringLiteral("Autres options de la courbe paramétrée n° %1"),
           {QStringLiteral("T minimum :"), QStringLiteral("T maximum :"),
            QStringLiteral("Nombre de valeurs de T :")}},
          parent) {
    BuildRows();
}

void TfmListeCourbesParametrees::BuildRows() {
    // The grid has one row per curve, with columns for the x label, x edit, y label, y edit, drawn
    // box and interval label.
    auto* list = new QGridLayout;
    for (int i = 0; i < kNombreCourbes; ++i) {
        const auto n = static_cast<std::size_t>(i);
        QLabel* labelX = NewFormulaLabel(QStringLiteral("x%1(t)=").arg(i + 1));
        QLabel* labelY = NewFormulaLabel(QStringLiteral("y%1(t)=").arg(i + 1));
        // Object names count from 1, so the first row has edX1 and edY1.
        editsX_[n] = NewFormulaEdit(i, QStringLiteral("edX%1").arg(i + 1), 190);
        editsY_[n] = NewFormulaEdit(i, QStringLiteral("edY%1").arg(i + 1), 190);
        checks_[n] = NewDrawnBox(i);
        intervals_[n] = new QLabel(this);
        // Room for the widest interval the bounds allow (10 characters each):
        // the dialog keeps its width whether a row shows its interval or not.
        intervals_[n]->setMinimumWidth(intervals_[n]->fontMetrics().horizontalAdvance(
            QStringLiteral("[-9999999999;-9999999999]")));
        list->addWidget(labelX, i, 0);
        list->addWidget(editsX_[n], i, 1);
        list->addWidget(labelY, i, 2);
        list->addWidget(editsY_[n], i, 3);
        list->addWidget(checks_[n], i, 4);
        list->addWidget(intervals_[n], i, 5);
        // Tab moves from x to y within a row, then to the x of the next row.
        if (i > 0) setTabOrder(editsY_[n - 1], editsX_[n]);
        setTabOrder(editsX_[n], editsY_[n]);
        // Leaving an edit stores that one formula: true selects x and false selects y.
        connect(editsX_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i, true); });
        connect(editsY_[n], &DecimalLineEdit::left, this, [this, i] { Quitter(i, false); });
    }
    AddGroupsAndButtons(list);
}

// The box shows the stored Dessinee as it is. It is not worked out from the formulas here.
void TfmListeCourbesParametrees::ShowRow(int index) {
    const auto n = static_cast<std::size_t>(index);
    const TCourbesParametrees& c = Copie(index);
    editsX_[n]->setText(DepuisWindows1252(c.ExpressionX));
    editsY_[n]->setText(DepuisWindows1252(c.ExpressionY));
    checks_[n]->setChecked(c.Dessinee);
    UpdateRow(index);
}

// Both formulas go through Quitter, so OK stores and checks any text that differs from the copy.
// An unchanged text returns at once.
void TfmListeCourbesParametrees::StoreRow(int index) {
    Quitter(index, true);
    Quitter(index, false);
}

// With TMin "-5" and TMax "5" the label reads [-5;5]. If either formula is empty, the label is
// blank.
void TfmListeCourbesParametrees::UpdateRow(int index) {
    const TCourbesParametrees& c = Copie(index);
    const bool complete = !c.ExpressionX.empty() && !c.ExpressionY.empty();
    intervals_[static_cast<std::size_t>(index)]->setText(
        complete ? QStringLiteral("[") + DepuisWindows1252(c.TMin) + QStringLiteral(";") +
                       DepuisWindows1252(c.TMax) + QStringLiteral("]")
                 : QString());
}

// The trimmed, converted text is compared with the stored one, and the method stops when they are
// equal. Leaving an unchanged edit therefore neither reports again nor resets the drawn box.
void TfmListeCourbesParametrees::Quitter(int index, bool isX) {
    const auto n = static_cast<std::size_t>(index);
    TCourbesParametrees& c = Copie(index);
    DecimalLineEdit* edit = isX ? editsX_[n] : editsY_[n];
    const std::string text = VersWindows1252(edit->text().trimmed());
    std::string& stored = isX ? c.ExpressionX : c.ExpressionY;
    if (text == stored) return;
    stored = text;
    // An empty text is stored without being compiled.
    if (!text.empty()) {
        // The letter scope is held across the compile below, because the formula is written in t.
        const engine::VariableLetterScope letter('T');
        const engine::CompileResult result = engine::CompileExpression(text);
        // A syntax error is only reported, and the faulty text stays stored.
        if (result.code != engine::CompileOk) {
            Signaler(QStringLiteral("Erreur de syntaxe dans la fonction f(t) = ") +
                     edit->text().trimmed() + QStringLiteral(" : ") +
                     DepuisWindows1252(std::string(engine::CompileMessage(result.code))));
        }
    }
    // Any change to a formula resets the drawn box, which is checked when both x and y are
    // non-empty. A box the user unchecked is therefore checked again when a formula is edited.
    checks_[n]->setChecked(!c.ExpressionX.empty() && !c.ExpressionY.empty());
    UpdateRow(index);
}

} // namespace plotane::curves
