/*
 * Implements the Report window, an editor over one report file. Open fills the memo from
 * ReadReportLines, and Save and SaveAs leave the writing to MemoWindow. fileName_ records which
 * file the window edits, and Save, MayClose and the suggested file all use it. Until an Open or
 * SaveAs succeeds, fileName_ is empty and Save asks for a name.
 */
#include "tovo/simulation/report_form.h"

#include "tovo/simulation/report_file.h"
#include "tovo/widgets/qt_text.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tovo::simulation {

TReportForm::TReportForm(widgets::UserDialogs& dialogs, QWidget* parent)
    : MemoWindow(QStringLiteral("Report Window"), QStringLiteral("Courier New"), dialogs, parent) {
    setObjectName(QStringLiteral("TReportForm"));
    Memo()->setPlainText(QStringLiteral("      Report Editor for Tovo"));
    // The placeholder banner counts as unchanged, so closing a fresh window asks nothing.
    Memo()->document()->setModified(false);
    const auto addButton = [&](const QString& text, auto slot) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        Panel()->addWidget(button);
    };
    addButton(QStringLiteral("Close"), [this] { CloseWindow(); });
    addButton(QStringLiteral("Copy"), [this] { Memo()->copy(); });
    addButton(QStringLiteral("Cut"), [this] { Memo()->cut(); });
    addButton(QStringLiteral("Paste"), [this] { Memo()->paste(); });
    Panel()->addStretch();
}

bool TReportForm::Open(const QString& fileName) {
    std::vector<std::string> lines;
    if (!ReadReportLines(widgets::PathOf(fileName), lines)) {
        dialogs_.Error(" Cannot Load report text " + widgets::ToUtf8(fileName));
        return false;
    }
    QStringList text;
    for (const auto& line : lines) text << widgets::FromUtf8(line);
    // Joining with '\n' makes each report line one memo block.
    Memo()->setPlainText(text.join(QLatin1Char('\n')));
    Memo()->document()->setModified(false);
    Memo()->moveCursor(QTextCursor::Start);
    // fileName_ changes only after a successful load, so a failed Open keeps the window on its
    // previous file.
    fileName_ = fileName;
    ShowFileInCaption(fileName);
    return true;
}

bool TReportForm::Save() {
    if (fileName_.isEmpty()) return SaveAsWithDialog();
    return SaveAs(fileName_);
}

bool TReportForm::SaveAs(const QString& fileName) {
    // The window switches to the new file only when the base class reports that the write
    // succeeded.
    if (!MemoWindow::SaveAs(fileName)) return false;
    fileName_ = fileName;
    return true;
}

bool TReportForm::MayClose() {
    return MayCloseChanged("Report text\r\n" + widgets::ToUtf8(fileName_) + " has changes." +
                           "\r\n" + "Do you wish to Save file?");
}

} // namespace tovo::simulation
