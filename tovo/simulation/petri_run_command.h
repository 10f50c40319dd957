#pragma once

// `tovo --run petri FILE [--steps N] [--fire T1,T2,...]`: runs the manual
// Petri-net simulation without a display. Each step fires the next transition
// of the --fire list, or, once the list is used up, the lowest-numbered
// enabled transition. The state before the first step and after each step is
// printed: the enabled transitions and the token counts of the other points.
// The network file is never written.

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovo::simulation {

inline constexpr std::string_view kPetriProcedureName = "petri";
inline constexpr long long kMaxPetriSteps = 1'000'000;

struct PetriRunRequest {
    std::string file;
    /// Steps to fire: the length of the list when only --fire is given, else 1.
    long long steps = 1;
    std::vector<int> fire;
};

/// The arguments after "petri", or the message explaining what is wrong.
[[nodiscard]] std::variant<PetriRunRequest, std::string>
ParsePetriArguments(std::span<const std::string> arguments);

/// Exit status: 0 done (also when the net dies before the last step), 2 bad
/// arguments, an unreadable file, a network that is no Petri net or not live,
/// or a listed transition that is not enabled at its step; 1 internal failure.
int RunPetriCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err);

} // namespace tovo::simulation
