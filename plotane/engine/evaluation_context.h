#pragma once

#include "plotane/engine/engine_state.h"

#include <bitset>

namespace plotane::engine {

// Deepest nesting of groups and function references one evaluation may reach;
// deeper texts are undefined instead of exhausting the stack.
inline constexpr int MaxNestingDepth = 2000;

// What one outermost evaluation carries down its nested calls.
struct EvaluationContext {
    // Slots being evaluated: a reference back to one of them is a cycle.
    std::bitset<10> activeSlots;
};

// Sets VariableLetter for a scope and restores the caller's letter.
class VariableLetterScope {
public:
    explicit VariableLetterScope(char letter) : saved_(Engine().VariableLetter) {
        Engine().VariableLetter = letter;
    }
    ~VariableLetterScope() { Engine().VariableLetter = saved_; }
    VariableLetterScope(const VariableLetterScope&) = delete;
    VariableLetterScope& operator=(const VariableLetterScope&) = delete;

private:
    char saved_;
};

} // namespace plotane::engine
