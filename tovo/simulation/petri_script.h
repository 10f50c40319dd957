#pragma once

// A scripted run of the manual Petri-net simulation, for the command line:
// each step fires the next transition of the list, or, once the list is used
// up, the lowest-numbered enabled transition. The lines give the state before
// the first step and after each step: the enabled transitions and the token
// counts of the other points.

#include "tovo/network/net_record.h"

#include <optional>
#include <string>
#include <vector>

namespace tovo::simulation {

inline constexpr long long kMaxPetriSteps = 1'000'000;

struct PetriScript {
    /// Steps to fire; without it, the length of `fire`, or 1 when that is empty.
    std::optional<long long> steps;
    std::vector<int> fire;
};

struct PetriScriptRun {
    std::vector<std::string> lines;
    /// Why the run could not start (the message box's text), or the step
    /// that could not fire; the lines then hold the steps before it.
    std::string failure;
};

/// Token changes stay in `net`. The run ends early, without failing, when no
/// transition is enabled any more.
[[nodiscard]] PetriScriptRun RunPetriScript(network::NetRecord& net, const PetriScript& script);

} // namespace tovo::simulation
