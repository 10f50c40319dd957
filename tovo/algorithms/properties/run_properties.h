#pragma once

// `tovo --run` for the graph-property procedures: metrics, density,
// undensity, point-cover, coloration, quick-color-1, quick-color-2,
// euler-path, euler-cycle, hamilton-path, hamilton-cycle (with --from),
// cut-points, bridges, automorphisms, automorphisms-unsorted and info.
// --max-nodes N stops a long search after about N steps.

#include "tovo/algorithms/report_writer.h"

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace tovo::algorithms::properties {

inline constexpr std::string_view kPropertyRunUsage =
    "Graph procedures: metrics, density, undensity, point-cover, coloration, quick-color-1, "
    "quick-color-2, euler-path, euler-cycle, hamilton-path, hamilton-cycle, cut-points, bridges, "
    "automorphisms, automorphisms-unsorted, info.\n"
    "Options: --from N (hamilton-path, hamilton-cycle), --max-nodes N (density, undensity, "
    "point-cover, coloration, hamilton-path, hamilton-cycle, automorphisms, "
    "automorphisms-unsorted).\n";

/// Whether the word names one of these procedures.
[[nodiscard]] bool IsPropertyProcedure(std::string_view name);

/// Runs one procedure; `arguments` start with its name. Exit status: 0 done
/// (a warning about drawing goes to `err`), 2 bad arguments or a procedure
/// that refuses the network, 1 internal failure.
int RunPropertyCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                       const ReportClock& clock);

} // namespace tovo::algorithms::properties
