#pragma once

// The path between two points whose narrowest arc is as wide as possible.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kNoCapacityPathWarning = "There isnt Path ";

struct CapacityPath {
    double capacity = -1.0; ///< -1 when the sink cannot be reached
    /// A simple path from source to sink; every arc on it is at least as wide
    /// as the capacity.
    std::vector<int> points;
};

/// Widest-path search: the unsettled point with the widest route so far is
/// settled first (the lowest number among equals).
[[nodiscard]] CapacityPath MaxCapacityPath(const network::NetRecord& net, int source, int sink);

/// Remembers the terminals in `net`.
[[nodiscard]] ProcedureResult RunMaxCapacityPath(network::NetRecord& net, int source, int sink,
                                                 const ReportClock& clock);

} // namespace tovo::algorithms
