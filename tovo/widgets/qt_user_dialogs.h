#pragma once

// The message boxes as modal Qt boxes, centred over the main window.

#include "tovo/widgets/user_dialogs.h"

class QWidget;

namespace tovo::widgets {

class QtUserDialogs final : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Warning(std::string_view text) override;
    void Error(std::string_view text) override;
    void Information(std::string_view text) override;
    bool Confirm(std::string_view text) override;
    Answer AskYesNoCancel(std::string_view text) override;
    void Beep() override;

private:
    QWidget* parent_;
};

} // namespace tovo::widgets
