#pragma once

// The four modal boxes every part of tovo reports through, and the beep.
// Widgets get them through this interface so that tests can answer them.

#include <string_view>

namespace tovo::widgets {

class UserDialogs {
public:
    virtual ~UserDialogs() = default;
    virtual void Warning(std::string_view text) = 0;
    virtual void Error(std::string_view text) = 0;
    virtual void Information(std::string_view text) = 0;
    /// True when the user answers Yes.
    virtual bool Confirm(std::string_view text) = 0;
    /// Yes, No or Cancel (closing the box counts as Cancel).
    enum class Answer { Yes, No, Cancel };
    virtual Answer AskYesNoCancel(std::string_view text) = 0;
    virtual void Beep() = 0;

protected:
    UserDialogs() = default;
    UserDialogs(const UserDialogs&) = default;
    UserDialogs& operator=(const UserDialogs&) = default;
};

} // namespace tovo::widgets
