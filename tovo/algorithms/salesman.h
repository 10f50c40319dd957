#pragma once

// Travelling salesman: the shortest cycle through every point, by a depth
// first branch and bound from the source.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <functional>
#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kTrivialSalesmanWarning =
    "Trivial NetWork.\r\nThere isnt Hamiltonian Cycle !";
inline constexpr std::string_view kNoHamiltonianCycleWarning =
    "There isnt Hamiltonian Cycle !\r\nProcedure terminated! ";

struct SalesmanSearch {
    double bestWeight = network::kMaxWeight;
    /// The best cycle found, source first and last; empty when none.
    std::vector<int> bestCycle;
    int cyclesFound = 0;
    long long nodes = 0;
    /// True when keepGoing asked to stop before the search was complete.
    bool stopped = false;
};

/// Called for every cycle shorter than all found before it.
using CycleFound = std::function<void(int counter, const std::vector<int>& cycle, double weight)>;

/// Arcs are followed in list order. A branch is cut when its length so far,
/// plus the next arc, plus the smallest outgoing weight of every point still
/// to leave (the next one included) is not below the best cycle (likewise
/// with the smallest incoming weights of the points still to enter), or when a
/// point still to visit can no longer be reached. keepGoing is called every
/// 100 expanded nodes.
[[nodiscard]] SalesmanSearch SolveSalesman(const network::NetRecord& net, int source,
                                           const KeepGoing& keepGoing = {},
                                           const CycleFound& onCycle = {});

/// Remembers the source in `net`.
[[nodiscard]] ProcedureResult RunSalesman(network::NetRecord& net, int source,
                                          const ReportClock& clock, const KeepGoing& keepGoing = {},
                                          const LineSink& sink = {});

/// True when every point can reach every other point.
[[nodiscard]] bool StronglyConnected(const network::NetRecord& net);

} // namespace tovo::algorithms
