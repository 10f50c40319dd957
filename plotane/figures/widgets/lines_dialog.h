#pragma once

#include "plotane/figures/equation_lines.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace plotane::frame {
class ColourGrid;
}
namespace plotane::curves {
class DecimalLineEdit;
}

namespace plotane::figures {

// "Droites": up to ten lines D1 ... D10 typed as reduced equations, each
// with its box "shown" and its format. Works on a copy; OK stores every
// slot with an equation and clears the empty ones.
class TfmDroites : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    explicit TfmDroites(QWidget* parent = nullptr);

    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void Charger(const Droites& droites);
    [[nodiscard]] const Droites& Resultat() const { return copie_; }
    // Loads, shows modally and stores on OK; true on OK.
    bool Editer(Droites& droites);

    void btOKClick();
    [[nodiscard]] curves::DecimalLineEdit* Edit(int numero) const {
        return edits_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] QCheckBox* Visible(int numero) const {
        return checks_[static_cast<std::size_t>(numero - 1)];
    }
    [[nodiscard]] QGroupBox* FormatBox() const { return format_; }
    // Reads a slot as leaving it does: a wrong equation is reported, a good
    // one gets its box ticked.
    void Quitter(int index);

private:
    void Entrer(int index);
    void Signaler(const std::string& cp1252);
    [[nodiscard]] TDroites& Courante() { return copie_[static_cast<std::size_t>(current_)]; }

    Droites copie_;
    int current_ = 0;
    MessageSink message_;
    std::array<QLabel*, kNombreDroites> labels_{};
    std::array<curves::DecimalLineEdit*, kNombreDroites> edits_{};
    std::array<QCheckBox*, kNombreDroites> checks_{};
    QGroupBox* format_;
    frame::ColourGrid* cgCouleur_;
    QComboBox* cbEpaisseur_;
    QComboBox* cbStyle_;
    bool showing_ = false;
};

} // namespace plotane::figures
