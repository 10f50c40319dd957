/*
 * Provides a spin box whose step grows with its value and a group box that edits a parameter
 * interval. Show fills the fields with showing_ set, so that changes made by the code emit no
 * signal and are not checked. Leaving a bound edit, or calling Valider, runs Check. Check accepts
 * only text that reads as a constant, stores it cut to kLongueurBorneT and emits tMinChanged or
 * tMaxChanged. Other text puts the stored text back and is reported.
 */
#include "plotane/curves/widgets/interval_group.h"

#include "plotane/curves/curve_records.h"
#include "plotane/curves/widgets/decimal_line_edit.h"
#include "plotane/curves/widgets/text_codec.h"
#include "plotane/engine/constant.h"

#include <QFormLayout>
#include <QMessageBox>

namespace plotane::curves {

NbValeursSpinBox::NbValeursSpinBox(int fixedStep, QWidget* parent)
    : QSpinBox(parent), fixedStep_(fixedStep) {
    setRange(kNbPointsMin, kNbPointsMax);
    setValue(200);
}

void NbValeursSpinBox::stepBy(int steps) {
    // A non-zero fixed step ignores the graded scheme.
    if (fixedStep_ != 0) {
        setValue(value() + steps * fixedStep_);
        return;
    }
    const int v = value();
    const bool up = steps > 0;
    int step = 100;
    // The step depends on the value and the direction, so each boundary is left by the finer step
    // going down. At 100, down gives 99 and up gives 110; at 1000, down gives 990 and up gives
    // 1100. setValue clamps the result to the range.
    if (v < 100 || (v == 100 && !up))
        step = 1;
    else if (v < 1000 || (v == 1000 && !up))
        step = 10;
    setValue(v + steps * step);
}

IntervalGroup::IntervalGroup(const Captions& captions, QWidget* parent)
    : QGroupBox(parent), edTMin_(new DecimalLineEdit(this)), edTMax_(new DecimalLineEdit(this)),
      udNbValeurs_(new NbValeursSpinBox(captions.fixedStep, this)) {
    edTMin_->setObjectName(QStringLiteral("edTMin"));
    edTMax_->setObjectName(QStringLiteral("edTMax"));
    udNbValeurs_->setObjectName(QStringLiteral("udNbValeurs"));
    edTMin_->setMaxLength(static_cast<int>(kLongueurBorneT));
    edTMax_->setMaxLength(static_cast<int>(kLongueurBorneT));
    auto* layout = new QFormLayout(this);
    layout->addRow(captions.tMin, edTMin_);
    layout->addRow(captions.tMax, edTMax_);
    layout->addRow(captions.nbValeurs, udNbValeurs_);
    connect(edTMin_, &DecimalLineEdit::left, this, [this] { Check(edTMin_, tMin_, true); });
    connect(edTMax_, &DecimalLineEdit::left, this, [this] { Check(edTMax_, tMax_, false); });
    // Only user changes are forwarded; values set by Show emit nothing.
    connect(udNbValeurs_, &QSpinBox::valueChanged, this, [this](int v) {
        if (!showing_) emit nbValeursChanged(v);
    });
}

void IntervalGroup::Show(const std::string& tMin, const std::string& tMax, int nbPoints) {
    showing_ = true;
    tMin_ = tMin;
    tMax_ = tMax;
    edTMin_->setText(DepuisWindows1252(tMin));
    edTMax_->setText(DepuisWindows1252(tMax));
    udNbValeurs_->setValue(nbPoints);
    showing_ = false;
}

void IntervalGroup::Valider() {
    Check(edTMin_, tMin_, true);
    Check(edTMax_, tMax_, false);
}

void IntervalGroup::Check(DecimalLineEdit* edit, std::string& stored, bool isMin) {
    if (showing_) return;
    const std::string text = VersWindows1252(edit->text().trimmed());
    // Unchanged text neither checks nor emits.
    if (text == stored) return;
    if (!engine::ReadConstant(text)) {
        const QString message =
            QStringLiteral("La constante ") + edit->text() + QStringLiteral(" n'est pas correcte");
        // The field goes back to the last accepted text before the message is shown.
        edit->setText(DepuisWindows1252(stored));
        if (message_) {
            message_(message);
        } else {
            QMessageBox::warning(this, QStringLiteral("Plotane"), message);
        }
        return;
    }
    // The cut matches the edit's maximum length.
    stored = text.substr(0, kLongueurBorneT);
    if (isMin) {
        emit tMinChanged(stored);
    } else {
        emit tMaxChanged(stored);
    }
}

} // namespace plotane::curves
