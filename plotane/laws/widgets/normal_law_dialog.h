#pragma once

#include "plotane/document/laws.h"
#include "plotane/laws/normal_results.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace plotane::curves {
class DecimalLineEdit;
}
namespace plotane::frame {
class ColourPanel;
}

namespace plotane::laws {

class LevelSpinBox;

// "Loi normale": mean and standard deviation, the question asked, its answer
// recomputed as the user types, and how the Gauss curve is drawn.
class TfmLoiNormale : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    explicit TfmLoiNormale(QWidget* parent = nullptr);
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void Charger(const document::LoiNormale& loi);
    void Enregistrer(document::LoiNormale& loi) const;
    // Fills (ticking "Afficher le graphique"), shows modally, writes back on OK.
    bool Editer(document::LoiNormale& loi);

    [[nodiscard]] QString Resultat() const;
    [[nodiscard]] QString ResultatConfiance() const;
    [[nodiscard]] NormalInputs Inputs() const;
    void EffacerTout();
    void Valider() { mnOkClick(); }

private:
    void ComputeNormalResults();
    void ShowFields();
    void mnOkClick();

    curves::DecimalLineEdit* edMoyenne_;
    curves::DecimalLineEdit* edSigma_;
    QButtonGroup* calcul_;
    curves::DecimalLineEdit* edA_;
    curves::DecimalLineEdit* edB_;
    LevelSpinBox* udDegre_;
    curves::DecimalLineEdit* edProb_;
    QLabel* lblResultat_;
    QLabel* lblResultatConfiance_;
    frame::ColourPanel* pnCourbe_;
    frame::ColourPanel* pnZone_;
    QButtonGroup* rgEpaisseur_;
    QLineEdit* edTitre_;
    QCheckBox* cbDessiner_;
    QCheckBox* cbAfficher_;
    MessageSink message_;
};

} // namespace plotane::laws
