#pragma once

#include "plotane/document/statistics.h"
#include "plotane/statistics/document/record_charts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plotane::frame {
class ColourPanel;
}

namespace plotane::statistics {

class BoxesTab;
class ClassesTab;
class DiscreteTab;
class NonNumericTab;

// "Statistiques à une variable": four series in four tabs, every one of which
// is drawn when it holds data and "Dessiner la série statistique" is ticked.
class TfmStatistiques1var : public QDialog {
    Q_OBJECT
public:
    using MessageSink = std::function<void(const QString&)>;

    explicit TfmStatistiques1var(QWidget* parent = nullptr);
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void Charger(const document::Statistiques1Var& serie);
    void Enregistrer(document::Statistiques1Var& serie) const;
    bool Editer(document::Statistiques1Var& serie);
    // What the drawing needs beyond the record: the run's own settings.
    [[nodiscard]] OneVariableExtras Extras() const;

    [[nodiscard]] NonNumericTab& NonNumerique() { return *tsNonNumerique_; }
    [[nodiscard]] DiscreteTab& Discrete() { return *tsDiscrete_; }
    [[nodiscard]] ClassesTab& Classes() { return *tsContinue_; }
    [[nodiscard]] BoxesTab& Boites() { return *tsBoitesMultiples_; }
    [[nodiscard]] QStringList Calculs(bool classes) const;
    // "&Effacer tout": the grid of the active tab.
    void btAnnulerClick();
    void Valider() { mnOkClick(); }
    void ShowTab(int index);

private:
    void mnOkClick();
    void Inform(const QString& text);

    QTabWidget* pageControl1_;
    NonNumericTab* tsNonNumerique_;
    DiscreteTab* tsDiscrete_;
    ClassesTab* tsContinue_;
    BoxesTab* tsBoitesMultiples_;
    QLineEdit* edTitre_;
    QPushButton* btPolice_;
    frame::ColourPanel* btCouleur_;
    QCheckBox* cbDessinerSerieStatistique_;
    QString police_ = QStringLiteral("Arial");
    MessageSink message_;
};

} // namespace plotane::statistics
