#include "tovo/algorithms/properties/low_link.h"

#include <algorithm>

namespace tovo::algorithms::properties {
namespace {

class LowLinkSearch {
public:
    explicit LowLinkSearch(const NeighbourLists& neighbours)
        : neighbours_(neighbours), number_(neighbours.size(), 0), low_(neighbours.size(), 0),
          isCut_(neighbours.size(), false) {}

    LowLinkResult Run() {
        const int n = static_cast<int>(neighbours_.size()) - 1;
        for (int root = 1; root <= n; ++root) {
            if (number_[root] != 0) continue;
            if (neighbours_[root].empty()) {
                number_[root] = ++counter_;
                result_.blocks.push_back({root});
                continue;
            }
            int children = 0;
            Visit(root, 0, children);
            if (children > 1) isCut_[root] = true;
        }
        for (int p = 1; p <= n; ++p)
            if (isCut_[p]) result_.cutPoints.push_back(p);
        std::sort(result_.bridges.begin(), result_.bridges.end());
        return std::move(result_);
    }

private:
    void Visit(int p, int parent, int& rootChildren) {
        number_[p] = low_[p] = ++counter_;
        bool parentSkipped = false;
        for (const int c : neighbours_[p]) {
            if (c == parent && !parentSkipped) {
                parentSkipped = true; // the tree edge itself, not a way back
                continue;
            }
            if (number_[c] == 0) {
                edges_.emplace_back(p, c);
                if (parent == 0) ++rootChildren;
                int unused = 0;
                Visit(c, p, unused);
                low_[p] = std::min(low_[p], low_[c]);
                if (low_[c] >= number_[p]) {
                    if (parent != 0) isCut_[p] = true;
                    CloseBlock(p, c);
                }
                if (low_[c] == number_[c])
                    result_.bridges.emplace_back(std::min(p, c), std::max(p, c));
            } else if (number_[c] < number_[p]) {
                edges_.emplace_back(p, c);
                low_[p] = std::min(low_[p], number_[c]);
            }
        }
    }

    void CloseBlock(int p, int c) {
        std::vector<int> block;
        while (!edges_.empty()) {
            const auto edge = edges_.back();
            edges_.pop_back();
            block.push_back(edge.first);
            block.push_back(edge.second);
            if (edge == std::pair{p, c}) break;
        }
        std::sort(block.begin(), block.end());
        block.erase(std::unique(block.begin(), block.end()), block.end());
        result_.blocks.push_back(std::move(block));
    }

    const NeighbourLists& neighbours_;
    std::vector<int> number_;
    std::vector<int> low_;
    std::vector<bool> isCut_;
    std::vector<std::pair<int, int>> edges_;
    int counter_ = 0;
    LowLinkResult result_;
};

} // namespace

NeighbourLists UndirectedNeighbours(const network::NetRecord& net) {
    const int n = net.pointCount();
    NeighbourLists lists(static_cast<std::size_t>(n) + 1);
    if (net.IsUndirNet()) { // every edge already sits in both lists
        for (int p = 1; p <= n; ++p)
            for (const auto& arc : net.edges(p)) lists[p].push_back(arc.target);
        return lists;
    }
    const Adjacency adjacency = AdjacencyOf(net);
    for (int p = 1; p <= n; ++p) {
        for (const auto& arc : net.edges(p)) lists[p].push_back(arc.target);
        const PointSet onlyIn = adjacency.in[p] & ~adjacency.out[p];
        for (const int q : Members(onlyIn)) lists[p].push_back(q);
    }
    return lists;
}

NeighbourLists NeighbourListsOf(const std::vector<PointSet>& adjacency, int n) {
    NeighbourLists lists(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p) lists[p] = Members(adjacency[p]);
    return lists;
}

LowLinkResult FindBlocks(const NeighbourLists& neighbours) {
    if (neighbours.empty()) return {};
    return LowLinkSearch(neighbours).Run();
}

} // namespace tovo::algorithms::properties
