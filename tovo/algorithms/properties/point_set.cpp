#include "tovo/algorithms/properties/point_set.h"

namespace tovo::algorithms::properties {

Adjacency AdjacencyOf(const network::NetRecord& net) {
    Adjacency adjacency;
    adjacency.pointCount = net.PointCount();
    const auto size = static_cast<std::size_t>(adjacency.pointCount) + 1;
    adjacency.out.assign(size, {});
    adjacency.in.assign(size, {});
    for (int p = 1; p <= adjacency.pointCount; ++p)
        for (const auto& arc : net.Edges(p)) {
            adjacency.out[p].set(static_cast<std::size_t>(arc.target));
            adjacency.in[arc.target].set(static_cast<std::size_t>(p));
        }
    return adjacency;
}

PointSet AllPoints(int n) {
    PointSet all;
    for (int p = 1; p <= n; ++p) all.set(static_cast<std::size_t>(p));
    return all;
}

std::vector<PointSet> SymmetricAdjacency(const Adjacency& adjacency) {
    std::vector<PointSet> result(adjacency.out.size());
    for (int p = 1; p <= adjacency.pointCount; ++p) result[p] = adjacency.Neighbours(p);
    return result;
}

std::vector<PointSet> Complement(const std::vector<PointSet>& adjacency, int n) {
    const PointSet all = AllPoints(n);
    std::vector<PointSet> result(adjacency.size());
    for (int p = 1; p <= n; ++p) {
        result[p] = all & ~adjacency[p];
        result[p].reset(static_cast<std::size_t>(p));
    }
    return result;
}

std::vector<int> Members(const PointSet& set) {
    std::vector<int> members;
    for (std::size_t p = FirstMember(set); p < set.size(); p = NextMember(set, p))
        members.push_back(static_cast<int>(p));
    return members;
}

} // namespace tovo::algorithms::properties
