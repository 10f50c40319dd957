/*
 * Builds the Align tool window: a two-column grid of buttons, one per alignment command, each
 * emitting command with its CommandNumber when clicked. The window emits visibilityChanged on
 * every show and hide, so its owner can track whether the palette is open.
 */
#include "tovo/editor/align_palette.h"

#include <QGridLayout>
#include <QPushButton>

namespace tovo::editor {

TAlignForm::TAlignForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TAlignForm"));
    setWindowTitle(QStringLiteral("Align"));
    auto* layout = new QGridLayout(this);
    const std::pair<CommandNumber, const char*> buttons[] = {
        {CommandNumber::AlignLeft, "Align left Edges (Ctrl+Alt+L)"},
        {CommandNumber::AlignTop, "Align Tops (Ctrl+Alt+T)"},
        {CommandNumber::AlignRight, "Align right Edges (Ctrl+Alt+R)"},
        {CommandNumber::AlignBottom, "Align Bottoms (Ctrl+Alt+B)"},
        {CommandNumber::SpaceHorizontally, "Space equally, horizontally (Ctrl+Alt+H)"},
        {CommandNumber::SpaceVertically, "Space equally, vertically (Ctrl+Alt+V)"},
        {CommandNumber::FillToRectangle, "Fill to rectangle"},
        {CommandNumber::FillToEllipse, "Fill to Ellipse"},
    };
    int index = 0;
    // Buttons fill the grid row by row, two per row, in the array's order, so entries 0 and 1
    // share row 0.
    for (const auto& [number, hint] : buttons) {
        // The caption is the hint's first three blank-separated words, e.g. "Align left Edges";
        // the full hint, with its shortcut, goes to the tooltip and the status tip.
        auto* button =
            new QPushButton(QString::fromLatin1(hint).section(QLatin1Char(' '), 0, 2), this);
        button->setToolTip(QString::fromLatin1(hint));
        button->setStatusTip(QString::fromLatin1(hint));
        // The tag property keeps the command number on the button as an int.
        button->setProperty("tag", static_cast<int>(number));
        // filling a rectangle is not offered
        button->setEnabled(number != CommandNumber::FillToRectangle);
        connect(button, &QPushButton::clicked, this,
                [this, number = number] { emit command(number); });
        layout->addWidget(button, index / 2, index % 2);
        ++index;
    }
}

void TAlignForm::showEvent(QShowEvent* event) {
    // The base handler runs first; the signal then reports the new state.
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

void TAlignForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace tovo::editor
