#pragma once

// `tovo --run PROCEDURE FILE [options]`: runs one procedure of the catalogue
// on a network file without a display and prints the text its Result Window
// would show. Every procedure goes the same way: its arguments are read, the
// network is loaded and checked against what the procedure takes, the
// procedure runs, and its lines are printed. The network file is never
// written.

#include "tovo/algorithms/catalogue/procedure_catalogue.h"

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tovo::cli {

struct ProcedureCommand {
    const algorithms::ProcedureInfo* procedure = nullptr;
    std::string file;
    /// The options read into the request; its clock and keepGoing are left unset.
    algorithms::ProcedureRequest request;
    std::optional<long long> maxNodes;
};

/// What follows "--run", or the message saying what is wrong with it.
[[nodiscard]] std::variant<ProcedureCommand, std::string>
ParseProcedureArguments(std::span<const std::string> arguments);

/// The message for a terminal point the network lacks, or nothing.
[[nodiscard]] std::optional<std::string>
MissingTerminal(const algorithms::ProcedureInfo& procedure,
                const algorithms::ProcedureRequest& request, const network::NetRecord& net);

/// A search cut short by --max-nodes: what it found is printed, then the
/// stopped text, and the status says the listing is not the whole answer.
inline constexpr int kExitSearchStopped = 3;

/// Exit status: 0 done (a warning that comes with the report goes to `err`),
/// 2 bad arguments, an unreadable file or a procedure that refuses the network
/// (message on `err`), 3 a search stopped by --max-nodes, 1 internal failure.
int RunProcedureCommand(std::span<const std::string> arguments, std::ostream& out,
                        std::ostream& err, const algorithms::ReportClock& clock);

} // namespace tovo::cli
