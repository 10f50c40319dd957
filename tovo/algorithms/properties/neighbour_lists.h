#pragma once

// Neighbour lists of an undirected graph held in one flat array, so that a
// search walks them without chasing a pointer per point.

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/network/net_record.h"

#include <cstddef>
#include <span>
#include <vector>

namespace tovo::algorithms::properties {

/// The lists of points 1..PointCount() (point 0 has an empty list). Built
/// point after point: Add the neighbours of the next point, then EndPoint.
class NeighbourLists {
public:
    NeighbourLists() : NeighbourLists(0, 0) {}
    /// No points yet, with room for `neighbourCount` entries over `pointCount` points.
    NeighbourLists(int pointCount, std::size_t neighbourCount);

    void Add(int neighbour) { neighbours_.push_back(neighbour); }
    /// Closes the list of the point being built; the next Add starts the next point.
    void EndPoint() { starts_.push_back(neighbours_.size()); }

    [[nodiscard]] int PointCount() const { return static_cast<int>(starts_.size()) - 2; }
    [[nodiscard]] bool empty() const { return PointCount() < 1; }
    /// Neighbours of point p, 1..PointCount(), in the order they were added.
    [[nodiscard]] std::span<const int> operator[](int p) const {
        return {neighbours_.data() + starts_[p], neighbours_.data() + starts_[p + 1]};
    }
    /// Position of p's first neighbour in `all()`; p's list ends at start(p + 1).
    [[nodiscard]] std::size_t start(int p) const { return starts_[p]; }
    [[nodiscard]] std::span<const int> all() const { return neighbours_; }

private:
    // Point 0 starts and ends its empty list at 0.
    std::vector<std::size_t> starts_;
    std::vector<int> neighbours_;
};

/// Arcs in either direction: each point's outgoing arcs in list order, then
/// the points with an arc only towards it, in number order.
[[nodiscard]] NeighbourLists UndirectedNeighbours(const network::NetRecord& net);
/// Members of each set in number order.
[[nodiscard]] NeighbourLists NeighbourListsOf(const std::vector<PointSet>& adjacency, int n);

} // namespace tovo::algorithms::properties
