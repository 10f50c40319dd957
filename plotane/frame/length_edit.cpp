/*
 * Edits a length in a text field next to a spin box that holds the real value in whole
 * millimetres. Leaving the field parses its centimetre text into the spin box, which clamps it to
 * the range. A change in the spin box's value rewrites the field and emits lengthChanged. Whenever
 * the value does not change, ShowValue is called directly so the field still shows the formatted
 * text.
 */
#include "plotane/frame/length_edit.h"

#include "plotane/frame/length_text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace plotane::frame {

LengthEdit::LengthEdit(int minimumMm, int maximumMm, QWidget* parent)
    : QWidget(parent), field_(new QLineEdit(this)), upDown_(new QSpinBox(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    field_->setMaximumWidth(70);
    upDown_->setRange(minimumMm, maximumMm);
    // Only the arrows of the up-down show: its own text would repeat the field.
    upDown_->setFixedWidth(18);
    upDown_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // Transparent text hides the spin box's own digits, leaving just its arrows.
    upDown_->setStyleSheet(QStringLiteral("QSpinBox { color: transparent; }"));
    // The arrows take no focus, so keyboard focus stays in the field.
    upDown_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(field_);
    layout->addWidget(upDown_);
    layout->addStretch();
    connect(field_, &QLineEdit::editingFinished, this, &LengthEdit::ReadField);
    connect(upDown_, &QSpinBox::valueChanged, this, [this](int value) {
        ShowValue();
        emit lengthChanged(value);
    });
    ShowValue();
}

int LengthEdit::Millimetres() const {
    return upDown_->value();
}

void LengthEdit::SetMillimetres(int millimetres) {
    upDown_->setValue(millimetres);
    // Called directly because setting an equal value emits no valueChanged, and the field would
    // keep whatever was typed.
    ShowValue();
}

void LengthEdit::SetStep(int millimetres) {
    // Steps below 1 mm are raised to 1.
    upDown_->setSingleStep(std::max(millimetres, 1));
}

int LengthEdit::Step() const {
    return upDown_->singleStep();
}

void LengthEdit::ReadField() {
    // An unreadable text gives the field its value back.
    if (const auto mm = ParseCentimetresAsMm(field_->text().toStdString())) {
        upDown_->setValue(*mm); // clamped to the range by the up-down
    }
    // Restores the formatted text when the parse failed or the value did not change.
    ShowValue();
}

void LengthEdit::ShowValue() {
    field_->setText(QString::fromStdString(FormatCentimetres(upDown_->value())));
}

} // namespace plotane::frame
