#pragma once

// Depth-first low-link search of an undirected graph: cut points, bridges
// and blocks (biconnected components).

#include "tovo/algorithms/properties/neighbour_lists.h"

#include <utility>
#include <vector>

namespace tovo::algorithms::properties {

struct CutPointsAndBridges {
    /// Ascending point numbers.
    std::vector<int> cutPoints;
    /// (a, b) with a < b, in ascending order of a, then b.
    std::vector<std::pair<int, int>> bridges;
};

struct LowLinkResult : CutPointsAndBridges {
    /// The points of every block in ascending order; a point without
    /// neighbours is a block of its own. Blocks come in the order the search
    /// closes them.
    std::vector<std::vector<int>> blocks;
};

/// One search per component, rooted at its lowest point, following each
/// point's list in order. The edge back to the parent is not a back edge.
[[nodiscard]] LowLinkResult FindBlocks(const NeighbourLists& neighbours);

/// The same search when the blocks are not wanted: it keeps no stack of edges.
[[nodiscard]] CutPointsAndBridges FindCutPointsAndBridges(const NeighbourLists& neighbours);

} // namespace tovo::algorithms::properties
