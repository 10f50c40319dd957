/*
 * Shows a colour as the button's background and lets a click replace it. The click asks the
 * chooser when one is set, otherwise the standard colour dialog. The new colour is applied and
 * colourChanged emitted only when it differs from the current one.
 */
#include "plotane/frame/colour_panel.h"

#include <QColorDialog>

namespace plotane::frame {

ColourPanel::ColourPanel(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setMinimumWidth(60);
    // Applies the style for the initial white.
    SetColour(colour_);
    connect(this, &QPushButton::clicked, this, [this] {
        std::optional<platform::Colour> chosen;
        // A set chooser replaces the dialog entirely; returning nullopt counts as cancelling.
        if (chooser_) {
            chosen = chooser_(colour_);
        } else {
            const QColor picked =
                QColorDialog::getColor(QColor(platform::RedOf(colour_), platform::GreenOf(colour_),
                                              platform::BlueOf(colour_)),
                                       this);
            // The dialog returns an invalid colour when cancelled, and chosen then stays empty.
            if (picked.isValid())
                chosen = platform::MakeColour(static_cast<std::uint8_t>(picked.red()),
                                              static_cast<std::uint8_t>(picked.green()),
                                              static_cast<std::uint8_t>(picked.blue()));
        }
        // Choosing the colour already shown changes nothing and emits nothing.
        if (chosen && *chosen != colour_) {
            SetColour(*chosen);
            emit colourChanged(*chosen);
        }
    });
}

void ColourPanel::SetColour(platform::Colour colour) {
    colour_ = colour;
    const QColor c(platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour));
    // Above lightness 128 the text is black, otherwise white; white itself, at 255, gets black
    // text.
    const QString text = c.lightness() > 128 ? QStringLiteral("black") : QStringLiteral("white");
    setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(c.name(), text));
}

} // namespace plotane::frame
