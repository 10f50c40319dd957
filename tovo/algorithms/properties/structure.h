#pragma once

// Connectivity facts shared by the property procedures and the editor:
// component labels, reachability and eccentricities.

#include "tovo/algorithms/properties/point_set.h"
#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::algorithms::properties {

/// labels[k - 1] is the component of point k. Components follow arcs in
/// either direction and are numbered 1, 2, ... in order of their lowest point.
[[nodiscard]] std::vector<int> ComponentLabels(const network::NetRecord& net);

/// Number of connected components (0 for a network without points).
[[nodiscard]] int ComponentCount(const network::NetRecord& net);

/// One component holding every point (a network without points is not connected).
[[nodiscard]] bool IsConnected(const network::NetRecord& net);

/// Points reachable from `start` along outgoing arcs, the start included,
/// never entering a point of `avoid`.
[[nodiscard]] PointSet ReachableSet(const Adjacency& adjacency, int start,
                                    const PointSet& avoid = {});
[[nodiscard]] PointSet ReachableSet(const network::NetRecord& net, int start,
                                    const PointSet& avoid = {});

/// Breadth-first arc counts from `start` along outgoing arcs; -1 where unreached.
[[nodiscard]] std::vector<int> ArcDistances(const Adjacency& adjacency, int start);

/// eccentricity[k] (k = 1..N): the largest arc count from point k to a point it reaches.
[[nodiscard]] std::vector<int> Eccentricities(const Adjacency& adjacency);

} // namespace tovo::algorithms::properties
