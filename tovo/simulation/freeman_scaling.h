#pragma once

// Dominance scaling of the points of a weighted network on one axis by the
// Batchelder-Bershad-Simpson method for paired comparisons: an arc i to j of
// weight w counts as w wins of i over j.
//
// Each score is the point's net win rate plus the mean score of its
// neighbours. On a bipartite network the neighbour mean flips sign at every
// step, so the scores oscillate and only the iteration limit ends the run.

#include "tovo/network/net_record.h"

#include <string>
#include <string_view>
#include <vector>

namespace tovo::simulation {

inline constexpr int kMinFreemanIterations = 10;
inline constexpr int kMaxFreemanIterations = 1000;
inline constexpr int kFreemanIterationStep = 10;
inline constexpr int kMinPrecisionLevel = 1;
inline constexpr int kMaxPrecisionLevel = 5;

/// "Options for Scaling", kept for the whole run.
struct FreemanOptions {
    int maxIterations = 500;
    /// 1..5 for 0.1 .. 0.00001; any other level counts as 2 (0.01).
    int precisionLevel = 2;

    friend bool operator==(const FreemanOptions&, const FreemanOptions&) = default;
};

[[nodiscard]] double PrecisionOf(int level);
/// The precision as the report prints it: "0.1" .. "0.00001".
[[nodiscard]] std::string_view PrecisionText(int level);

inline constexpr std::string_view kTrivialNetwork = "Trivial NetWork.";

/// Fewer than two points or no edge: nothing to scale.
[[nodiscard]] bool IsTrivialForScaling(const network::NetRecord& net);

struct FreemanScaling {
    /// Scores by point (element k-1 for point k).
    std::vector<double> startScores;
    std::vector<double> finalScores;
    int iterations = 0;
    /// False when the last iteration still moved a score by more than the
    /// precision; the final scores are then centred on 0.
    bool converged = true;
};

/// Scales every point. When the iteration limit ends the run, the final
/// scores are shifted so that the midpoint of the smallest and the largest
/// is 0 (the uncentred values keep the drift of the unsettled iteration).
[[nodiscard]] FreemanScaling ScaleByDominance(const network::NetRecord& net,
                                              const FreemanOptions& options);

/// The warning shown when the iteration limit ended the run.
[[nodiscard]] std::string IterationLimitWarning(int maxIterations);

} // namespace tovo::simulation
