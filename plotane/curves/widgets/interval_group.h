#pragma once

#include <QGroupBox>
#include <QSpinBox>

#include <functional>
#include <string>

namespace plotane::curves {

class DecimalLineEdit;

// Number of parameter values: steps of 1 below 100, of 10 up to 1000 and of
// 100 above (or always `fixedStep` when it is not 0).
class NbValeursSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit NbValeursSpinBox(int fixedStep, QWidget* parent = nullptr);
    void stepBy(int steps) override;

private:
    int fixedStep_;
};

// The parameter interval of the curve being edited: "T minimum :",
// "T maximum :" and the number of values. A bound that is not a constant is
// refused with "La constante ... n'est pas correcte" and the stored text comes back.
class IntervalGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Captions {
        QString tMin, tMax, nbValeurs;
        int fixedStep = 0;
    };
    using MessageSink = std::function<void(const QString&)>;

    IntervalGroup(const Captions& captions, QWidget* parent = nullptr);
    void SetMessageSink(MessageSink sink) { message_ = std::move(sink); }

    void Show(const std::string& tMin, const std::string& tMax, int nbPoints);
    [[nodiscard]] DecimalLineEdit* EditTMin() const { return edTMin_; }
    [[nodiscard]] DecimalLineEdit* EditTMax() const { return edTMax_; }
    [[nodiscard]] NbValeursSpinBox* NbValeurs() const { return udNbValeurs_; }
    // Checks both bounds as when they are left.
    void Valider();

signals:
    void tMinChanged(const std::string& text);
    void tMaxChanged(const std::string& text);
    void nbValeursChanged(int value);

private:
    void Check(DecimalLineEdit* edit, std::string& stored, bool isMin);

    DecimalLineEdit* edTMin_;
    DecimalLineEdit* edTMax_;
    NbValeursSpinBox* udNbValeurs_;
    std::string tMin_;
    std::string tMax_;
    bool showing_ = false;
    MessageSink message_;
};

} // namespace plotane::curves
