#pragma once

// The built-in help: a few topics in a browser window, reached by context
// number or by topic name.

#include <QTextBrowser>

namespace tovo::editor {

class HelpWindow : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    void ShowContents();
    /// Context numbers 1..10 of the menus.
    void ShowContext(int context);
    /// The dialogs' topic names.
    void ShowTopic(const QString& topic);
    void ShowSearch();
};

} // namespace tovo::editor
