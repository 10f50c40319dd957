/*
 * Labels connected components with a union-find over points 1 to PointCount, treating each arc as
 * an undirected link and skipping arcs whose target is not a point number.
 */
#include "tovo/editor/components.h"

#include <numeric>

namespace tovo::editor {
namespace {

// Finds k's root with path halving: each visited entry is pointed at its grandparent on the way
// up.
int Root(std::vector<int>& parent, int k) {
    while (parent[static_cast<std::size_t>(k)] != k) {
        auto& up = parent[static_cast<std::size_t>(k)];
        up = parent[static_cast<std::size_t>(up)];
        k = up;
    }
    return k;
}

} // namespace

std::vector<int> ComponentLabels(const network::NetRecord& net) {
    const auto n = static_cast<std::size_t>(net.PointCount());
    // Index 0 is unused so that parent is indexed by point number; the labels are root point
    // numbers, not consecutive component numbers.
    std::vector<int> parent(n + 1);
    std::iota(parent.begin(), parent.end(), 0);
    for (int a = 1; a <= net.PointCount(); ++a)
        for (const auto& arc : net.Edges(a)) {
            if (!net.IsPointNumber(arc.target)) continue;
            parent[static_cast<std::size_t>(Root(parent, a))] = Root(parent, arc.target);
        }
    std::vector<int> labels(n);
    for (int k = 1; k <= net.PointCount(); ++k)
        labels[static_cast<std::size_t>(k - 1)] = Root(parent, k);
    return labels;
}

} // namespace tovo::editor
