#pragma once

// "Eulerian Path" and "Eulerian Cycle": degree conditions and the tour.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <optional>
#include <vector>

namespace tovo::algorithms::properties {

enum class EulerKind { Path, Cycle };

struct EulerCheck {
    /// Points of odd degree ("undirNet") or with in-degree != out-degree.
    std::vector<int> unbalanced;
    /// Where the tour starts, or none when the degrees forbid one.
    std::optional<int> start;
};

/// Degree conditions only; an "undirNet" is read by degree, any other type
/// by in- and out-degree. A path starts at the higher-numbered odd point.
[[nodiscard]] EulerCheck CheckEuler(const network::NetRecord& net, EulerKind kind);

/// Points of the tour from `start`, using every arc once (both halves of an
/// undirected edge together), first unused arc in list order.
[[nodiscard]] std::vector<int> EulerTour(const network::NetRecord& net, int start);

[[nodiscard]] ProcedureResult RunEuler(const network::NetRecord& net, EulerKind kind,
                                       const ReportClock& clock);

} // namespace tovo::algorithms::properties
