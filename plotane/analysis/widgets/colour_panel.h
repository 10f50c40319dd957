#pragma once

#include "platform/canvas/colour.h"

#include <QFrame>

namespace plotane::analysis {

// A coloured panel; a click opens the colour dialog and changes its colour.
class ColourPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColourPanel(const QString& hint, QWidget* parent = nullptr);

    [[nodiscard]] platform::Colour Colour() const { return colour_; }
    void SetColour(platform::Colour colour);

signals:
    void colourChanged(platform::Colour colour);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::Colour colour_ = platform::colours::White;
};

} // namespace plotane::analysis
