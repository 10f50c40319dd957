/*
 * Computes dominance scores for the points of a directed network. Comparisons sums each point's
 * outgoing and incoming arc weights and lists its neighbours in either direction. ScaleByDominance
 * turns these sums into starting scores, then repeats rounds in which each score becomes its
 * win-loss balance plus the mean of its neighbours' scores from the round before. The rounds stop
 * when no score moves more than the chosen precision or when the iteration limit is passed.
 * Precision levels map to step sizes through one table, and an out-of-range level uses the
 * default.
 */
#include "tovo/simulation/freeman_scaling.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tovo::simulation {
namespace {

using network::NetRecord;

constexpr std::array<double, 5> kPrecisions{0.1, 0.01, 0.001, 0.0001, 0.00001};
constexpr std::array<std::string_view, 5> kPrecisionTexts{"0.1", "0.01", "0.001", "0.0001",
                                                          "0.00001"};
constexpr int kDefaultPrecisionLevel = 2;
/// sqrt(2 pi), the scale of the starting guess.
constexpr double kStartScale = 2.50663;

std::size_t LevelIndex(int level) {
    if (level < kMinPrecisionLevel || level > kMaxPrecisionLevel) level = kDefaultPrecisionLevel;
    // Level 1 is index 0, so the default level 2 means 0.01.
    return static_cast<std::size_t>(level - 1);
}

/// Wins, losses and neighbours of every point (element k-1 for point k).
struct Comparisons {
    std::vector<double> out;
    std::vector<double> in;
    std::vector<std::vector<std::size_t>> neighbours;

    explicit Comparisons(const NetRecord& net)
        : out(static_cast<std::size_t>(net.PointCount()), 0.0), in(out.size(), 0.0),
          neighbours(out.size()) {
        for (int i = 1; i <= net.PointCount(); ++i)
            for (const auto& arc : net.Edges(i)) {
                // Arcs to something that is not a point, and loops, are left out of every sum.
                if (!net.IsPointNumber(arc.target) || arc.target == i) continue;
                const auto from = static_cast<std::size_t>(i - 1);
                const auto to = static_cast<std::size_t>(arc.target - 1);
                out[from] += arc.weight;
                in[to] += arc.weight;
                neighbours[from].push_back(to);
                neighbours[to].push_back(from);
            }
        // A pair joined in both directions is one neighbour.
        for (auto& list : neighbours) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        }
    }

    [[nodiscard]] double Total(std::size_t i) const { return out[i] + in[i]; }

    [[nodiscard]] std::vector<double> NeighbourMeans(const std::vector<double>& scores) const {
        std::vector<double> means(scores.size(), 0.0);
        for (std::size_t i = 0; i < scores.size(); ++i) {
            // A point with no neighbours keeps a mean of 0.
            if (neighbours[i].empty()) continue;
            double sum = 0.0;
            for (const auto j : neighbours[i]) sum += scores[j];
            means[i] = sum / static_cast<double>(neighbours[i].size());
        }
        return means;
    }
};

void CentreOnZero(std::vector<double>& scores) {
    if (scores.empty()) return;
    const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
    // Scores 1 and 5 have midpoint 3 and become -2 and 2.
    const double midpoint = (*low + *high) / 2.0;
    for (double& score : scores) score -= midpoint;
}

} // namespace

double PrecisionOf(int level) {
    return kPrecisions[LevelIndex(level)];
}

std::string_view PrecisionText(int level) {
    return kPrecisionTexts[LevelIndex(level)];
}

bool IsTrivialForScaling(const NetRecord& net) {
    return net.PointCount() < 2 || net.EdgeCount() == 0;
}

FreemanScaling ScaleByDominance(const NetRecord& net, const FreemanOptions& options) {
    const Comparisons comparisons(net);
    const std::size_t n = comparisons.out.size();
    const double precision = PrecisionOf(options.precisionLevel);

    FreemanScaling result;
    result.startScores.assign(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double total = comparisons.Total(i);
        if (total != 0.0)
            result.startScores[i] =
                (2.0 * comparisons.out[i] - total) * kStartScale / (2.0 * total);
    }

    std::vector<double> scores = result.startScores;
    std::vector<double> means = comparisons.NeighbourMeans(scores);
    bool changed = false;
    do {
        std::vector<double> next(n, 0.0);
        changed = false;
        for (std::size_t i = 0; i < n; ++i) {
            const double total = comparisons.Total(i);
            // A point with no weight gets 0, ignoring its neighbours' mean.
            if (total > 0.0)
                next[i] = 2.0 * (comparisons.out[i] - comparisons.in[i]) / total + means[i];
            // A NaN difference never settles either.
            if (!(std::abs(scores[i] - next[i]) <= precision)) changed = true;
        }
        scores = std::move(next);
        // Means are taken from the whole new round at once, so the order in which points are
        // visited does not matter.
        means = comparisons.NeighbourMeans(scores);
        ++result.iterations;
    } while (changed && result.iterations <= options.maxIterations);

    result.converged = !changed;
    // Only a run stopped by the limit is shifted so that its lowest and highest scores are
    // symmetric about zero.
    if (!result.converged) CentreOnZero(scores);
    result.finalScores = std::move(scores);
    return result;
}

std::string IterationLimitWarning(int maxIterations) {
    return "Number of iterations is greater then " + std::to_string(maxIterations) + "\r\n" +
           "Procedure terminated";
}

} // namespace tovo::simulation
