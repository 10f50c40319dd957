#pragma once

#include <QWidget>

class QLineEdit;
class QSpinBox;

namespace plotane::frame {

// A length shown in centimetres ("1,5 cm") and held in whole millimetres by
// an up-down: typing a number reads it as centimetres when the field is left.
class LengthEdit : public QWidget {
    Q_OBJECT
public:
    LengthEdit(int minimumMm, int maximumMm, QWidget* parent = nullptr);

    [[nodiscard]] int Millimetres() const;
    void SetMillimetres(int millimetres);
    void SetStep(int millimetres);
    [[nodiscard]] int Step() const;
    [[nodiscard]] QLineEdit* Field() const { return field_; }
    [[nodiscard]] QSpinBox* UpDown() const { return upDown_; }

signals:
    void lengthChanged(int millimetres);

private:
    void ReadField();
    void ShowValue();

    QLineEdit* field_;
    QSpinBox* upDown_; // the value; only its arrows show
};

} // namespace plotane::frame
