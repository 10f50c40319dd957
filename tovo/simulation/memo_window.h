#pragma once

// What the Result and Report windows share: a text memo without line wrap,
// the panel of buttons above it, saving its lines as a Windows-1252 CR LF
// file, printing them one printed line per line, and the question asked
// before closing changed text.

#include "tovo/widgets/document_window.h"
#include "tovo/widgets/user_dialogs.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QPlainTextEdit;

namespace tovo::simulation {

class MemoWindow : public QWidget, public widgets::DocumentWindow {
    Q_OBJECT
public:
    /// The memo's lines; none when it is empty.
    [[nodiscard]] QStringList Lines() const;
    [[nodiscard]] QPlainTextEdit* Memo() const { return memo_; }
    /// Reports line their columns up with blanks: a face that is not
    /// installed falls back to a fixed-pitch one.
    void SetMemoFont(const QFont& font);

    /// Writes the lines to the file and shows its name in the caption.
    virtual bool SaveAs(const QString& fileName);
    bool SaveAsWithDialog() override;
    void Print() override;

signals:
    void captionChanged(const QString& caption);

protected:
    /// `captionPrefix` starts the caption once the text has a file
    /// ("Result Window"); `face` is the memo's font before the options set one.
    MemoWindow(QString captionPrefix, const QString& face, widgets::UserDialogs& dialogs,
               QWidget* parent);

    /// The buttons' row above the memo.
    [[nodiscard]] QHBoxLayout* Panel() const { return panel_; }
    /// Closes the MDI frame around the window, or the window itself.
    void CloseWindow();
    void ShowFileInCaption(const QString& fileName);
    /// The folder and name the Save As dialog proposes.
    [[nodiscard]] virtual QString SuggestedFile() const { return {}; }
    /// Asks whether to save changed text; true when the window may close.
    bool MayCloseChanged(const std::string& question);
    void closeEvent(QCloseEvent* event) override;

    widgets::UserDialogs& dialogs_;

private:
    QString captionPrefix_;
    QHBoxLayout* panel_;
    QPlainTextEdit* memo_;
};

} // namespace tovo::simulation
