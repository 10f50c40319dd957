#include "tovo/algorithms/properties/neighbour_lists.h"

#include <algorithm>

namespace tovo::algorithms::properties {

NeighbourLists::NeighbourLists(int pointCount, std::size_t neighbourCount) {
    starts_.reserve(static_cast<std::size_t>(std::max(pointCount, 0)) + 2);
    starts_.assign(2, 0);
    neighbours_.reserve(neighbourCount);
}

NeighbourLists UndirectedNeighbours(const network::NetRecord& net) {
    const int n = net.PointCount();
    if (net.IsUndirNet()) { // every edge already sits in both lists
        std::size_t arcs = 0;
        for (int p = 1; p <= n; ++p) arcs += net.Edges(p).size();
        NeighbourLists lists(n, arcs);
        for (int p = 1; p <= n; ++p) {
            for (const auto& arc : net.Edges(p)) lists.Add(arc.target);
            lists.EndPoint();
        }
        return lists;
    }
    const Adjacency adjacency = AdjacencyOf(net);
    NeighbourLists lists(n, 2 * static_cast<std::size_t>(net.EdgeCount()));
    for (int p = 1; p <= n; ++p) {
        for (const auto& arc : net.Edges(p)) lists.Add(arc.target);
        const PointSet onlyIn = adjacency.in[p] & ~adjacency.out[p];
        for (std::size_t q = FirstMember(onlyIn); q < onlyIn.size(); q = NextMember(onlyIn, q))
            lists.Add(static_cast<int>(q));
        lists.EndPoint();
    }
    return lists;
}

NeighbourLists NeighbourListsOf(const std::vector<PointSet>& adjacency, int n) {
    std::size_t entries = 0;
    for (int p = 1; p <= n; ++p) entries += adjacency[p].count();
    NeighbourLists lists(n, entries);
    for (int p = 1; p <= n; ++p) {
        const PointSet& set = adjacency[p];
        for (std::size_t q = FirstMember(set); q < set.size(); q = NextMember(set, q))
            lists.Add(static_cast<int>(q));
        lists.EndPoint();
    }
    return lists;
}

} // namespace tovo::algorithms::properties
