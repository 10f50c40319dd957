#pragma once

#include "platform/canvas/colour.h"

#include <QWidget>

#include <array>

class QToolButton;

namespace plotane::frame {

// The 16 standard colours as a 4 x 4 grid of buttons; one is chosen.
class ColourGrid : public QWidget {
    Q_OBJECT
public:
    explicit ColourGrid(QWidget* parent = nullptr);

    [[nodiscard]] platform::Colour SelectedColour() const { return selected_; }
    // A colour outside the grid is kept, with no button marked.
    void SetSelectedColour(platform::Colour colour);

signals:
    void colourChanged(platform::Colour colour);

private:
    void MarkSelection();

    std::array<QToolButton*, 16> buttons_{};
    platform::Colour selected_ = platform::colours::Black;
};

} // namespace plotane::frame
