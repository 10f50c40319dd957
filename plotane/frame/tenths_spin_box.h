#pragma once

#include <QSpinBox>

namespace plotane::frame {

// A length held in tenths of a millimetre and shown as "2,0 mm".
class TenthsSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit TenthsSpinBox(QWidget* parent = nullptr);

protected:
    [[nodiscard]] QString textFromValue(int value) const override;
    [[nodiscard]] int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};

} // namespace plotane::frame
