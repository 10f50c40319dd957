/*
 * Edits a length held as an integer count of tenths of a millimetre: the value is shown through
 * FormatTenths followed by " mm", and typed text is read back by dropping "mm", taking a comma as
 * the decimal point and multiplying by ten with ties away from zero, so "2,5 mm" gives 25.
 */
#include "plotane/frame/tenths_spin_box.h"

#include "plotane/frame/length_text.h"
#include "plotane/frame/rounding.h"

#include <QRegularExpression>

namespace plotane::frame {

TenthsSpinBox::TenthsSpinBox(QWidget* parent) : QSpinBox(parent) {}

QString TenthsSpinBox::textFromValue(int value) const {
    return QString::fromStdString(FormatTenths(value)) + QStringLiteral(" mm");
}

int TenthsSpinBox::valueFromText(const QString& text) const {
    QString number = text;
    number.remove(QStringLiteral("mm")).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double millimetres = number.trimmed().toDouble(&ok);
    // Text that still does not parse keeps the current value instead of jumping to zero.
    if (!ok) return value();
    return static_cast<int>(RoundHalfAwayFromZero(millimetres * 10));
}

QValidator::State TenthsSpinBox::validate(QString& text, int&) const {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*\d*([.,]\d?)?\s*(m|mm)?\s*$)"));
    return pattern.match(text).hasMatch() ? QValidator::Acceptable : QValidator::Invalid;
}

} // namespace plotane::frame
