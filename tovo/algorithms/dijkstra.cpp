#include "tovo/algorithms/dijkstra.h"

#include <algorithm>

namespace tovo::algorithms {

std::vector<int> PathTree::PathTo(int point) const {
    std::vector<int> path;
    if (point <= 0 || point >= static_cast<int>(distance.size()) || distance[point] >= kUnreached)
        return path;
    // A predecessor chain has fewer links than there are points.
    for (int p = point; p != 0 && path.size() < distance.size(); p = predecessor[p])
        path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace tovo::algorithms
