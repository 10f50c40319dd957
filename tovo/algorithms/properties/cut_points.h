#pragma once

// "Cut Points" and "Bridges" reports. Arcs count in either direction.
// Cut points are listed in ascending number; bridges as (a,b) with a < b,
// ordered by a, then b.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

namespace tovo::algorithms::properties {

inline constexpr std::string_view kTrivialNetworkWarning = "Trivial NetWork.";

[[nodiscard]] ProcedureResult RunCutPoints(const network::NetRecord& net, const ReportClock& clock);
[[nodiscard]] ProcedureResult RunBridges(const network::NetRecord& net, const ReportClock& clock);

} // namespace tovo::algorithms::properties
