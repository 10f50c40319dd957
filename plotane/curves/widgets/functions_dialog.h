#pragma once

#include "plotane/curves/curve_records.h"
#include "plotane/frame/world_window.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace plotane::curves {

class CurveFormatGroup;
class DecimalLineEdit;
class TfmAutresOptions;

// "Liste des fonctions": the ten formulas f1 ... f10 with their formats. Works
// on a copy of the records; OK compiles every formula into FunctionSlots,
// reports those that do not compile and commits the copy.
class TfmListeFonctions : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    TfmListeFonctions(TfmAutresOptions& autresOptions, QWidget* parent = nullptr);

    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    // Loads the document's records and the options that new formats take.
    void Charger(const std::array<TCourbes, kNombreCourbes>& fonctions,
                 const frame::OptionsTrace& options, const frame::WorldWindow& fenetre);
    [[nodiscard]] const std::array<TCourbes, kNombreCourbes>& Resultat() const { return copie_; }

    // Loads, shows modally; on OK the records are replaced. True on OK.
    bool Editer(std::array<TCourbes, kNombreCourbes>& fonctions, const frame::OptionsTrace& options,
                const frame::WorldWindow& fenetre);

    void btOKClick();
    // Annuler and Escape: the edits go back to the document and FunctionSlots
    // are compiled again from it.
    void reject() override;
    [[nodiscard]] DecimalLineEdit* Edit(int numero) const;

private:
    void BuildControls();
    void Entrer(int index);
    void Quitter(int index);
    void Inserer(const QString& text);
    void PaintEdit(int index);
    void AutresOptions();
    void Signaler(const QString& text);
    [[nodiscard]] TCourbes& Courante() { return copie_[static_cast<std::size_t>(current_)]; }

    TfmAutresOptions& autresOptions_;
    std::array<TCourbes, kNombreCourbes> document_;
    std::array<TCourbes, kNombreCourbes> copie_;
    frame::OptionsTrace options_;
    frame::WorldWindow fenetre_;
    int current_ = 0;
    std::array<int, kNombreCourbes> carets_{};
    MessageSink message_;

    std::array<DecimalLineEdit*, kNombreCourbes> edits_{};
    std::array<QCheckBox*, kNombreCourbes> checks_{};
    std::array<QLabel*, kNombreCourbes> labels_{};
    CurveFormatGroup* format_;
};

} // namespace plotane::curves
