#pragma once

#include <QLineEdit>

namespace plotane::curves {

// An edit in which typing "." (or ",") inserts the decimal separator in use,
// and which reports when the keyboard focus arrives or leaves.
class DecimalLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DecimalLineEdit(QWidget* parent = nullptr);

signals:
    void entered();
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace plotane::curves
