/*
 * Finds cut points, bridges and, on request, blocks of an undirected graph given as neighbour
 * lists. It runs one iterative depth-first low-link search from each unvisited point in ascending
 * order. Each point's state keeps its discovery number, low value, parent and position in its
 * neighbour list, so the loop resumes a point exactly where it stopped once a child finishes. When
 * blocks are wanted, tree and back edges go on an edge stack, and a block is popped each time a
 * child cannot reach above its parent. Run must come before the collecting calls.
 */
#include "tovo/algorithms/properties/low_link.h"

#include <algorithm>

namespace tovo::algorithms::properties {
namespace {

/// Iterative, so that a long path cannot exhaust the call stack; the parent
/// links serve as the stack of points.
class LowLinkSearch {
public:
    // One entry per point plus index 0, so points 1..n index it directly.
    LowLinkSearch(const NeighbourLists& neighbours, bool collectBlocks)
        : neighbours_(neighbours), state_(static_cast<std::size_t>(neighbours.PointCount()) + 1),
          collectBlocks_(collectBlocks) {}

    void Run() {
        const int n = neighbours_.PointCount();
        for (int root = 1; root <= n; ++root) {
            if (state_[root].number != 0) continue;
            // A point without neighbours is numbered and becomes a one-point block without
            // starting a search.
            if (neighbours_[root].empty()) {
                state_[root].number = ++counter_;
                if (collectBlocks_) blocks_.push_back({root});
                continue;
            }
            SearchFrom(root);
        }
    }

    // The flags were set during Run; reading them in point order gives ascending cut points.
    // Bridges are stored smaller end first and then sorted.
    [[nodiscard]] CutPointsAndBridges CollectCutPointsAndBridges() const {
        CutPointsAndBridges found;
        const int n = neighbours_.PointCount();
        // A search tree has fewer tree edges than points.
        found.cutPoints.reserve(static_cast<std::size_t>(n));
        found.bridges.reserve(static_cast<std::size_t>(n));
        for (int p = 1; p <= n; ++p) {
            const PointState& point = state_[p];
            if (point.cut) found.cutPoints.push_back(p);
            if (point.bridgeToParent)
                found.bridges.emplace_back(std::min(p, point.parent), std::max(p, point.parent));
        }
        std::sort(found.bridges.begin(), found.bridges.end());
        return found;
    }

    // Moves the blocks out; a second call returns an empty list.
    [[nodiscard]] std::vector<std::vector<int>> TakeBlocks() { return std::move(blocks_); }

private:
    struct PointState {
        int number = 0; ///< order of discovery from 1; 0 while unvisited
        int low = 0;
        int parent = 0; ///< 0 for a root
        // Only the first occurrence of the parent in a point's list is the tree edge. A second,
        // parallel edge counts as a back edge, so a doubled edge is never a bridge.
        bool parentSkipped = false;
        bool cut = false;
        bool bridgeToParent = false;
        std::size_t next = 0; ///< position of the next neighbour to look at
        std::size_t end = 0;  ///< position after the last neighbour
    };

    // Number and low both start at the next counter value. The neighbours of p lie from start(p)
    // up to start(p + 1) in the flat list.
    void Enter(int p, int parent) {
        PointState& point = state_[p];
        point.number = point.low = ++counter_;
        point.parent = parent;
        point.next = neighbours_.start(p);
        point.end = neighbours_.start(p + 1);
    }

    void SearchFrom(int root) {
        const auto all = neighbours_.all();
        int rootChildren = 0;
        Enter(root, 0);
        int p = root;
        while (p != 0) {
            PointState& point = state_[p];
            if (point.next < point.end) {
                const int c = all[point.next++];
                if (c == point.parent && !point.parentSkipped) {
                    point.parentSkipped = true; // the tree edge itself, not a way back
                    continue;
                }
                const int cNumber = state_[c].number;
                // An unvisited neighbour becomes a tree child and the search descends into it.
                if (cNumber == 0) {
                    if (collectBlocks_) edges_.emplace_back(p, c);
                    Enter(c, p);
                    p = c;
                } else if (cNumber < point.number) {
                    if (collectBlocks_) edges_.emplace_back(p, c);
                    point.low = std::min(point.low, cNumber);
                }
                continue;
            }
            // The subtree of p is complete: report it to its parent.
            const int child = p;
            p = point.parent;
            // Leaving the root ends this search.
            if (p == 0) break;
            PointState& parent = state_[p];
            parent.low = std::min(parent.low, point.low);
            // A parent whose own parent is 0 is the root; the root counts its tree children
            // instead of using the low test.
            if (parent.parent == 0) ++rootChildren;
            // The child's subtree cannot reach above p, so removing p cuts it off. For the path
            // 1-2-3, low(3) = 3 ≥ number(2) = 2, which makes 2 a cut point and closes block {2,3}.
            if (point.low >= parent.number) {
                if (parent.parent != 0) parent.cut = true;
                if (collectBlocks_) CloseBlock(p, child);
            }
            // Nothing in the subtree reaches p or above, so the tree edge is the only link. In the
            // path 1-2-3, low equals number at both 3 and 2, giving bridges (2,3) and (1,2).
            if (point.low == point.number) point.bridgeToParent = true;
        }
        // A root is a cut point only when its removal splits two or more tree subtrees.
        if (rootChildren > 1) state_[root].cut = true;
    }

    // Pops edges down to and including the tree edge (p, c). Sorting and removing duplicates then
    // leaves the block's distinct points in ascending order.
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
        blocks_.push_back(std::move(block));
    }

    const NeighbourLists& neighbours_;
    std::vector<PointState> state_;
    const bool collectBlocks_;
    std::vector<std::pair<int, int>> edges_;
    std::vector<std::vector<int>> blocks_;
    int counter_ = 0;
};

} // namespace

LowLinkResult FindBlocks(const NeighbourLists& neighbours) {
    LowLinkSearch search(neighbours, true);
    search.Run();
    return LowLinkResult{search.CollectCutPointsAndBridges(), search.TakeBlocks()};
}

CutPointsAndBridges FindCutPointsAndBridges(const NeighbourLists& neighbours) {
    LowLinkSearch search(neighbours, false);
    search.Run();
    return search.CollectCutPointsAndBridges();
}

} // namespace tovo::algorithms::properties
