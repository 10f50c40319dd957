/*
 * Builds the list dialog of the ten polar curves r=f(t) on top of ParameterCurveListDialog, giving
 * it the polar titles and the t interval labels. Each row is a label, a formula edit and a drawn
 * box. ShowRow copies the record returned by Copie(index) into the row's widgets. StoreRow, run
 * when an edit emits left, writes the edit's text back into that record. BuildRows runs in the
 * constructor, so edits_ and checks_ are filled before ShowRow or StoreRow can use them.
 */
#include "plotane/curves/widgets/polar_dialog.h"

#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

namespace plotane::curves {

namespace {
// Passed to the base class as the last item of the t interval labels.
constexpr int kPasPolaire = 10;
}

TfmListeCourbesPolaires::TfmListeCourbesPolaires(TfmAutresOptions& autresOptions, QWidget* parent)
    : ParameterCurveListDialog(
          autresOptions,
          {QStringLiteral("Liste des courbes polaires r=f(t)"),
           QStringLiteral("Format courbe polaire %1"),
           QStringLiteral("Intervalle de variation de la variable t (Courbe polaire n° %1)"),
           QStringLiteral("Autres options de la courbe polaire n° %1"),
           {QStringLiteral("t minimum :"), QStringLiteral("t maximum :"),
            QStringLiteral("Nombre de valeurs de t :"), kPasPolaire}},
          parent) {
    BuildRows();
}

void TfmListeCourbesPolaires::BuildRows() {
    auto* list = new QGridLayout;
    for (int i = 0; i < kNombreCourbes; ++i) {
        // Rows are numbered from 0 in the arrays but from 1 in labels and object names: row i = 0
        // shows "f1(t)=" and its edit is named edPolaire1.
        const auto n = static_cast<std::size_t>(i);
        QLabel* label = NewFormulaLabel(QStringLiteral("f%1(t)=").arg(i + 1));
        edits_[n] = NewFormulaEdit(i, QStringLiteral("edPolaire%1").arg(i + 1), 260);
        checks_[n] = NewDrawnBox(i);
        list->addWidget(label, i, 0);
        list->addWidget(edits_[n], i, 1);
        list->addWidget(checks_[n], i, 2);
        // i is captured by value, so each row's lambda stores its own row when its edit is left.
        connect(edits_[n], &DecimalLineEdit::left, this, [this, i] { StoreRow(i); });
    }
    auto* remarque = new QLabel(
        QStringLiteral("Remarque :  pour les courbes polaires, la variable utilisée (qui désigne \n"
                       "l'angle polaire) doit être t"),
        this);
    // The grid of rows and the note about t are handed to the base class, which lays them out with
    // its groups and buttons.
    AddGroupsAndButtons(list, remarque);
}

void TfmListeCourbesPolaires::ShowRow(int index) {
    const auto n = static_cast<std::size_t>(index);
    // The stored bytes are Windows-1252 and are decoded here for display.
    edits_[n]->setText(DepuisWindows1252(Copie(index).Expression));
    checks_[n]->setChecked(Copie(index).Dessinee);
}

// Stores the text as typed; the box is ticked for a new text that is not empty.
void TfmListeCourbesPolaires::StoreRow(int index) {
    const auto n = static_cast<std::size_t>(index);
    // A character outside Windows-1252 becomes the substitute byte, so that formula later reports
    // an unknown symbol instead of silently changing.
    const std::string text = VersWindows1252(edits_[n]->text().trimmed());
    std::string& stored = Copie(index).Expression;
    // An unchanged text returns here, so leaving an edit does not re-tick a box the user has
    // unticked.
    if (text == stored) return;
    stored = text;
    // Clearing the text does not untick the box; only a new text that is not empty ticks it.
    if (!text.empty()) checks_[n]->setChecked(true);
}

} // namespace plotane::curves
