#pragma once

// The small "Progress indicator" window shown while an exact search runs.
// The search's length is unknown beforehand, so the gauge shows activity:
// it advances with every progress report and wraps around at its end.

#include <QWidget>

class QProgressBar;

namespace tovo::editor {

class TProgressBar : public QWidget {
    Q_OBJECT
public:
    /// A tool window above `owner`, shown at once with the gauge at 0.
    explicit TProgressBar(QWidget* owner);

    /// One more progress report from the search.
    void Advance();
    [[nodiscard]] int Value() const;

private:
    QProgressBar* gauge_;
};

} // namespace tovo::editor
