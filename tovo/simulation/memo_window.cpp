/*
 * A QWidget base for text windows: a QPlainTextEdit without line wrap sits below a row layout that
 * subclasses fill with buttons. Saving converts the memo's lines to UTF-8, writes them through
 * WriteTextLines, then clears the document's modified flag and shows the file in the caption.
 * Closing goes through MayClose, and MayCloseChanged asks its question only while that flag is
 * set.
 */
#include "tovo/simulation/memo_window.h"

#include "tovo/simulation/report_file.h"
#include "tovo/simulation/report_font.h"
#include "tovo/simulation/text_printing.h"
#include "tovo/widgets/qt_text.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace tovo::simulation {

MemoWindow::MemoWindow(QString captionPrefix, const QString& face, widgets::UserDialogs& dialogs,
                       QWidget* parent)
    : QWidget(parent), dialogs_(dialogs), captionPrefix_(std::move(captionPrefix)),
      panel_(new QHBoxLayout), memo_(new QPlainTextEdit(this)) {
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(FixedPitchFallback(QFont(face, 10)));
    auto* layout = new QVBoxLayout(this);
    // The panel_ layout is created without a parent, so adding it here gives it an owner and
    // places it above the memo.
    layout->addLayout(panel_);
    layout->addWidget(memo_);
}

QStringList MemoWindow::Lines() const {
    const QString text = memo_->toPlainText();
    // Without this check an empty memo would yield one empty line. Text ending in a newline still
    // gives a final empty entry.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

void MemoWindow::SetMemoFont(const QFont& font) {
    memo_->setFont(FixedPitchFallback(font));
}

bool MemoWindow::SaveAs(const QString& fileName) {
    std::vector<std::string> lines;
    for (const QString& line : Lines()) lines.push_back(widgets::ToUtf8(line));
    const auto written = WriteTextLines(widgets::PathOf(fileName), lines);
    if (!written.ok()) {
        dialogs_.Error(" Cannot Save file " + widgets::ToUtf8(fileName) + "\r\n" +
                       platform::WriteFailureReason(written));
        return false;
    }
    // Only a written file clears the flag, so a failed save keeps the close question.
    memo_->document()->setModified(false);
    ShowFileInCaption(fileName);
    return true;
}

bool MemoWindow::SaveAsWithDialog() {
    QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), SuggestedFile(),
                                                QStringLiteral("Text files (*.txt)"));
    if (name.isEmpty()) return false;
    // For example, "notes" becomes "notes.txt", while "notes.log" keeps its own suffix.
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".txt");
    return SaveAs(name);
}

void MemoWindow::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTextLines(printer, Lines(), memo_->font());
}

void MemoWindow::CloseWindow() {
    if (QWidget* frame = parentWidget())
        frame->close();
    else
        close();
}

void MemoWindow::ShowFileInCaption(const QString& fileName) {
    setWindowTitle(captionPrefix_ + QStringLiteral(" : ") + fileName);
    emit captionChanged(windowTitle());
}

bool MemoWindow::MayCloseChanged(const std::string& question) {
    if (!memo_->document()->isModified()) return true;
    // If the question is declined, the window may close with its changes unsaved. Otherwise
    // closing waits on Save succeeding.
    if (!dialogs_.Confirm(question)) return true;
    return Save();
}

void MemoWindow::closeEvent(QCloseEvent* event) {
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace tovo::simulation
