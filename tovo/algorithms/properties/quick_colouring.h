#pragma once

// "Quick Color 1" and "Quick Color 2": greedy colourings in point order.

#include "tovo/algorithms/properties/colour_table.h"
#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

namespace tovo::algorithms::properties {

/// Each point in number order takes the smallest colour that no already
/// coloured point it has an arc to carries.
[[nodiscard]] Colouring QuickColouringOne(const network::NetRecord& net);

/// round(sqrt(8E - 4N + 1) / 2 + 3), halves to even; a negative square-root
/// argument (isolated points) counts as zero.
[[nodiscard]] int QuickColouringTwoPasses(int edgeCount, int pointCount);

/// Passes over the points in number order; each point takes the smallest
/// colour not carried by a point with an arc to it.
[[nodiscard]] Colouring QuickColouringTwo(const network::NetRecord& net);

[[nodiscard]] ProcedureResult RunQuickColouring(const network::NetRecord& net, int variant,
                                                const ReportClock& clock);

} // namespace tovo::algorithms::properties
