#pragma once

#include "plotane/curves/curve_records.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace plotane::frame {
class ColourGrid;
}

namespace plotane::curves {

class DecimalLineEdit;

// "Autres options": the line families, the progression and the ten special
// points of one curve, shared by functions, parametric and polar curves. Works
// on a copy; OK gives it back, Annuler drops it.
class TfmAutresOptions : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    // The tangent at an abscissa, written around its text; empty for curves
    // that have no such preview.
    using TangentPreview = std::function<std::string(double abscisse, const std::string& texte)>;

    explicit TfmAutresOptions(QWidget* parent = nullptr);

    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    // Loads the options; the caption tells a parametric curve ("paramétrée")
    // from a function.
    void Charger(const QString& caption, const FormatCourbe& format,
                 const PointsParticuliers& points, TangentPreview preview);
    [[nodiscard]] const FormatCourbe& Format() const { return format_; }
    [[nodiscard]] const PointsParticuliers& Points() const { return points_; }

    // Loads, shows modally and, on OK, writes the options back; true on OK.
    bool Editer(const QString& caption, FormatCourbe& format, PointsParticuliers& points,
                TangentPreview preview);

    // Leaving the abscissa field: a constant, or an empty field that frees the slot.
    void edAbscisseExit();

private:
    void BuildControls();
    void SelectPoint(int index);
    void ShowPoint();
    void UpdateEnabled();
    void UpdatePreview();
    void Signaler(const QString& text);
    [[nodiscard]] PointParticulier& Current() {
        return points_[static_cast<std::size_t>(current_)];
    }

    FormatCourbe format_;
    PointsParticuliers points_;
    TangentPreview preview_;
    int current_ = 0;
    QString shownAbscisse_; // the abscissa field as last filled
    bool showing_ = false;
    MessageSink message_;

    QCheckBox* cbEnveloppe_;
    QCheckBox* cbDeveloppee_;
    QCheckBox* cbVoirProgression_;
    QSpinBox* seVitesse_;
    QButtonGroup* rgPoints_;
    QGroupBox* gbPoint_;
    QLabel* lbAbscisse_;
    DecimalLineEdit* edAbscisse_;
    QLineEdit* edNom_;
    QPushButton* btPolice_;
    std::array<QPushButton*, 9> btPositions_{};
    QLabel* lbPosition_;
    frame::ColourGrid* cgCouleurPoint_;
    QCheckBox* cbLignesCote_;
    QCheckBox* cbTangente_;
    QCheckBox* cbFlecheTangente_;
    QCheckBox* cbNormale_;
    QCheckBox* cbEquationTangente_;
    QLabel* lbEquationTangente_;
};

} // namespace plotane::curves
