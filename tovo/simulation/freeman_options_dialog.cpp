/*
 * Builds a dialog with a spin box for the iteration limit and a combo box of precision levels,
 * where an item's index is its level minus the lowest level. The constructor fills and lays out
 * the controls and loads the default options. Load puts given options into the controls, and
 * Options reads them back, rounding the iteration count to a step.
 */
#include "tovo/simulation/freeman_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace tovo::simulation {

TFormOptFreeman::TFormOptFreeman(QWidget* parent)
    : QDialog(parent), iterations(new QSpinBox(this)), precision(new QComboBox(this)) {
    setWindowTitle(QStringLiteral("Options for Scaling"));
    iterations->setRange(kMinFreemanIterations, kMaxFreemanIterations);
    iterations->setSingleStep(kFreemanIterationStep);
    for (int level = kMinPrecisionLevel; level <= kMaxPrecisionLevel; ++level) {
        const auto text = PrecisionText(level);
        precision->addItem(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Max. N of Iterations"), iterations);
    form->addRow(QStringLiteral("Precision"), precision);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    Load(FreemanOptions{});
}

void TFormOptFreeman::Load(const FreemanOptions& options) {
    iterations->setValue(options.maxIterations);
    int level = options.precisionLevel;
    if (level < kMinPrecisionLevel || level > kMaxPrecisionLevel)
        level = FreemanOptions{}.precisionLevel;
    precision->setCurrentIndex(level - kMinPrecisionLevel);
}

FreemanOptions TFormOptFreeman::Options() const {
    const int value = iterations->value();
    // A typed value between two steps counts as the nearest step.
    const int stepped =
        (value + kFreemanIterationStep / 2) / kFreemanIterationStep * kFreemanIterationStep;
    return {std::clamp(stepped, kMinFreemanIterations, kMaxFreemanIterations),
            precision->currentIndex() + kMinPrecisionLevel};
}

} // namespace tovo::simulation
