#pragma once

// Shortest path between two points (through sub-networks) and the shortest
// paths from one point to all others.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <string>
#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kTrivialShortestPathWarning =
    "There isnt Shortest Path ! Trivial NetWork.";
inline constexpr std::string_view kTrivialNetworkWarning = "Trivial NetWork.";

struct SinglePairPath {
    double length = -1.0; ///< -1 when the sink cannot be reached
    std::vector<int> points;
    /// "No Path in decomposition of the ..." for every sub-network without
    /// a path from its point 1 to its point 2.
    std::vector<std::string> warnings;
};

/// Shortest path where an arc that owns a sub-network is as long as the
/// shortest path from point 1 to point 2 inside it (its own weight when there
/// is none). Each sub-network visited is renamed after its edge and gets
/// source 1 and sink 2.
[[nodiscard]] SinglePairPath ShortestPathThroughSubNets(network::NetRecord& net, int source,
                                                        int sink);

/// Remembers the terminals in `net` and renames the visited sub-networks.
[[nodiscard]] ProcedureResult RunShortestPath(network::NetRecord& net, int source, int sink,
                                              const ReportClock& clock);

/// Remembers the source in `net`.
[[nodiscard]] ProcedureResult RunAllShortestPaths(network::NetRecord& net, int source,
                                                  const ReportClock& clock);

} // namespace tovo::algorithms
