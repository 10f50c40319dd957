/*
 * Keeps distinct sentences in the order they were first added; Take hands them over and leaves the
 * list empty.
 */
#include "plotane/ui/drawing_messages.h"

#include <algorithm>
#include <utility>

namespace plotane::ui {

void DrawingMessages::Add(std::string sentence) {
    if (std::find(sentences_.begin(), sentences_.end(), sentence) == sentences_.end())
        sentences_.push_back(std::move(sentence));
}

std::vector<std::string> DrawingMessages::Take() {
    return std::exchange(sentences_, {});
}

} // namespace plotane::ui
