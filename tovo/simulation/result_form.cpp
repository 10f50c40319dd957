#include "tovo/simulation/result_form.h"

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

TResultForm::TResultForm(QString networkName, QString networkFile, editor::UserDialogs& dialogs,
                         QWidget* parent)
    : QWidget(parent), networkName_(std::move(networkName)), networkFile_(std::move(networkFile)),
      dialogs_(dialogs) {
    setObjectName(QStringLiteral("TResultForm"));
    setWindowTitle(networkName_ + QStringLiteral("  Results"));
    auto* panel = new QHBoxLayout;
    appendButton_ = new QPushButton(QStringLiteral("Add to Report"), this);
    appendButton_->setObjectName(QStringLiteral("AppendBtn"));
    stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
    stopButton_->setObjectName(QStringLiteral("ExitBtn"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseBtn"));
    stopButton_->hide();
    closeButton_->hide();
    panel->addWidget(appendButton_);
    panel->addWidget(stopButton_);
    panel->addWidget(closeButton_);
    panel->addStretch();
    memo_ = new QPlainTextEdit(this);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panel);
    layout->addWidget(memo_);
    QFont font(QStringLiteral("Courier New Cyr"), 10);
    memo_->setFont(FixedPitchFallback(font));
    connect(appendButton_, &QPushButton::clicked, this, [this] { AddToReport(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    });
}

void TResultForm::SetMemoFont(const QFont& font) {
    memo_->setFont(FixedPitchFallback(font));
}

void TResultForm::AppendLine(const QString& line) {
    memo_->appendPlainText(line);
}

void TResultForm::Finish() {
    memo_->document()->setModified(false);
    SetSearchRunning(false);
    closeButton_->show();
}

void TResultForm::SetSearchRunning(bool running) {
    searchRunning_ = running;
    if (running) stopRequested_ = false;
    stopButton_->setVisible(running);
}

void TResultForm::ShowAddToReport(bool shown) {
    appendButton_->setVisible(shown);
}

QStringList TResultForm::Lines() const {
    QStringList lines = memo_->toPlainText().split(QLatin1Char('\n'));
    if (memo_->toPlainText().isEmpty()) lines.clear();
    return lines;
}

bool TResultForm::AddToReport() {
    // A network never saved has no folder of its own: writing its report
    // would drop a stray file wherever the program was started.
    if (networkFile_.isEmpty()) {
        dialogs_.Information("The network has never been saved.\r\nSave the network first, "
                             "then add the results to its report.");
        return false;
    }
    std::vector<std::string> lines;
    for (const QString& line : Lines()) lines.push_back(ToUtf8(line));
    const auto report = ReportFileName(networkFile_.toStdString());
    const std::string error = AppendToReport(report, ToUtf8(networkName_), lines);
    if (!error.empty()) {
        dialogs_.Error(error);
        return false;
    }
    memo_->document()->setModified(false);
    return true;
}

bool TResultForm::SaveAs(const QString& fileName) {
    std::vector<std::string> lines;
    for (const QString& line : Lines()) lines.push_back(ToUtf8(line));
    if (!WriteTextLines(fileName.toStdString(), lines)) {
        dialogs_.Error(" Cannot Save file " + ToUtf8(fileName));
        return false;
    }
    memo_->document()->setModified(false);
    setWindowTitle(QStringLiteral("Result Window : ") + fileName);
    emit captionChanged(windowTitle());
    return true;
}

bool TResultForm::SaveAsWithDialog() {
    QString name = QFileDialog::getSaveFileName(this, QStringLiteral("Save As"), {},
                                                QStringLiteral("Text files (*.txt)"));
    if (name.isEmpty()) return false;
    if (QFileInfo(name).suffix().isEmpty()) name += QStringLiteral(".txt");
    return SaveAs(name);
}

void TResultForm::Print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintTextLines(printer, Lines(), memo_->font());
}

bool TResultForm::MayClose() {
    if (searchRunning_) {
        dialogs_.Warning("Procedure in Progress!\r\nFirst terminate procedure!");
        return false;
    }
    if (!memo_->document()->isModified()) return true;
    if (!dialogs_.Confirm("Result text " + ToUtf8(networkName_) + " has changes." + "\r\n" +
                          "Do you wish to Save file?"))
        return true;
    return SaveAsWithDialog();
}

void TResultForm::closeEvent(QCloseEvent* event) {
    if (MayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace tovo::simulation
