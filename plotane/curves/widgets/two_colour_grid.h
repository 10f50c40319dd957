#pragma once

#include "platform/canvas/colour.h"

#include <QWidget>

namespace plotane::curves {

// The sixteen standard colours, two of them chosen at once: the left button
// picks the first ("T"), the right button the second ("F").
class TwoColourGrid : public QWidget {
    Q_OBJECT
public:
    explicit TwoColourGrid(QWidget* parent = nullptr);

    [[nodiscard]] platform::Colour First() const { return first_; }
    [[nodiscard]] platform::Colour Second() const { return second_; }
    void SetColours(platform::Colour first, platform::Colour second);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void coloursChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    [[nodiscard]] QRect CellRect(int index) const;

    platform::Colour first_ = platform::colours::Black;
    platform::Colour second_ = platform::colours::Black;
};

} // namespace plotane::curves
