#pragma once

#include "plotane/curves/curve_records.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;

namespace plotane::curves {

class CurveFormatGroup;
class DecimalLineEdit;
class IntervalGroup;
class TfmAutresOptions;

// "Liste des courbes polaires r=f(t)": ten formulas of t, with formats and
// intervals. No syntax check here: a formula that does not compile is not drawn.
class TfmListeCourbesPolaires : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    using Records = std::array<TCourbesPolaires, kNombreCourbes>;

    TfmListeCourbesPolaires(TfmAutresOptions& autresOptions, QWidget* parent = nullptr);

    void SetMessageSink(MessageSink sink);
    void Charger(const Records& courbes);
    [[nodiscard]] const Records& Resultat() const { return copie_; }
    bool Editer(Records& courbes);

    [[nodiscard]] DecimalLineEdit* Edit(int numero) const {
        return edits_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] IntervalGroup* Intervalle() const { return intervalle_; }
    void btOKClick();

private:
    void BuildControls();
    void Entrer(int index);
    void Quitter(int index);
    [[nodiscard]] TCourbesPolaires& Courante() {
        return copie_[static_cast<std::size_t>(current_)];
    }

    TfmAutresOptions& autresOptions_;
    Records copie_;
    int current_ = 0;

    std::array<DecimalLineEdit*, kNombreCourbes> edits_{};
    std::array<QCheckBox*, kNombreCourbes> checks_{};
    CurveFormatGroup* format_;
    IntervalGroup* intervalle_;
};

} // namespace plotane::curves
