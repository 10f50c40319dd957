#pragma once

// Maximal flow from a source to a sink by shortest augmenting paths (Dinic's
// phases: a breadth-first layering, then blocking flows along it).
//
// An "undirNet" edge carries one signed net flow, so flows in opposite
// directions cancel; it is shown and stored as its absolute value. Every
// other type is a network of directed arcs whose flow may be pushed back.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::algorithms {

struct MaxFlow {
    double value = 0.0;
    /// arcFlows[p][i]: flow of the i-th arc of point p, in list order
    /// (index 0 unused); both halves of an undirected edge carry the same value.
    std::vector<std::vector<double>> arcFlows;
};

[[nodiscard]] MaxFlow ComputeMaxFlow(const network::NetRecord& net, int source, int sink);

/// Writes the flows into every arc of `net` and remembers the terminals.
[[nodiscard]] ProcedureResult RunMaxFlow(network::NetRecord& net, int source, int sink,
                                         const ReportClock& clock);

} // namespace tovo::algorithms
