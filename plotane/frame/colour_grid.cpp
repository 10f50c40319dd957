/*
 * Lays out one checkable button per standard colour in a 4 x 4 grid, each painted with its colour
 * through a style sheet. A click records that button's colour as the selection and then emits
 * colourChanged. MarkSelection keeps every button's checked state in step with selected_.
 */
#include "plotane/frame/colour_grid.h"

#include <QGridLayout>
#include <QToolButton>

namespace plotane::frame {

namespace {

// Writes #rrggbb with two zero-padded hex digits per channel; a channel of 10 becomes "0a".
QString ColourName(platform::Colour colour) {
    return QStringLiteral("#%1%2%3")
        .arg(platform::RedOf(colour), 2, 16, QLatin1Char('0'))
        .arg(platform::GreenOf(colour), 2, 16, QLatin1Char('0'))
        .arg(platform::BlueOf(colour), 2, 16, QLatin1Char('0'));
}

} // namespace

ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    // Index i goes to row i / 4 and column i % 4, so index 5 lands in row 1, column 1.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const platform::Colour colour = platform::kStandardColours[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("couleur%1").arg(i));
        button->setCheckable(true);
        button->setFixedSize(18, 18);
        button->setStyleSheet(
            QStringLiteral("QToolButton { background: %1; border: 1px solid gray; }"
                           "QToolButton:checked { border: 2px solid black; }")
                .arg(ColourName(colour)));
        // The colour is captured by value, so each button reports its own colour.
        connect(button, &QToolButton::clicked, this, [this, colour] {
            // A click toggles a checkable button; setting the selection first lets MarkSelection
            // restore the checks, and listeners see the new SelectedColour.
            SetSelectedColour(colour);
            emit colourChanged(colour);
        });
        layout->addWidget(button, static_cast<int>(i / 4), static_cast<int>(i % 4));
        buttons_[i] = button;
    }
    // Marks the button of the default selection, if one matches.
    MarkSelection();
}

void ColourGrid::SetSelectedColour(platform::Colour colour) {
    selected_ = colour;
    MarkSelection();
}

void ColourGrid::MarkSelection() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i]->setChecked(platform::kStandardColours[i] == selected_);
    }
}

} // namespace plotane::frame
