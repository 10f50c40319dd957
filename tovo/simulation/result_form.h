#pragma once

// The Result Window: the text a procedure writes, which the user can keep,
// save, print or append to the network's report file.

#include "tovo/editor/user_dialogs.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace tovo::simulation {

class TResultForm : public QWidget {
    Q_OBJECT
public:
    /// `networkFile` is empty for a network never saved.
    TResultForm(QString networkName, QString networkFile, editor::UserDialogs& dialogs,
                QWidget* parent = nullptr);

    void AppendLine(const QString& line = {});
    /// The procedure is done: the text counts as unchanged and "Close" shows.
    void Finish();
    void SetSearchRunning(bool running);
    [[nodiscard]] bool SearchRunning() const { return searchRunning_; }
    [[nodiscard]] bool StopRequested() const { return stopRequested_; }
    void ShowAddToReport(bool shown);

    [[nodiscard]] QStringList Lines() const;
    [[nodiscard]] QString NetworkName() const { return networkName_; }
    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }
    void SetMemoFont(const QFont& font);

    /// Appends the text to the report file; false when it was not written.
    bool AddToReport();
    bool SaveAs(const QString& fileName);
    /// Asks for a file name, then saves; false when cancelled or failed.
    bool SaveAsWithDialog();
    void Print();
    /// Whether the window may close now (asks to save changed text).
    bool MayClose();

signals:
    void captionChanged(const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString networkName_;
    QString networkFile_;
    editor::UserDialogs& dialogs_;
    QPlainTextEdit* memo_;
    QPushButton* appendButton_;
    QPushButton* stopButton_;
    QPushButton* closeButton_;
    bool searchRunning_ = false;
    bool stopRequested_ = false;
};

} // namespace tovo::simulation
