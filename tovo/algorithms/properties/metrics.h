#pragma once

// "Quick Metrics": components, radius and diameter, regularity and degrees.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

namespace tovo::algorithms::properties {

struct RadiusDiameter {
    int radius = 0;
    int diameter = 0;
    /// The first point reaching each extreme.
    int centre = 0;
    int periphery = 0;
    /// eccentricity[k] for k = 1..N.
    std::vector<int> eccentricity;
};

/// For a connected network (eccentricities along outgoing arcs).
[[nodiscard]] RadiusDiameter ComputeRadiusDiameter(const network::NetRecord& net);

[[nodiscard]] ProcedureResult RunMetrics(const network::NetRecord& net, const ReportClock& clock);

} // namespace tovo::algorithms::properties
