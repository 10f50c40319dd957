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
    /// Flows of every arc, point by point in list order; both halves of an
    /// undirected edge carry the same value.
    std::vector<double> arcFlows;

    /// Flow of the i-th arc in point p's list.
    [[nodiscard]] double FlowOf(int p, std::size_t i) const { return arcFlows[firstArc[p] + i]; }

    /// Where each point's arcs start in arcFlows (index 0 unused).
    std::vector<std::size_t> firstArc;
};

[[nodiscard]] MaxFlow ComputeMaxFlow(const network::NetRecord& net, int source, int sink);

/// Writes the flows into every arc of `net` and remembers the terminals.
[[nodiscard]] ProcedureResult RunMaxFlow(network::NetRecord& net, int source, int sink,
                                         const ReportClock& clock);

} // namespace tovo::algorithms
