#pragma once

// What a property procedure hands back: the Result Window text and drawing
// of ProcedureResult, plus the warning shown after a report when its answer
// cannot be drawn, and whether a long search was stopped.

#include "tovo/algorithms/procedure_result.h"

#include <string>

namespace tovo::algorithms::properties {

struct PropertyResult : ProcedureResult {
    /// Shown after the report (for example too many colours to draw).
    std::string drawingWarning;
    /// The search ended because keepGoing returned false.
    bool stopped = false;
};

[[nodiscard]] inline PropertyResult PropertyRefusal(std::string warning) {
    PropertyResult result;
    result.warning = std::move(warning);
    return result;
}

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
