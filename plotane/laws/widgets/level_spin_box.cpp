/*
 * Makes a QSpinBox hold a confidence level in tenths of a percent, from 0 to 1000, while the user
 * reads and types percent. Percent parses typed text with either decimal separator. valueFromText
 * rounds the parsed value to the nearest tenth. validate keeps entries to at most one decimal
 * digit and no more than the maximum.
 */
#include "plotane/laws/widgets/level_spin_box.h"

#include "plotane/frame/number_text.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace plotane::laws {

namespace {

std::optional<double> Percent(const QString& text) {
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double percent = number.toDouble(&ok);
    return ok ? std::optional(percent) : std::nullopt;
}

} // namespace

LevelSpinBox::LevelSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 1000);
}

QString LevelSpinBox::textFromValue(int tenths) const {
    return QString::fromStdString(frame::FormatGeneral(tenths / 10.0, 6));
}

int LevelSpinBox::valueFromText(const QString& text) const {
    const auto percent = Percent(text);
    // Text that does not parse keeps the current value instead of falling to 0.
    if (!percent) return value();
    return static_cast<int>(std::lround(*percent * 10));
}

QValidator::State LevelSpinBox::validate(QString& text, int&) const {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*\d*([.,]\d?)?\s*$)"));
    if (!pattern.match(text).hasMatch()) return QValidator::Invalid;
    const auto percent = Percent(text);
    if (!percent) return QValidator::Intermediate;
    const int tenths = static_cast<int>(std::lround(*percent * 10));
    // A level above the maximum is Invalid, so 100,1 cannot be typed at all; an empty field is
    // only Intermediate.
    if (tenths > maximum()) return QValidator::Invalid;
    return tenths < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

} // namespace plotane::laws
