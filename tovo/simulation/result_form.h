#pragma once

// The Result Window: the text a procedure writes, which the user can keep,
// save, print or append to the network's report file.
//
// A search may list without end, so the window holds a bounded tail: lines
// reach the memo in batches, the memo keeps the last kShownLines of them, and
// once earlier ones are left out every line also goes to a temporary file
// that Save and "Add to Report" write from.

#include "tovo/simulation/memo_window.h"

#include <QElapsedTimer>
#include <QTemporaryFile>

#include <vector>

class QLabel;
class QPushButton;

namespace tovo::simulation {

class TResultForm : public MemoWindow {
    Q_OBJECT
public:
    /// `networkFile` is empty for a network never saved.
    TResultForm(QString networkName, QString networkFile, widgets::UserDialogs& dialogs,
                QWidget* parent = nullptr);

    /// Lines the memo shows at most; earlier ones are left out of the view.
    static constexpr int kShownLines = 10000;
    /// Queued lines reach the memo this many at a time, or when a search lets
    /// events through and some wait for longer than kShowInterval.
    static constexpr std::size_t kBatchLines = 500;
    static constexpr int kShowIntervalMs = 200;

    /// Appends a line to the memo at once.
    void AppendLine(const QString& line = {});
    /// Keeps a line for the memo, which gets it with the next batch.
    void QueueLine(const QString& line);
    /// Puts the queued lines into the memo; when `onlyIfDue`, only after a
    /// while since the last time.
    void ShowQueuedLines(bool onlyIfDue = false);
    /// How many lines the memo no longer shows.
    [[nodiscard]] long long LeftOut() const { return leftOut_; }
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
    /// Writes every line, those left out of the memo too.
    bool SaveAs(const QString& fileName) override;
    bool MayClose() override;

private:
    /// Hands every line written so far to `line` (from the temporary file
    /// once lines were left out, else the memo's own, edits included).
    bool EveryLine(const std::function<bool(std::string_view)>& line);
    /// Starts keeping every line in the temporary file, the memo's so far first.
    bool StartSpooling();

    std::vector<QString> queued_;
    QElapsedTimer sinceShown_;
    QTemporaryFile spool_;
    bool spooling_ = false;
    long long lineCount_ = 0;
    long long leftOut_ = 0;
    QLabel* leftOutLabel_;
    QString networkName_;
    QString networkFile_;
    QPushButton* stopButton_;
    QPushButton* closeButton_;
    bool searchRunning_ = false;
    bool stopRequested_ = false;
};

} // namespace tovo::simulation
