#include "tovo/algorithms/properties/structure.h"

#include <algorithm>

namespace tovo::algorithms::properties {

std::vector<int> ComponentLabels(const network::NetRecord& net) {
    const Adjacency adjacency = AdjacencyOf(net);
    const int n = net.PointCount();
    std::vector<int> labels(static_cast<std::size_t>(n), 0);
    int count = 0;
    std::vector<int> queue;
    for (int first = 1; first <= n; ++first) {
        if (labels[first - 1] != 0) continue;
        labels[first - 1] = ++count;
        queue.assign(1, first);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const PointSet next = adjacency.Neighbours(queue[head]);
            for (std::size_t q = FirstMember(next); q < next.size(); q = NextMember(next, q)) {
                if (labels[q - 1] != 0) continue;
                labels[q - 1] = count;
                queue.push_back(static_cast<int>(q));
            }
        }
    }
    return labels;
}

int ComponentCount(const network::NetRecord& net) {
    const auto labels = ComponentLabels(net);
    return labels.empty() ? 0 : *std::max_element(labels.begin(), labels.end());
}

bool IsConnected(const network::NetRecord& net) {
    return ComponentCount(net) == 1;
}

PointSet ReachableSet(const Adjacency& adjacency, int start, const PointSet& avoid) {
    PointSet reached;
    if (start < 1 || start > adjacency.pointCount) return reached;
    reached.set(static_cast<std::size_t>(start));
    PointSet frontier = reached;
    while (frontier.any()) {
        PointSet next;
        for (std::size_t p = FirstMember(frontier); p < frontier.size();
             p = NextMember(frontier, p))
            next |= adjacency.out[p];
        frontier = next & ~reached & ~avoid;
        reached |= frontier;
    }
    return reached;
}

PointSet ReachableSet(const network::NetRecord& net, int start, const PointSet& avoid) {
    return ReachableSet(AdjacencyOf(net), start, avoid);
}

std::vector<int> ArcDistances(const Adjacency& adjacency, int start) {
    std::vector<int> distance(static_cast<std::size_t>(adjacency.pointCount) + 1, -1);
    if (start < 1 || start > adjacency.pointCount) return distance;
    distance[start] = 0;
    std::vector<int> queue{start};
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const int p = queue[head];
        const PointSet& next = adjacency.out[p];
        for (std::size_t q = FirstMember(next); q < next.size(); q = NextMember(next, q)) {
            if (distance[q] >= 0) continue;
            distance[q] = distance[p] + 1;
            queue.push_back(static_cast<int>(q));
        }
    }
    return distance;
}

std::vector<int> Eccentricities(const Adjacency& adjacency) {
    std::vector<int> eccentricity(static_cast<std::size_t>(adjacency.pointCount) + 1, 0);
    for (int p = 1; p <= adjacency.pointCount; ++p) {
        const auto distance = ArcDistances(adjacency, p);
        eccentricity[p] = *std::max_element(distance.begin(), distance.end());
    }
    return eccentricity;
}

} // namespace tovo::algorithms::properties
