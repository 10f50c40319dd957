#pragma once

// "Align": the alignment palette; each button sends its command number to
// the active document window.

#include "tovo/editor/command_numbers.h"

#include <QWidget>

namespace tovo::editor {

class TAlignForm : public QWidget {
    Q_OBJECT
public:
    explicit TAlignForm(QWidget* parent = nullptr);

signals:
    void command(tovo::editor::CommandNumber number);
    void visibilityChanged(bool visible);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
};

} // namespace tovo::editor
