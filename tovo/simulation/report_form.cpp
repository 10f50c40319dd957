#include "tovo/simulation/report_form.h"

#include "tovo/editor/qt_text.h"
#include "tovo/simulation/report_file.h"
#include "tovo/simulation/report_font.h"
#include "tovo/simulation/text_printing.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace tovo::simulation {

using editor::FromUtf8;
using editor::ToUtf8;

TReportForm::TReportForm(editor::UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("TReportForm"));
    memo_ = new QPlainTextEdit(this);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("Courier New"), 10);
    memo_->setFont(FixedPitchFallback(font));
    memo_->setPlainText(QStringLiteral("      Report Editor for Tovo"));
    memo_->document()->setModified(false);
    auto* panel = new QHBoxLayout;
    const auto addButton = [&](const QString& text, auto slot) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, slot);
        panel->addWidget(button);
    };
    addButton(QStringLiteral("Close"), [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    });
    addButton(QStringLiteral("Copy"), [this] { memo_->copy(); });
    addButton(QStringLiteral("Cut"), [this] { memo_->cut(); });
    addButton(QStringLiteral("Paste"), [this] { memo_->paste(); });
    panel->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(memo_);
}

void TReportForm::SetMemoFont(const QFont& font) {
    memo_->setFont(FixedPitchFallback(font));
}

bool TReportForm::Open(const QString& fileName) {
    std::vector<std::string> lines;
    if (!ReadReportLines(fileName.toStdString(), lines)) {
        dialogs_.Error(" Cannot Load report text " + ToUtf8(fileName));
        return false;
    }
    QStringList text;
    for (const auto& line : lines) text << FromUtf8(line);
    memo_->setPlainText(text.join(QLatin1Char('\n')));
    memo_->document()->setModified(false);
    memo_->moveCursor(QTextCursor::Start);
    fileName_ = fileName;
    setWindowTitle(QStringLiteral("Report Window : ") + fileName);
    emit captionChanged(windowTitle());
    return true;
}

bool TReportForm::WriteTo(const QString& fileName) {
    std::vector<std::string> lines;
    for (const QString& line : memo_->toPlainText().split(QLatin1Char('\n')))
        lines.push_back(ToUtf8(line));
    if (!WriteTextLines(fileName.toStdString(), lines)) {
        dialogs_.Error(" Cannot Save file " + ToUtf8(fileName));
        return false;
    }
    memo_->document()->setModified(false);
    return true;
}

bool TReportForm::Save() {
    if (fileName_.isEmpty()) return SaveAsWithDialog();
    return WriteTo(fileName_);
}

bool TReportForm::SaveAs(const QString& fileName) {
    if (!WriteTo(fileName)) return false;
    fileName_ = fileName;
    setWindowTitle(QStringLiteral("Report Window : ") + fileName);
    emit captionChanged(windowTitle());
    return true;
}

bool TReportForm::SaveAsWithDialog() {
    QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), fileName_,
                                                QStringLiteral("Text files (*.txt)"));
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".txt");
    return SaveAs(name);
}

void TReportForm::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTextLines(printer, memo_->toPlainText().split(QLatin1Char('\n')), memo_->font());
}

bool TReportForm::MayClose() {
    if (!memo_->document()->isModified()) return true;
    if (!dialogs_.Confirm("Report text\r\n" + ToUtf8(fileName_) + " has changes." + "\r\n" +
                          "Do you wish to Save file?"))
        return true;
    return Save();
}

void TReportForm::closeEvent(QCloseEvent* event) {
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace tovo::simulation
