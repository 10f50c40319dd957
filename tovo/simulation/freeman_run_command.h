#pragma once

// `tovo --run freeman FILE [--iterations N] [--precision L]`: runs the
// dominance scaling without a display and prints the Result Window text. The
// warning of a run ended by the iteration limit goes to the error stream.
// The network file is never written.

#include "tovo/network/net_record.h"
#include "tovo/simulation/freeman_scaling.h"

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tovo::simulation {

inline constexpr std::string_view kFreemanProcedureName = "freeman";
inline constexpr std::string_view kNotDirNet =
    "Freeman (BBS) is available only for a dirNet network.";

/// The report's opening lines up to the header block's rule, for a title.
using ReportHead =
    std::function<std::vector<std::string>(std::string_view title, const network::NetRecord&)>;

struct FreemanRunRequest {
    std::string file;
    FreemanOptions options;
};

/// The arguments after "freeman", or the message explaining what is wrong.
/// --iterations takes the dialog's values: 10 to 1000 in steps of 10.
[[nodiscard]] std::variant<FreemanRunRequest, std::string>
ParseFreemanArguments(std::span<const std::string> arguments);

/// Exit status: 0 done (also after the iteration-limit warning), 2 bad
/// arguments, an unreadable file or a refused network, 1 internal failure.
int RunFreemanCommand(std::span<const std::string> arguments, const ReportHead& head,
                      std::ostream& out, std::ostream& err);

} // namespace tovo::simulation
