#pragma once

#include "plotane/document/laws.h"
#include "plotane/laws/discrete_laws.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace platform {
class DataGrid;
}
namespace plotane::curves {
class DecimalLineEdit;
}
namespace plotane::frame {
class ColourPanel;
}

namespace plotane::laws {

// How a law dialog was closed.
enum class IssueDialogue { Valide, Efface, Annule };

// The binomial and Poisson dialogs: the law's parameter, the computation, the
// results grid recomputed as the user types, colours, thickness, title and
// what the drawing shows.
class DiscreteLawDialog : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    [[nodiscard]] platform::DataGrid& Resultats() { return *asgResultats_; }
    [[nodiscard]] QString ResultText() const;
    // The dialog's buttons, as a user presses them.
    void Valider() { mnOkClick(); }
    void EffacerTout();

protected:
    DiscreteLawDialog(bool poisson, QWidget* parent);

    // The table for the controls' values, or nothing when the parameter is out of range.
    [[nodiscard]] virtual std::optional<LawTable> Table(const Selection& selection) const = 0;
    // The sentence refusing the parameter, or nothing when it is acceptable.
    [[nodiscard]] virtual std::optional<QString> ParameterError() const = 0;

    [[nodiscard]] Selection CurrentSelection() const;
    void SetSelection(int typeCalcul, int k, int a, int b);
    // Limits k, a and b to n, starting from the values the user chose, so that
    // a passing value of n (the "2" typed on the way to "20") loses none of them.
    void FitSelectionTo(int n);
    void Recompute();
    IssueDialogue Run();
    void Inform(const QString& text);

    QSpinBox* udN_ = nullptr;
    curves::DecimalLineEdit* edParametre_;
    QRadioButton* rbEgal_;
    QRadioButton* rbInferieur_;
    QRadioButton* rbSuperieur_;
    QRadioButton* rbIntervalle_;
    QButtonGroup* calcul_;
    QSpinBox* udK_;
    QSpinBox* udA_;
    QSpinBox* udB_;
    platform::DataGrid* asgResultats_;
    frame::ColourPanel* pnCouleurHistogramme_;
    frame::ColourPanel* pnCouleurZone_;
    QButtonGroup* rgEpaisseur_;
    QLineEdit* edTitre_;
    QCheckBox* cbAffichageResultat_;
    QCheckBox* cbAffichageParametres_;

private:
    void mnOkClick();
    void RememberChosenValues();

    // k, a and b as the user last set them; n only limits what is shown.
    int chosenK_ = 0;
    int chosenA_ = 0;
    int chosenB_ = 0;
    bool poisson_;
    bool erased_ = false;
    MessageSink message_;
};

// "Loi binomiale".
class TfmLoiBinomiale : public DiscreteLawDialog {
    Q_OBJECT
public:
    explicit TfmLoiBinomiale(QWidget* parent = nullptr);
    void Charger(const document::LoiBinomiale& loi);
    void Enregistrer(document::LoiBinomiale& loi) const;
    // Fills, shows modally, writes back on OK; "&Effacer tout" removes the law.
    IssueDialogue Editer(document::LoiBinomiale& loi);

protected:
    [[nodiscard]] std::optional<LawTable> Table(const Selection& selection) const override;
    [[nodiscard]] std::optional<QString> ParameterError() const override;
};

// "Loi de Poisson".
class TfmLoiPoisson : public DiscreteLawDialog {
    Q_OBJECT
public:
    explicit TfmLoiPoisson(QWidget* parent = nullptr);
    void Charger(const document::LoiPoisson& loi);
    void Enregistrer(document::LoiPoisson& loi) const;
    IssueDialogue Editer(document::LoiPoisson& loi);

protected:
    [[nodiscard]] std::optional<LawTable> Table(const Selection& selection) const override;
    [[nodiscard]] std::optional<QString> ParameterError() const override;
};

} // namespace plotane::laws
