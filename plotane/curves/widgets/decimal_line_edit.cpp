/*
 * A line edit that turns a typed "." or "," into the application's decimal separator. It emits
 * entered() and left() after the base class has handled the focus change.
 */
#include "plotane/curves/widgets/decimal_line_edit.h"

#include "plotane/frame/number_text.h"

#include <QKeyEvent>

namespace plotane::curves {

DecimalLineEdit::DecimalLineEdit(QWidget* parent) : QLineEdit(parent) {}

void DecimalLineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->text() == QStringLiteral(".") || event->text() == QStringLiteral(",")) {
        insert(QString(QChar::fromLatin1(frame::kSeparateurDecimal)));
        // Returning here keeps the base class from also inserting the typed character.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DecimalLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit entered();
}

void DecimalLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit left();
}

} // namespace plotane::curves
