#pragma once

#include "plotane/document/family.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::curves {

class DecimalLineEdit;

// "Famille de fonctions": the formula f_p(x), the interval of p, the members'
// look, the progression display and the values of p written on the curves.
class TfmFamille : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    explicit TfmFamille(QWidget* parent = nullptr);

    // Messages go to a modal box unless redirected (tests collect them).
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void Charger(const document::TFamille& famille);
    [[nodiscard]] const document::TFamille& Resultat() const { return famille_; }

    // Loads, shows modally and, on OK, writes the family back. True on OK.
    bool Editer(document::TFamille& famille);

    // OK: refuses an incorrect bound or an interval that cannot be drawn,
    // otherwise stores every control and closes.
    void btOKClick();

    // The three bounds: 0 minimum, 1 maximum, 2 difference. Leaving one checks it.
    [[nodiscard]] DecimalLineEdit* Borne(int index) const {
        return bornes_[static_cast<std::size_t>(index)];
    }
    [[nodiscard]] QLineEdit* Expression() const { return edExpression_; }

private:
    void BuildControls();
    // Stores the bound's text and value when it is a constant; says so otherwise.
    bool CheckBorne(int index);
    void EnableDependentControls();
    void Signaler(const QString& text);

    document::TFamille famille_;
    // The bounds' texts and values as last accepted: a refused text keeps them.
    std::array<std::string, 3> textes_;
    std::array<double, 3> valeurs_{};
    std::array<std::string, 3> refuses_; // the text last refused in each field
    MessageSink message_;

    QLineEdit* edExpression_;
    std::array<DecimalLineEdit*, 3> bornes_{};
    frame::ColourGrid* cgCouleur_;
    QComboBox* cbEpaisseur_;
    QComboBox* cbStyle_;
    QCheckBox* cbVoirProgression_;
    QCheckBox* cbProgressionDetaillee_;
    QSpinBox* udVitesse_;
    QCheckBox* cbAfficherValeursP_;
    QCheckBox* cbCouleursMultiples_;
    QLineEdit* edAbscisseP_;
    std::array<QRadioButton*, 3> rbPosition_{};
};

} // namespace plotane::curves
