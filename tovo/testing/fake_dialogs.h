/*
 * Stands in for the user dialogs in tests. Each message is appended to the vector of its kind
 * instead of being shown, both kinds of question go to questions and return the preset answer or
 * threeWayAnswer, and Beep only counts. Tests set the answers before acting and read the vectors
 * afterwards.
 */
#pragma once

// Answers the message boxes without showing them and keeps what was asked.

#include "tovo/widgets/user_dialogs.h"

#include <string>
#include <vector>

namespace tovo::test_support {

class FakeDialogs final : public widgets::UserDialogs {
public:
    void Warning(std::string_view text) override { warnings.emplace_back(text); }
    void Error(std::string_view text) override { errors.emplace_back(text); }
    void Information(std::string_view text) override { informations.emplace_back(text); }
    bool Confirm(std::string_view text) override {
        questions.emplace_back(text);
        return answer;
    }
    Answer AskYesNoCancel(std::string_view text) override {
        questions.emplace_back(text);
        return threeWayAnswer;
    }
    void Beep() override { ++beeps; }

    bool answer = true;
    Answer threeWayAnswer = Answer::Yes;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    std::vector<std::string> informations;
    std::vector<std::string> questions;
    int beeps = 0;
};

} // namespace tovo::test_support
