#include "tovo/editor/align_palette.h"

#include <QGridLayout>
#include <QPushButton>

namespace tovo::editor {

TAlignForm::TAlignForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TAlignForm"));
    setWindowTitle(QStringLiteral("Align"));
    auto* layout = new QGridLayout(this);
    const std::pair<int, const char*> buttons[] = {
        {21, "Align left Edges (Ctrl+Alt+L)"},
        {23, "Align Tops (Ctrl+Alt+T)"},
        {22, "Align right Edges (Ctrl+Alt+R)"},
        {24, "Align Bottoms (Ctrl+Alt+B)"},
        {25, "Space equally, horizontally (Ctrl+Alt+H)"},
        {26, "Space equally, vertically (Ctrl+Alt+V)"},
        {27, "Fill to rectangle"},
        {28, "Fill to Ellipse"},
    };
    int index = 0;
    for (const auto& [tag, hint] : buttons) {
        auto* button = new QPushButton(QString::number(tag), this);
        button->setText(QString::fromLatin1(hint).section(QLatin1Char(' '), 0, 2));
        button->setToolTip(QString::fromLatin1(hint));
        button->setStatusTip(QString::fromLatin1(hint));
        button->setProperty("tag", tag);
        button->setEnabled(tag != 27); // filling a rectangle is not offered
        connect(button, &QPushButton::clicked, this, [this, tag = tag] { emit command(tag); });
        layout->addWidget(button, index / 2, index % 2);
        ++index;
    }
}

void TAlignForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    emit visibilityChanged(true);
}

void TAlignForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace tovo::editor
