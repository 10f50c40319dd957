#pragma once

// The Result Window: the text a procedure writes, which the user can keep,
// save, print or append to the network's report file.

#include "tovo/simulation/memo_window.h"

class QPushButton;

namespace tovo::simulation {

class TResultForm : public MemoWindow {
    Q_OBJECT
public:
    /// `networkFile` is empty for a network never saved.
    TResultForm(QString networkName, QString networkFile, widgets::UserDialogs& dialogs,
                QWidget* parent = nullptr);

    void AppendLine(const QString& line = {});
    /// The procedure is done: the text counts as unchanged and "Close" shows.
    void Finish();
    void SetSearchRunning(bool running);
    [[nodiscard]] bool SearchRunning() const { return searchRunning_; }
    [[nodiscard]] bool StopRequested() const { return stopRequested_; }
    [[nodiscard]] QString NetworkName() const { return networkName_; }

    /// Appends the text to the report file; false when it was not written.
    bool AddToReport();
    /// The text has no file of its own: saving asks for one.
    bool Save() override { return SaveAsWithDialog(); }
    bool MayClose() override;

private:
    QString networkName_;
    QString networkFile_;
    QPushButton* stopButton_;
    QPushButton* closeButton_;
    bool searchRunning_ = false;
    bool stopRequested_ = false;
};

} // namespace tovo::simulation
