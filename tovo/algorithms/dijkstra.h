#pragma once

// Dijkstra's method over a view of the arcs (NetArcs or ArcTable). The unsettled point with the
// smallest distance is settled first, the lowest number among equals; only strictly shorter
// distances replace a point's distance and predecessor.

#include "tovo/algorithms/arc_table.h"
#include "tovo/network/network_types.h"

#include <functional>
#include <queue>
#include <utility>
#include <vector>

namespace tovo::algorithms {

inline constexpr double kUnreached = network::kMaxWeight;

struct PathTree {
    std::vector<double> distance; ///< by point number; kUnreached when not reached
    std::vector<int> predecessor; ///< 0 for the source and unreached points

    /// Points from source to `point` (empty when unreached).
    [[nodiscard]] std::vector<int> PathTo(int point) const;
};

/// Settles points from `source` until `stopAt` is settled (0: every reachable
/// point). `length(p, i, arc)` gives the length of the i-th arc of point p.
template <class Arcs, class Length>
[[nodiscard]] PathTree Dijkstra(const Arcs& arcs, int source, int stopAt, Length&& length) {
    const auto size = static_cast<std::size_t>(arcs.PointCount()) + 1;
    PathTree tree{std::vector<double>(size, kUnreached), std::vector<int>(size, 0)};
    std::vector<bool> settled(size, false);
    using Entry = std::pair<double, int>; // the pair order breaks ties by point number
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    tree.distance[source] = 0.0;
    queue.push({0.0, source});
    while (!queue.empty()) {
        const auto [d, p] = queue.top();
        queue.pop();
        if (settled[p] || d != tree.distance[p]) continue;
        settled[p] = true;
        if (p == stopAt) break;
        const auto out = arcs.from(p);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const int q = out[i].target;
            if (settled[q]) continue;
            const double candidate = d + length(p, i, out[i]);
            if (candidate < tree.distance[q]) {
                tree.distance[q] = candidate;
                tree.predecessor[q] = p;
                queue.push({candidate, q});
            }
        }
    }
    return tree;
}

/// Plain arc weights as lengths.
template <class Arcs>
[[nodiscard]] PathTree Dijkstra(const Arcs& arcs, int source, int stopAt = 0) {
    return Dijkstra(arcs, source, stopAt,
                    [](int, std::size_t, const auto& arc) { return arc.weight; });
}

} // namespace tovo::algorithms
