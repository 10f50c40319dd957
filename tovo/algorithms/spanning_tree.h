#pragma once

// Minimum spanning tree by Prim's method from point 1.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <utility>
#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kTrivialTreeWarning = "There isnt Minimal Tree! Trivial NetWork.";
inline constexpr std::string_view kNotConnectedWarning =
    "NetWork not connected.\r\n    Procedure terminated! ";

struct SpanningTree {
    /// False when some point cannot be reached from point 1.
    bool spansAll = false;
    double weight = 0.0;
    /// Tree edges (parent, point) in the order they were found.
    std::vector<std::pair<int, int>> edges;
};

/// Among equal keys the highest-numbered point joins the tree first.
[[nodiscard]] SpanningTree PrimTree(const network::NetRecord& net);

[[nodiscard]] ProcedureResult RunSpanningTree(const network::NetRecord& net,
                                              const ReportClock& clock);

} // namespace tovo::algorithms
