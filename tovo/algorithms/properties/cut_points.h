#pragma once

// "Cut Points" and "Bridges" reports. Arcs count in either direction.
// Cut points are listed in ascending number; bridges as (a,b) with a < b,
// ordered by a, then b.

#include "tovo/algorithms/properties/property_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

namespace tovo::algorithms::properties {

inline constexpr std::string_view kTrivialNetworkWarning = "Trivial NetWork.";

[[nodiscard]] PropertyResult RunCutPoints(const network::NetRecord& net, const ReportClock& clock);
[[nodiscard]] PropertyResult RunBridges(const network::NetRecord& net, const ReportClock& clock);

} // namespace tovo::algorithms::properties
