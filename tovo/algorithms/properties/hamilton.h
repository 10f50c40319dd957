#pragma once

// "Hamiltonian Path" and "Hamiltonian Cycle": every one from a source, by a
// depth-first enumeration that only enters points from which every other
// unvisited point can still be reached.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <functional>
#include <vector>

namespace tovo::algorithms::properties {

enum class HamiltonKind { Path, Cycle };

inline constexpr std::string_view kHamiltonNotConnectedWarning =
    "NetWork not connected.\r\n    Procedure terminated! ";

/// Called for each one found: its counter (from 1), its points (for a cycle
/// the source again at the end) and its total weight.
using HamiltonFound =
    std::function<void(long long counter, const std::vector<int>& points, double weight)>;

struct HamiltonSearch {
    long long found = 0;
    /// The last one found; empty when none.
    std::vector<int> last;
    bool stopped = false;
};

/// Arcs are followed in list order; keepGoing is called every 100 steps.
[[nodiscard]] HamiltonSearch EnumerateHamiltonian(const network::NetRecord& net, int source,
                                                  HamiltonKind kind, const HamiltonFound& onFound,
                                                  const KeepGoing& keepGoing = {});

[[nodiscard]] ProcedureResult RunHamiltonian(const network::NetRecord& net, int source,
                                             HamiltonKind kind, const ReportClock& clock,
                                             const KeepGoing& keepGoing = {},
                                             const LineSink& sink = {});

} // namespace tovo::algorithms::properties
