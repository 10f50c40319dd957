#include "tovo/simulation/result_form.h"

#include "tovo/simulation/report_file.h"
#include "tovo/widgets/qt_text.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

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
    Panel()->addWidget(appendButton);
    Panel()->addWidget(stopButton_);
    Panel()->addWidget(closeButton_);
    Panel()->addStretch();
    connect(appendButton, &QPushButton::clicked, this, [this] { AddToReport(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    connect(closeButton_, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void TResultForm::AppendLine(const QString& line) {
    Memo()->appendPlainText(line);
}

void TResultForm::Finish() {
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
    std::vector<std::string> lines;
    for (const QString& line : Lines()) lines.push_back(widgets::ToUtf8(line));
    const auto report = ReportFileName(widgets::PathOf(networkFile_));
    const std::string error = AppendToReport(report, widgets::ToUtf8(networkName_), lines);
    if (!error.empty()) {
        dialogs_.Error(error);
        return false;
    }
    Memo()->document()->setModified(false);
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
