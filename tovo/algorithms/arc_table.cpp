/*
 * Counts every edge first so the arc array is allocated once, then copies each point's edges in
 * list order.
 */
#include "tovo/algorithms/arc_table.h"

namespace tovo::algorithms {

ArcTable::ArcTable(const network::NetRecord& net) {
    const int n = net.PointCount();
    // Index 0 is unused and index n + 1 ends the last point, hence n + 2 entries; for n = 3,
    // offsets_ has 5.
    offsets_.assign(static_cast<std::size_t>(n) + 2, 0);
    std::size_t total = 0;
    for (int p = 1; p <= n; ++p) total += net.Edges(p).size();
    arcs_.reserve(total);
    for (int p = 1; p <= n; ++p) {
        offsets_[p] = static_cast<int>(arcs_.size());
        for (const auto& edge : net.Edges(p)) arcs_.push_back({edge.target, edge.weight});
    }
    offsets_[n + 1] = static_cast<int>(arcs_.size());
}

} // namespace tovo::algorithms
