#pragma once

#include "plotane/curves/curve_records.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace plotane::curves {

class CurveFormatGroup;
class DecimalLineEdit;
class IntervalGroup;
class TfmAutresOptions;

// "Liste des courbes paramétrées": x(t) and y(t) of ten curves with their
// formats and intervals, edited on a copy that OK commits.
class TfmListeCourbesParametrees : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    using Records = std::array<TCourbesParametrees, kNombreCourbes>;

    TfmListeCourbesParametrees(TfmAutresOptions& autresOptions, QWidget* parent = nullptr);

    void SetMessageSink(MessageSink sink);
    void Charger(const Records& courbes);
    [[nodiscard]] const Records& Resultat() const { return copie_; }
    bool Editer(Records& courbes);

    [[nodiscard]] DecimalLineEdit* EditX(int numero) const {
        return editsX_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] DecimalLineEdit* EditY(int numero) const {
        return editsY_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] IntervalGroup* Intervalle() const { return intervalle_; }
    void btOKClick();

private:
    void BuildControls();
    void Entrer(int index);
    void Quitter(int index, bool isX);
    void UpdateRow(int index);
    void Signaler(const QString& text);
    [[nodiscard]] TCourbesParametrees& Courante() {
        return copie_[static_cast<std::size_t>(current_)];
    }

    TfmAutresOptions& autresOptions_;
    Records copie_;
    int current_ = 0;
    MessageSink message_;

    std::array<DecimalLineEdit*, kNombreCourbes> editsX_{};
    std::array<DecimalLineEdit*, kNombreCourbes> editsY_{};
    std::array<QCheckBox*, kNombreCourbes> checks_{};
    std::array<QLabel*, kNombreCourbes> intervals_{};
    CurveFormatGroup* format_;
    IntervalGroup* intervalle_;
};

} // namespace plotane::curves
