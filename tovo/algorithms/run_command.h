#pragma once

// `tovo --run PROCEDURE FILE [options]`: runs one procedure on a network file
// without a display and prints the text its Result Window would show.

#include "tovo/algorithms/report_writer.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tovo::algorithms {

enum class Procedure {
    SpanningTree,
    ShortestPath,
    AllShortestPaths,
    KShortestPaths,
    MaxCapacityPath,
    MaxFlow,
    Salesman,
    CriticalPath,
};

struct RunRequest {
    Procedure procedure = Procedure::SpanningTree;
    std::string file;
    std::optional<int> from;
    std::optional<int> to;
    std::optional<int> k;
    std::optional<int> iterations;
    std::optional<int> show;
    std::optional<long long> maxNodes;
};

/// What follows "--run" on the command line, read into a request, or the
/// message explaining what is wrong.
[[nodiscard]] std::variant<RunRequest, std::string>
ParseRunArguments(std::span<const std::string> arguments);

inline constexpr std::string_view kRunUsage =
    "Usage: tovo --run PROCEDURE FILE [--from N] [--to N] [--k N] [--iterations N] [--show N] "
    "[--max-nodes N]\n"
    "Procedures: spanning-tree, shortest-path, all-shortest-paths, k-shortest-paths, "
    "max-capacity-path, max-flow, salesman, critical-path.\n"
    "       tovo --run petri FILE [--steps N] [--fire T1,T2,...]\n"
    "       tovo --run freeman FILE [--iterations N] [--precision LEVEL]\n"
    "       tovo --run GRAPH-PROCEDURE FILE [--from N] [--max-nodes N]\n"
    "Graph procedures: metrics, density, undensity, point-cover, coloration, quick-color-1, "
    "quick-color-2, euler-path, euler-cycle, hamilton-path, hamilton-cycle, cut-points, bridges, "
    "automorphisms, automorphisms-unsorted, info.\n";

/// Exit status: 0 done, 2 bad arguments or a procedure that refuses the
/// network (message on `err`), 1 internal failure.
int RunProcedureCommand(std::span<const std::string> arguments, std::ostream& out,
                        std::ostream& err, const ReportClock& clock);

} // namespace tovo::algorithms
