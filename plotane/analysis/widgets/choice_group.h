#pragma once

#include <QGroupBox>

#include <initializer_list>
#include <utility>
#include <vector>

class QRadioButton;

namespace plotane::analysis {

// A titled group of radio buttons, numbered from 0 in their order; each
// button carries the object name given with its caption.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(const QString& title,
                std::initializer_list<std::pair<const char*, const char*>> namedCaptions,
                QWidget* parent = nullptr, int columns = 1);

    [[nodiscard]] int Value() const;
    void SetValue(int value);
    [[nodiscard]] QRadioButton* Button(int value) const;

signals:
    void valueChanged(int value);

private:
    std::vector<QRadioButton*> buttons_;
};

// The point styles 0..6 in the order of their codes.
ChoiceGroup* NewMarkGroup(const QString& title, QWidget* parent);

} // namespace plotane::analysis
