#pragma once

#include "platform/canvas/colour.h"

#include <QPushButton>

#include <functional>
#include <optional>

namespace plotane::frame {

// A button filled with a colour; clicking it opens the colour dialog (or the
// chooser given, in tests) and keeps the colour chosen.
class ColourPanel : public QPushButton {
    Q_OBJECT
public:
    using Chooser = std::function<std::optional<platform::Colour>(platform::Colour)>;

    explicit ColourPanel(const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] platform::Colour Colour() const { return colour_; }
    void SetColour(platform::Colour colour);
    void SetChooser(Chooser chooser) { chooser_ = std::move(chooser); }

signals:
    void colourChanged(platform::Colour colour);

private:
    platform::Colour colour_ = platform::colours::White;
    Chooser chooser_;
};

} // namespace plotane::frame
