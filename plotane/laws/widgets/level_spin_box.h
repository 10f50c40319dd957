#pragma once

#include <QSpinBox>

namespace plotane::laws {

// A confidence level held in tenths of a percent and shown once, in percent:
// 900 reads "90", 955 reads "95,5". Either decimal separator may be typed.
class LevelSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit LevelSpinBox(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QString textFromValue(int tenths) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};

} // namespace plotane::laws
