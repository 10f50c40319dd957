#pragma once

// The Report window: a text editor on a network's report file.

#include "tovo/editor/user_dialogs.h"

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace tovo::simulation {

class TReportForm : public QWidget {
    Q_OBJECT
public:
    TReportForm(editor::UserDialogs& dialogs, QWidget* parent = nullptr);

    /// Loads the report; false (after the error) when it cannot be read.
    bool Open(const QString& fileName);
    bool Save();
    bool SaveAs(const QString& fileName);
    bool SaveAsWithDialog();
    void Print();
    bool MayClose();
    [[nodiscard]] QString FileName() const { return fileName_; }
    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }
    void SetMemoFont(const QFont& font);

signals:
    void captionChanged(const QString& caption);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool WriteTo(const QString& fileName);

    editor::UserDialogs& dialogs_;
    QString fileName_;
    QPlainTextEdit* memo_;
};

} // namespace tovo::simulation
