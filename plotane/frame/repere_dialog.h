#pragma once

#include "plotane/frame/repere.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace plotane::frame {

class ColourGrid;
class LengthEdit;
class TenthsSpinBox;

// "Définir le repère": edits the frame record. Fields are checked when left;
// OK writes every value into a new record, which Resultat() then gives.
class TfmRepere : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    using ColourChooser = std::function<std::optional<platform::Colour>(platform::Colour)>;

    explicit TfmRepere(QWidget* parent = nullptr);

    // Messages go to a modal box unless redirected (tests collect them).
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }
    void SetColourChooser(ColourChooser chooser) { chooseColour_ = std::move(chooser); }

    // Fills the controls from the frame before the dialog is shown.
    void Remplir(const Repere& repere);
    [[nodiscard]] const Repere& Resultat() const { return resultat_; }

    // Fills, shows modally and, on OK, writes the frame back; true when it changed.
    bool Editer(Repere& repere);

private:
    // The constant of an origin or unit field and the text it was last shown as.
    struct ConstantField {
        QLineEdit* edit = nullptr;
        double value = 0;
        bool containsPi = false;
        QString shownText;
    };

    enum class Sorte { OrigineX, OrigineY, UniteX, UniteY };

    void BuildControls();
    void ConnectControls();
    void ShowConstant(ConstantField& field, double value, bool asPiMultiple, int digits);
    // Checks a field's text; false (after the message, with the previous value
    // put back) when it is not acceptable.
    bool CheckConstant(Sorte sorte);
    bool CheckConstant(Sorte sorte, bool logarithmic);
    [[nodiscard]] ConstantField& Field(Sorte sorte);
    [[nodiscard]] bool LogarithmicFor(Sorte sorte) const;
    void ToggleLogarithmic(Sorte origine, bool logarithmic);
    void UpdateLogControls();
    void UpdateUnitLengthStep();
    void UpdateDashCaption();
    void UpdateInformation();
    void UpdatePreview();
    void ChooseColour(platform::Colour& colour, QPushButton* button);
    [[nodiscard]] Repere CurrentValues() const;
    void btOKClick();
    void Signaler(const QString& text);

    Repere base_;
    Repere resultat_;
    ConstantField origineX_, origineY_, uniteX_, uniteY_;
    platform::Colour couleurFond_ = platform::colours::White;
    platform::Colour couleurGrille_ = platform::colours::Purple;
    bool checking_ = false;
    MessageSink message_;
    ColourChooser chooseColour_;

    LengthEdit* udUx_;
    LengthEdit* udUy_;
    LengthEdit* udPosAxeX_;
    LengthEdit* udPosAxeY_;
    LengthEdit* udLongueurModuleX_;
    LengthEdit* udLongueurModuleY_;
    QCheckBox* cbLogX_;
    QCheckBox* cbLogY_;
    QLineEdit* edNomAxeOx_;
    QLineEdit* edNomAxeOy_;
    QCheckBox* cbRepereVisible_;
    QCheckBox* cbAxeOx_;
    QCheckBox* cbAxeOy_;
    QCheckBox* cbGraduationsCompletes_;
    QCheckBox* cbAucuneGraduation_;
    QCheckBox* cbGraduationsPar5mm_;
    QSpinBox* udChiffresSignificatifsX_;
    QSpinBox* udChiffresSignificatifsY_;
    std::array<QRadioButton*, 7> rbGrille_{};
    QSpinBox* udTaillePetitsCarreaux_;
    TenthsSpinBox* udLongueurTirets_;
    ColourGrid* cgAxes_;
    QPushButton* btCouleurFond_;
    QPushButton* btCouleurGrille_;
    QLabel* lbXMinimum_;
    QLabel* lbXMaximum_;
    QLabel* lbYMinimum_;
    QLabel* lbYMaximum_;
    QLabel* imApercuGrille_;
    QPushButton* btOK_;
    QPushButton* btAnnuler_;
};

} // namespace plotane::frame
