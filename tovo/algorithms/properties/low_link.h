#pragma once

// Depth-first low-link search of an undirected graph: cut points, bridges
// and blocks (biconnected components).

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/network/net_record.h"

#include <utility>
#include <vector>

namespace tovo::algorithms::properties {

/// neighbours[p] for p = 1..n (index 0 unused); every edge in both lists.
using NeighbourLists = std::vector<std::vector<int>>;

/// Arcs in either direction: each point's outgoing arcs in list order, then
/// the points with an arc only towards it, in number order.
[[nodiscard]] NeighbourLists UndirectedNeighbours(const network::NetRecord& net);
/// Members of each set in number order.
[[nodiscard]] NeighbourLists NeighbourListsOf(const std::vector<PointSet>& adjacency, int n);

struct LowLinkResult {
    /// Ascending point numbers.
    std::vector<int> cutPoints;
    /// (a, b) with a < b, in ascending order of a, then b.
    std::vector<std::pair<int, int>> bridges;
    /// The points of every block in ascending order; a point without
    /// neighbours is a block of its own. Blocks come in the order the search
    /// closes them.
    std::vector<std::vector<int>> blocks;
};

/// One search per component, rooted at its lowest point, following each
/// point's list in order. The edge back to the parent is not a back edge.
[[nodiscard]] LowLinkResult FindBlocks(const NeighbourLists& neighbours);

} // namespace tovo::algorithms::properties
