#pragma once

#include <string>
#include <vector>

namespace plotane::ui {

// Sentences that drawing routines need to show. They are collected while a
// drawing is painted and shown once afterwards, so a message never interrupts
// painting and never repeats when the same drawing is painted again for a
// print or an export.
class DrawingMessages {
public:
    // UTF-8; a sentence already collected is not added twice.
    void Add(std::string sentence);
    [[nodiscard]] bool Empty() const { return sentences_.empty(); }
    [[nodiscard]] std::vector<std::string> Take();

private:
    std::vector<std::string> sentences_;
};

} // namespace plotane::ui
