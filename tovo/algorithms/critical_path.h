#pragma once

// Critical path of an activity network: jobs are the arcs of a "dirNet"
// with one source and one sink, events are its points.

#include "tovo/algorithms/gantt_bar.h"
#include "tovo/algorithms/procedure_result.h"
#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <string>
#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kOneSourceOneSinkWarning =
    "It Must be One Source and One Sink.\r\nThere isnt Critical Path";
inline constexpr std::string_view kCycleWarning =
    "NetWork has a Cycle.\r\nThere isnt Critical Path";
inline constexpr std::string_view kShowCycleQuestion = "Do you wish to Show Cycle?";
inline constexpr std::string_view kShowGanttQuestion = "Do you wish to show Gantt Chart?";

struct CriticalPathResult {
    ProcedureResult report;
    std::vector<GanttBar> gantt;
};

/// The source and sink of an activity network, or the warning that refuses it.
struct CriticalTerminals {
    int source = 0;
    int sink = 0;
    std::string warning;
};
[[nodiscard]] CriticalTerminals FindCriticalTerminals(const network::NetRecord& net);

/// The question asked before the computation when selections are confirmed.
[[nodiscard]] std::string CriticalPathConfirmation(int source, int sink);

/// Refuses networks with a cycle anywhere (the report's question offers to
/// show it). Writes every job's reserve into its arc's flow and remembers
/// the terminals.
[[nodiscard]] CriticalPathResult RunCriticalPath(network::NetRecord& net, const ReportClock& clock);

} // namespace tovo::algorithms
