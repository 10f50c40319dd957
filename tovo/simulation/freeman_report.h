#pragma once

// The "Freeman (BBS)" procedure as a whole: refuses trivial networks, scales,
// stores the scores as the points' marks and writes the Result Window text.
//
// The caller writes the title, then the common header block (time, date,
// network, type, size), then the body lines.

#include "tovo/simulation/freeman_scaling.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tovo::simulation {

inline constexpr std::string_view kFreemanTitle =
    "            Batchelder-Bershad-Simpson (BBC) scaling method";

struct RankedScore {
    int point = 0;
    double score = 0.0;
};

/// Points by score, largest first; equal scores keep point order.
[[nodiscard]] std::vector<RankedScore> RankByScore(std::span<const double> scores);

/// "    " + score right-aligned + " (" + point + ") ".
[[nodiscard]] std::string ScoreLine(const RankedScore& ranked);

/// The lines after the header block, down to "    Procedure complete. ".
[[nodiscard]] std::vector<std::string> FreemanReportBody(const FreemanScaling& scaling,
                                                         const FreemanOptions& options);

struct FreemanRun {
    /// Non-empty when the network was refused; nothing else is set then.
    std::string refusal;
    FreemanScaling scaling;
    /// Shown after the run when the iteration limit ended it.
    std::string iterationWarning;
    std::vector<std::string> body;

    [[nodiscard]] bool ok() const { return refusal.empty(); }
};

/// Runs the procedure on the network and stores the final scores as marks.
FreemanRun RunFreeman(network::NetRecord& net, const FreemanOptions& options);

} // namespace tovo::simulation
