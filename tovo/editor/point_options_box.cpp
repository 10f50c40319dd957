/*
 * Builds a group box of spin boxes and check boxes for point display options and keeps the check
 * boxes obeying the border rules. Every check box toggle reruns ApplyRules, which enables,
 * disables or clears the dependent boxes. SetOptions loads a value into the controls and keeps it
 * in base_, and Options rebuilds a value from base_ plus the controls. SetControlsEnabled stores
 * enabled_, which ApplyRules also reads, so a disabled box keeps its dependent boxes disabled even
 * when their rule would allow them.
 */
#include "tovo/editor/point_options_box.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>

namespace tovo::editor {

PointOptionsBox::PointOptionsBox(const QString& title, bool withNumberSize, QWidget* parent)
    : QGroupBox(title, parent) {
    auto* layout = new QFormLayout(this);
    // Without withNumberSize, numberSize stays null, and SetOptions, Options and
    // SetControlsEnabled all skip it.
    if (withNumberSize) {
        numberSize = new QSpinBox(this);
        numberSize->setRange(1, 10);
        layout->addRow(QStringLiteral("Number Size"), numberSize);
    }
    radius = new QSpinBox(this);
    radius->setRange(0, 15);
    layout->addRow(QStringLiteral("Radius"), radius);
    showNumber = new QCheckBox(QStringLiteral("Show Number"), this);
    showBorder = new QCheckBox(QStringLiteral("Show Border"), this);
    fillPoint = new QCheckBox(QStringLiteral("Fill point"), this);
    borderByColour = new QCheckBox(QStringLiteral("Border by Color"), this);
    doubleBorder = new QCheckBox(QStringLiteral("Double Border"), this);
    for (QCheckBox* box : {showNumber, showBorder, fillPoint, borderByColour, doubleBorder}) {
        layout->addRow(box);
        // An unchecking done inside ApplyRules emits toggled again; that nested call sees the same
        // state and changes nothing more.
        connect(box, &QCheckBox::toggled, this, [this] { ApplyRules(); });
    }
}

void PointOptionsBox::ApplyRules() {
    const bool border = showBorder->isChecked();
    // For example, a border with the number shown gives fillAllowed false, so "Fill point" is
    // disabled and unchecked.
    const bool fillAllowed = border && !showNumber->isChecked();
    fillPoint->setEnabled(enabled_ && fillAllowed);
    if (!fillAllowed) fillPoint->setChecked(false);
    for (QCheckBox* box : {doubleBorder, borderByColour}) {
        box->setEnabled(enabled_ && border);
        if (!border) box->setChecked(false);
    }
}

void PointOptionsBox::SetOptions(const network::PointOptions& options) {
    const auto consistent = network::Consistent(options);
    radius->setValue(consistent.radius);
    if (numberSize) numberSize->setValue(consistent.numberSize);
    showNumber->setChecked(consistent.showNumber);
    showBorder->setChecked(consistent.showBorder);
    fillPoint->setChecked(consistent.fillPoint);
    borderByColour->setChecked(consistent.borderByColour);
    doubleBorder->setChecked(consistent.doubleBorder);
    base_ = consistent;
    ApplyRules();
    fillPoint->setChecked(consistent.fillPoint);
}

network::PointOptions PointOptionsBox::Options() const {
    // Starting from base_ means that without a number size spin box, numberSize keeps the value
    // SetOptions stored.
    network::PointOptions options = base_;
    // The spin box ranges, 0..15 here and 1..10 for the number size, fit in std::uint16_t.
    options.radius = static_cast<std::uint16_t>(radius->value());
    if (numberSize) options.numberSize = static_cast<std::uint16_t>(numberSize->value());
    options.showNumber = showNumber->isChecked();
    options.showBorder = showBorder->isChecked();
    options.fillPoint = fillPoint->isChecked();
    options.borderByColour = borderByColour->isChecked();
    options.doubleBorder = doubleBorder->isChecked();
    return network::Consistent(options);
}

void PointOptionsBox::SetControlsEnabled(bool enabled) {
    enabled_ = enabled;
    // The three dependent boxes are left to ApplyRules, which enables them only when enabled_ is
    // set and their rule allows it.
    for (QWidget* w : std::initializer_list<QWidget*>{radius, showNumber, showBorder})
        w->setEnabled(enabled);
    if (numberSize) numberSize->setEnabled(enabled);
    ApplyRules();
}

} // namespace tovo::editor
