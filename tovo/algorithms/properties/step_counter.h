#pragma once

// Counts the steps of a long search and asks keepGoing every
// kStepsBetweenChecks of them whether to go on.

#include "tovo/algorithms/procedure_result.h"

namespace tovo::algorithms::properties {

/// Calls keepGoing every kStepsBetweenChecks steps of a long search.
inline constexpr long long kStepsBetweenChecks = 100;

class StepCounter {
public:
    explicit StepCounter(const KeepGoing& keepGoing) : keepGoing_(keepGoing) {}

    /// Counts one step; false once the search must stop.
    bool Step() {
        if (stopped_) return false;
        ++steps_;
        if (steps_ % kStepsBetweenChecks == 0 && keepGoing_ && !keepGoing_(steps_)) stopped_ = true;
        return !stopped_;
    }
    [[nodiscard]] bool stopped() const { return stopped_; }
    [[nodiscard]] long long steps() const { return steps_; }

private:
    const KeepGoing& keepGoing_;
    long long steps_ = 0;
    bool stopped_ = false;
};

} // namespace tovo::algorithms::properties
