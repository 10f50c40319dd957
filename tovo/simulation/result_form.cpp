/*
 * Implements the Result window's bounded display. Lines are queued and reach the memo in batches.
 * Once the total would pass kShownLines, every line is also spooled to a temporary file as UTF-8
 * with LF ends. EveryLine is the one reader that SaveAs and AddToReport write from: it flushes the
 * queue first, then reads either the memo or the spool. SetSearchRunning and Finish bracket a
 * procedure. While searchRunning_ is set, MayClose refuses, and Stop only sets stopRequested_ for
 * the procedure to poll.
 */
#include "tovo/simulation/result_form.h"

#include "tovo/simulation/report_file.h"
#include "tovo/widgets/qt_text.h"

#include <QHBoxLayout>

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>

namespace tovo::simulation {

TResultForm::TResultForm(QString networkName, QString networkFile, widgets::UserDialogs& dialogs,
                         QWidget* parent)
    : MemoWindow(QStringLiteral("Result Window"), QStringLiteral("Courier New Cyr"), dialogs,
                 parent),
      networkName_(std::move(networkName)), networkFile_(std::move(networkFile)) {
    setObjectName(QStringLiteral("TResultForm"));
    setWindowTitle(networkName_ + QStringLiteral("  Results"));
    auto* appendButton = new QPushButton(QStringLiteral("Add to Report"), this);
    appendButton->setObjectName(QStringLiteral("AppendBtn"));
    stopButton_ = new QPushButton(QStringLiteral("Stop"), this);
    stopButton_->setObjectName(QStringLiteral("ExitBtn"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("CloseBtn"));
    stopButton_->hide();
    closeButton_->hide();
    leftOutLabel_ = new QLabel(this);
    leftOutLabel_->setObjectName(QStringLiteral("LeftOutLabel"));
    leftOutLabel_->hide();
    // The memo drops its oldest blocks past kShownLines, while lineCount_ keeps the true total
    // from which leftOut_ is derived.
    Memo()->setMaximumBlockCount(kShownLines);
    Panel()->addWidget(appendButton);
    Panel()->addWidget(stopButton_);
    Panel()->addWidget(closeButton_);
    Panel()->addWidget(leftOutLabel_);
    Panel()->addStretch();
    connect(appendButton, &QPushButton::clicked, this, [this] { AddToReport(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    connect(closeButton_, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void TResultForm::AppendLine(const QString& line) {
    QueueLine(line);
    ShowQueuedLines();
}

void TResultForm::QueueLine(const QString& line) {
    queued_.push_back(line);
    // Reaching kBatchLines flushes whatever the timer says, so the queue holds fewer than
    // kBatchLines lines whenever QueueLine returns.
    if (queued_.size() >= kBatchLines) ShowQueuedLines();
}

void TResultForm::ShowQueuedLines(bool onlyIfDue) {
    if (queued_.empty()) return;
    // The timer starts invalid, so the first due-only flush always goes through; later ones wait
    // kShowIntervalMs.
    if (onlyIfDue && sinceShown_.isValid() && sinceShown_.elapsed() < kShowIntervalMs) return;
    sinceShown_.start();
    // Spooling starts before the memo drops anything, so the spool begins with every line.
    // Example: 9,800 lines shown plus 500 queued makes 10,300, which is more than 10,000. If the
    // file cannot be opened, spooling_ stays false, so each later flush tries again and shows the
    // error again.
    if (!spooling_ && lineCount_ + static_cast<long long>(queued_.size()) > kShownLines &&
        !StartSpooling())
        dialogs_.Error("Cannot keep the lines the window leaves out: " +
                       widgets::ToUtf8(spool_.errorString()) +
                       "\r\nSave and Add to Report will write only the lines shown.");
    QString text;
    for (std::size_t i = 0; i < queued_.size(); ++i) {
        // StartSpooling has already written the memo's lines, so the queued lines follow them in
        // order.
        if (spooling_) spool_.write(queued_[i].toUtf8().append('\n'));
        if (i > 0) text += QLatin1Char('\n');
        text += queued_[i];
    }
    lineCount_ += static_cast<long long>(queued_.size());
    queued_.clear();
    Memo()->appendPlainText(text);
    // Example: 10,300 lines against a memo capped at 10,000 blocks gives 300 left out. The max
    // keeps the count at zero or above.
    leftOut_ = std::max(0LL, lineCount_ - Memo()->blockCount());
    if (leftOut_ > 0) {
        leftOutLabel_->setText(QString::number(leftOut_) +
                               QStringLiteral(" earlier lines are left out of the window; Save "
                                              "and Add to Report write every line."));
        leftOutLabel_->show();
    }
}

bool TResultForm::StartSpooling() {
    if (!spool_.open()) return false;
    // The memo's current text is copied, user edits included, so the spool starts from what the
    // window shows.
    for (const QString& line : Lines()) spool_.write(line.toUtf8().append('\n'));
    spooling_ = true;
    return true;
}

bool TResultForm::EveryLine(const std::function<bool(std::string_view)>& line) {
    ShowQueuedLines();
    if (!spooling_) {
        // A false answer from the callback means writing failed; reading did not, so true is still
        // returned.
        for (const QString& text : Lines())
            if (!line(widgets::ToUtf8(text))) break;
        return true;
    }
    // Reading starts from the top of the spool.
    if (!spool_.seek(0)) return false;
    bool read = true;
    while (!spool_.atEnd()) {
        QByteArray text = spool_.readLine();
        // An empty read before atEnd means the read itself failed, and the caller gets false.
        if (text.isEmpty()) {
            read = false;
            break;
        }
        // Strips the LF that the spool writes add after each line.
        if (text.endsWith('\n')) text.chop(1);
        if (!line(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))) break;
    }
    // Moving back to the end makes later flushes append rather than overwrite.
    spool_.seek(spool_.size());
    return read;
}

bool TResultForm::SaveAs(const QString& fileName) {
    const auto written = WriteTextLines(widgets::PathOf(fileName),
                                        [this](const auto& line) { return EveryLine(line); });
    if (!written.ok()) {
        dialogs_.Error(" Cannot Save file " + widgets::ToUtf8(fileName) + "\r\n" +
                       platform::WriteFailureReason(written));
        return false;
    }
    // A successful save clears the change flag, so closing does not ask again.
    Memo()->document()->setModified(false);
    ShowFileInCaption(fileName);
    return true;
}

void TResultForm::Finish() {
    ShowQueuedLines();
    Memo()->document()->setModified(false);
    SetSearchRunning(false);
    closeButton_->show();
}

void TResultForm::SetSearchRunning(bool running) {
    searchRunning_ = running;
    if (running) stopRequested_ = false;
    stopButton_->setVisible(running);
}

bool TResultForm::AddToReport() {
    // A network never saved has no folder of its own: writing its report
    // would drop a stray file wherever the program was started.
    if (networkFile_.isEmpty()) {
        dialogs_.Information("The network has never been saved.\r\nSave the network first, "
                             "then add the results to its report.");
        return false;
    }
    const auto report = ReportFileName(widgets::PathOf(networkFile_));
    const std::string error = AppendToReport(
        report, widgets::ToUtf8(networkName_),
        [this](const std::function<bool(std::string_view)>& line) { return EveryLine(line); });
    if (!error.empty()) {
        dialogs_.Error(error);
        return false;
    }
    Memo()->document()->setModified(false);
    // The confirmation appears only when the top-level window is a QMainWindow with a status bar.
    if (auto* frame = qobject_cast<QMainWindow*>(window()))
        frame->statusBar()->showMessage(QStringLiteral("Results added to the report ") +
                                        QString::fromStdString(report.filename().string()));
    return true;
}

bool TResultForm::MayClose() {
    if (searchRunning_) {
        dialogs_.Warning("Procedure in Progress!\r\nFirst terminate procedure!");
        return false;
    }
    return MayCloseChanged("Result text " + widgets::ToUtf8(networkName_) + " has changes." +
                           "\r\n" + "Do you wish to Save file?");
}

} // namespace tovo::simulation
