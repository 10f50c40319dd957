/*
 * Shared base for dialogs that edit a fixed array of curves of t on a copy: Charger fills copie_
 * and each derived row, and Editer runs the dialog modally and writes the copy back on OK only.
 * One curve at a time is current. Entrer makes a row current and refreshes the format and interval
 * groups from its record, and the signals of those groups write straight into the current record
 * of the copy. Derived classes build their rows with the New* helpers, pass the layout to
 * AddGroupsAndButtons, and supply ShowRow, StoreRow, FirstEdit and, if needed, BoundsChanged.
 */
#include "plotane/curves/widgets/parameter_curve_list_dialog.h"

#include "plotane/curves/widgets/curve_format_group.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/other_options_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace plotane::curves {

namespace {
// One font for every formula label and edit built by the helpers below.
QFont FormulaFont() {
    return {QStringLiteral("Courier New"), 10};
}
} // namespace

// Members are initialised in declaration order, and captions_ is declared before intervalle_, so
// the interval group reads captions that are already stored. Both groups exist before the derived
// constructor runs, which lets it call AddGroupsAndButtons.
template <typename Record>
ParameterCurveListDialog<Record>::ParameterCurveListDialog(TfmAutresOptions& autresOptions,
                                                           ParameterCurveListCaptions captions,
                                                           QWidget* parent)
    : QDialog(parent), autresOptions_(autresOptions), captions_(std::move(captions)),
      format_(new CurveFormatGroup(this)),
      intervalle_(new IntervalGroup(captions_.interval, this)) {
    setWindowTitle(captions_.title);
}

// The sink is copied into message_ for Signaler before the original is moved to the interval
// group, so the group's own messages take the same route.
template <typename Record> void ParameterCurveListDialog<Record>::SetMessageSink(MessageSink sink) {
    message_ = sink;
    intervalle_->SetMessageSink(std::move(sink));
}

template <typename Record>
void ParameterCurveListDialog<Record>::AddGroupsAndButtons(QLayout* rows, QWidget* note) {
    // OK goes through btOKClick so the rows are stored before accept. Annuler only rejects, which
    // leaves the caller's records untouched by Editer.
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(ok, &QPushButton::clicked, this, &ParameterCurveListDialog::btOKClick);
    connect(annuler, &QPushButton::clicked, this, &QDialog::reject);
    auto* validation = new QHBoxLayout;
    validation->addStretch();
    validation->addWidget(ok);
    validation->addWidget(annuler);

    // The formula rows go on the left, with the format and interval groups stacked to their right.
    auto* side = new QVBoxLayout;
    side->addWidget(format_);
    side->addWidget(intervalle_);
    auto* top = new QHBoxLayout;
    top->addLayout(rows);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    if (note != nullptr) layout->addWidget(note);
    layout->addLayout(validation);

    // Each change in the groups is written at once into the current record of the copy, so these
    // groups need no store step of their own at OK.
    connect(format_, &CurveFormatGroup::couleurChanged, this,
            [this](platform::Colour c) { Courante().Format.Couleur = c; });
    connect(format_, &CurveFormatGroup::epaisseurChanged, this,
            [this](int e) { Courante().Format.Epaisseur = e; });
    connect(format_, &CurveFormatGroup::styleChanged, this,
            [this](int s) { Courante().Format.Style = s; });
    // The other-options editor works in place on the current record's format and points. %1 in its
    // title becomes current_ + 1, so the first curve is numbered 1.
    connect(format_, &CurveFormatGroup::autresOptions, this, [this] {
        Record& c = Courante();
        autresOptions_.Editer(captions_.otherOptionsTitle.arg(current_ + 1), c.Format, c.Points,
                              nullptr);
    });
    // A new bound is stored first, then BoundsChanged lets the derived dialog refresh its row. The
    // base version does nothing.
    connect(intervalle_, &IntervalGroup::tMinChanged, this, [this](const std::string& t) {
        Courante().TMin = t;
        BoundsChanged(current_);
    });
    connect(intervalle_, &IntervalGroup::tMaxChanged, this, [this](const std::string& t) {
        Courante().TMax = t;
        BoundsChanged(current_);
    });
    connect(intervalle_, &IntervalGroup::nbValeursChanged, this,
            [this](int v) { Courante().NbPoints = v; });
}

template <typename Record>
QLabel* ParameterCurveListDialog<Record>::NewFormulaLabel(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setFont(FormulaFont());
    return label;
}

template <typename Record>
DecimalLineEdit* ParameterCurveListDialog<Record>::NewFormulaEdit(int index, const QString& name,
                                                                  int minimumWidth) {
    auto* edit = new DecimalLineEdit(this);
    edit->setObjectName(name);
    edit->setFont(FormulaFont());
    edit->setMinimumWidth(minimumWidth);
    // Entering the edit makes its curve current, which swaps the groups to that record.
    connect(edit, &DecimalLineEdit::entered, this, [this, index] { Entrer(index); });
    return edit;
}

template <typename Record> QCheckBox* ParameterCurveListDialog<Record>::NewDrawnBox(int index) {
    auto* box = new QCheckBox(this);
    // The box writes Dessinee into the record of its own fixed index, not into the current one.
    connect(box, &QCheckBox::toggled, this, [this, index](bool on) { Copie(index).Dessinee = on; });
    return box;
}

// The copy is replaced before the rows are shown so that ShowRow reads the new records. Entrer(0)
// then puts the first curve in the groups.
template <typename Record> void ParameterCurveListDialog<Record>::Charger(const Records& courbes) {
    copie_ = courbes;
    for (int i = 0; i < kNombreCourbes; ++i) ShowRow(i);
    Entrer(0);
    FirstEdit()->setFocus();
}

// The caller's records are overwritten only when the dialog is accepted.
template <typename Record> bool ParameterCurveListDialog<Record>::Editer(Records& courbes) {
    Charger(courbes);
    if (exec() != QDialog::Accepted) return false;
    courbes = copie_;
    return true;
}

// Moving to another curve validates the interval group first, while current_ still names the old
// curve, so any change signal it emits while validating lands in the old record. The titles then
// use index + 1; for example, index 2 shows curve 3.
template <typename Record> void ParameterCurveListDialog<Record>::Entrer(int index) {
    if (index != current_) intervalle_->Valider();
    current_ = index;
    const Record& c = Courante();
    format_->setTitle(captions_.formatTitle.arg(index + 1));
    format_->Show(c.Format.Couleur, c.Format.Epaisseur, c.Format.Style);
    intervalle_->setTitle(captions_.intervalTitle.arg(index + 1));
    intervalle_->Show(c.TMin, c.TMax, c.NbPoints);
}

// Every row is stored into the copy, and the interval group is validated for the current curve,
// before accept lets Editer copy the records back.
template <typename Record> void ParameterCurveListDialog<Record>::btOKClick() {
    for (int i = 0; i < kNombreCourbes; ++i) StoreRow(i);
    intervalle_->Valider();
    accept();
}

// Messages go to the sink when one is set, and otherwise to a warning box owned by the dialog.
template <typename Record> void ParameterCurveListDialog<Record>::Signaler(const QString& text) {
    if (message_) {
        message_(text);
    } else {
        QMessageBox::warning(this, QStringLiteral("Plotane"), text);
    }
}

// These match the extern declarations in the header. The member definitions live only here, so
// these two record types are the ones the template can be used with.
template class ParameterCurveListDialog<TCourbesParametrees>;
template class ParameterCurveListDialog<TCourbesPolaires>;

} // namespace plotane::curves
