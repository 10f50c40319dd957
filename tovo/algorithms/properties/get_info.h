#pragma once

// "Get Info": every point and edge with its attributes.

#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <cstdint>
#include <string_view>

namespace tovo::algorithms::properties {

[[nodiscard]] std::string_view ShortShapeName(std::uint16_t shape);
[[nodiscard]] std::string_view ShortEdgeTypeName(std::uint32_t edgeType);

[[nodiscard]] ProcedureResult RunGetInfo(const network::NetRecord& net, const ReportClock& clock);

} // namespace tovo::algorithms::properties
