#pragma once

#include "plotane/curves/curve_records.h"
#include "plotane/curves/widgets/interval_group.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLayout;

namespace plotane::curves {

class CurveFormatGroup;
class DecimalLineEdit;
class TfmAutresOptions;

// Texts of a list of curves of t; "%1" stands for the number of the selected curve.
struct ParameterCurveListCaptions {
    QString title;
    QString formatTitle;
    QString intervalTitle;
    QString otherOptionsTitle;
    IntervalGroup::Captions interval;
};

// Ten curves of the parameter t edited on a copy that OK commits. Each kind of
// curve lays out its own rows of formulas; the format and interval groups
// beside them follow the selected curve.
template <typename Record> class ParameterCurveListDialog : public QDialog {
public:
    using MessageSink = std::function<void(const QString&)>;
    using Records = std::array<Record, kNombreCourbes>;

    void SetMessageSink(MessageSink sink);
    void Charger(const Records& courbes);
    [[nodiscard]] const Records& Resultat() const { return copie_; }
    // Loads, shows modally; on OK the records are replaced. True on OK.
    bool Editer(Records& courbes);

    [[nodiscard]] IntervalGroup* Intervalle() const { return intervalle_; }
    void btOKClick();

protected:
    ParameterCurveListDialog(TfmAutresOptions& autresOptions, ParameterCurveListCaptions captions,
                             QWidget* parent);

    // The rows, the groups on their right, `note` (when given) below them, then OK and Annuler.
    void AddGroupsAndButtons(QLayout* rows, QWidget* note = nullptr);
    [[nodiscard]] QLabel* NewFormulaLabel(const QString& text);
    // Entering the edit selects the curve `index`.
    [[nodiscard]] DecimalLineEdit* NewFormulaEdit(int index, const QString& name, int minimumWidth);
    // The box says whether the curve `index` is drawn.
    [[nodiscard]] QCheckBox* NewDrawnBox(int index);

    [[nodiscard]] Record& Copie(int index) { return copie_[static_cast<std::size_t>(index)]; }
    void Signaler(const QString& text);

private:
    // Puts the record `index` of the copy into its row.
    virtual void ShowRow(int index) = 0;
    // Stores the texts of the row `index` into the copy.
    virtual void StoreRow(int index) = 0;
    virtual void BoundsChanged(int /*index*/) {}
    [[nodiscard]] virtual DecimalLineEdit* FirstEdit() const = 0;

    void Entrer(int index);
    [[nodiscard]] Record& Courante() { return Copie(current_); }

    TfmAutresOptions& autresOptions_;
    ParameterCurveListCaptions captions_;
    Records copie_;
    int current_ = 0;
    MessageSink message_;
    CurveFormatGroup* format_;
    IntervalGroup* intervalle_;
};

extern template class ParameterCurveListDialog<TCourbesParametrees>;
extern template class ParameterCurveListDialog<TCourbesPolaires>;

} // namespace plotane::curves
