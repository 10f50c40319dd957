#pragma once

// "Density" (greatest clique), "Undensity" (greatest independent set),
// "Point Cover" (smallest point cover) and "Point Coloration (Min)".
// Two points count as joined when an arc runs between them either way.

#include "tovo/algorithms/properties/colour_table.h"
#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/step_counter.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

namespace tovo::algorithms::properties {

enum class ExactMode { Clique, IndependentSet, PointCover, Colouring };

inline constexpr std::string_view kTrivialGraphWarning = "Trivial Graph. Procedure terminated!";

struct ExactAnswer {
    /// The clique, independent set or cover (unused for a colouring).
    PointSet points;
    /// The colouring (empty for the other modes).
    Colouring colours;
    /// Size of the set, or number of colours.
    int value = 0;
    bool stopped = false;
};

/// keepGoing is called every 100 search steps.
[[nodiscard]] ExactAnswer SolveExact(const network::NetRecord& net, ExactMode mode,
                                     const KeepGoing& keepGoing = {});

[[nodiscard]] ProcedureResult RunExact(const network::NetRecord& net, ExactMode mode,
                                       const ReportClock& clock, const KeepGoing& keepGoing = {});

} // namespace tovo::algorithms::properties
