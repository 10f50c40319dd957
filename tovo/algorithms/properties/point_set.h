#pragma once

// Bit sets of point numbers (bit k for point k) and adjacency views of a
// network built from them, for the searches that test many pairs.

#include "tovo/network/net_record.h"

#include <bitset>
#include <vector>

namespace tovo::algorithms::properties {

using PointSet = std::bitset<network::kMaxPoints + 1>;

/// Outgoing and incoming neighbours of every point (index 0 unused).
struct Adjacency {
    int pointCount = 0;
    std::vector<PointSet> out;
    std::vector<PointSet> in;

    [[nodiscard]] PointSet Neighbours(int p) const { return out[p] | in[p]; }
};

[[nodiscard]] Adjacency AdjacencyOf(const network::NetRecord& net);

/// Points 1..n.
[[nodiscard]] PointSet AllPoints(int n);

/// The graph with an edge wherever an arc runs in either direction.
[[nodiscard]] std::vector<PointSet> SymmetricAdjacency(const Adjacency& adjacency);

/// Complement of a symmetric adjacency on points 1..n (no loops).
[[nodiscard]] std::vector<PointSet> Complement(const std::vector<PointSet>& adjacency, int n);

/// The lowest member, or set.size() when the set is empty.
[[nodiscard]] inline std::size_t FirstMember(const PointSet& set) {
    return set._Find_first();
}
/// The lowest member above p, or set.size() when there is none.
[[nodiscard]] inline std::size_t NextMember(const PointSet& set, std::size_t p) {
    return set._Find_next(p);
}

/// Point numbers of the set in ascending order.
[[nodiscard]] std::vector<int> Members(const PointSet& set);

} // namespace tovo::algorithms::properties
