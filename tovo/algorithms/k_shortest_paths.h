#pragma once

// The k shortest distinct path lengths from a source to a sink, found by
// alternating sweeps over the points until no list of lengths changes.

#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::algorithms {

struct KShortestRequest {
    int source = 0;
    int sink = 0;
    int k = 1;               ///< 1..99
    int maxIterations = 100; ///< 100..10000
    int showPath = 1;        ///< 1..k: the path whose points are printed
};

inline constexpr int kMaxK = 99;
inline constexpr int kMinIterations = 100;
inline constexpr int kMaxIterations = 10000;

struct KShortestLengths {
    /// lengths[p]: up to k distinct lengths of walks from the source to p,
    /// increasing (index 0 unused).
    std::vector<std::vector<double>> lengths;
    int iterations = 0;
    bool limitReached = false;
    bool stopped = false;
};

/// keepGoing is called every 100 list updates with the number of updates.
[[nodiscard]] KShortestLengths ComputeKShortestLengths(const network::NetRecord& net,
                                                       const KShortestRequest& request,
                                                       const KeepGoing& keepGoing = {});

/// The points of a walk from the source to the sink whose length is
/// `length`, rebuilt backwards through the lists; empty when none can be
/// rebuilt (every (point, length) state is tried at most once).
[[nodiscard]] std::vector<int> RebuildPath(const network::NetRecord& net,
                                           const KShortestLengths& found, int source, int sink,
                                           double length);

/// Remembers the terminals in `net`.
[[nodiscard]] ProcedureResult RunKShortestPaths(network::NetRecord& net,
                                                const KShortestRequest& request,
                                                const ReportClock& clock,
                                                const KeepGoing& keepGoing = {});

} // namespace tovo::algorithms
