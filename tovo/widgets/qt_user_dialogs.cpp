/*
 * Shows each UserDialogs box as a modal QMessageBox over `parent_`, which may be null, after
 * turning the UTF-8 text into Qt text with LF breaks. Confirm and AskYesNoCancel map the pressed
 * button back to the interface's answer.
 */
#include "tovo/widgets/qt_user_dialogs.h"

#include "tovo/widgets/qt_text.h"

#include <QApplication>
#include <QMessageBox>

namespace tovo::widgets {
namespace {

// The texts keep their CR LF line breaks; Qt wants LF.
QString BoxText(std::string_view text) {
    // Only CR LF pairs are replaced, so "a\r\nb" becomes "a\nb" while a lone CR or LF stays as it
    // is.
    return FromUtf8(text).replace("\r\n", "\n");
}

} // namespace

void QtUserDialogs::Warning(std::string_view text) {
    QMessageBox::warning(parent_, QStringLiteral("Warning"), BoxText(text));
}

void QtUserDialogs::Error(std::string_view text) {
    QMessageBox::critical(parent_, QStringLiteral("Error"), BoxText(text));
}

void QtUserDialogs::Information(std::string_view text) {
    QMessageBox::information(parent_, QStringLiteral("Information"), BoxText(text));
}

bool QtUserDialogs::Confirm(std::string_view text) {
    // Anything but Yes counts as false.
    return QMessageBox::question(parent_, QStringLiteral("Confirm"), BoxText(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

UserDialogs::Answer QtUserDialogs::AskYesNoCancel(std::string_view text) {
    const auto answer =
        QMessageBox::question(parent_, QStringLiteral("Confirm"), BoxText(text),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    // Any other result, including a closed box, gives Cancel.
    return Answer::Cancel;
}

void QtUserDialogs::Beep() {
    QApplication::beep();
}

} // namespace tovo::widgets
