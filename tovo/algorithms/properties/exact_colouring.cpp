/*
 * Computes a minimum proper colouring by colouring each biconnected block exactly and joining the
 * blocks at their cut points. MinimumColouring gets the blocks from FindBlocks. ColourBlock
 * renumbers one block locally, seeds it with a greatest clique grown from the block's first point,
 * and hands the bounds from BlockColourLowerBound and BlockColourBound to BlockColouring.
 * BlockColouring improves a greedy colouring by saturation-ordered backtracking. One StepCounter
 * limits every search; when it stops, each block keeps its best colouring so far and the result is
 * flagged as stopped.
 */
#include "tovo/algorithms/properties/exact_colouring.h"

#include "tovo/algorithms/properties/low_link.h"
#include "tovo/algorithms/properties/max_clique.h"

#include <algorithm>
#include <cmath>

namespace tovo::algorithms::properties {
namespace {

/// Exact colouring of one block in local numbering 0..m-1: the points of a
/// greatest clique take colours 1..c, then the uncoloured point with the most
/// distinct neighbour colours is coloured next, smallest colour first, and
/// the search backtracks while a colouring with fewer colours may exist.
class BlockColouring {
public:
    // m_ reads neighbours_ after the move, which works only because neighbours_ is declared before
    // m_. Each neighbourColours_ row has m + 2 slots so that colour m + 1 is still a valid index.
    BlockColouring(std::vector<std::vector<int>> neighbours, StepCounter& steps)
        : neighbours_(std::move(neighbours)), m_(static_cast<int>(neighbours_.size())),
          steps_(steps), colour_(static_cast<std::size_t>(m_), 0),
          saturation_(static_cast<std::size_t>(m_), 0),
          neighbourColours_(static_cast<std::size_t>(m_),
                            std::vector<int>(static_cast<std::size_t>(m_) + 2, 0)) {}

    std::vector<int> Solve(const std::vector<int>& clique, int lowerBound, int upperBound) {
        // The clique's points need pairwise different colours, so the clique size is itself a
        // lower bound.
        lowerBound_ = std::max(lowerBound, static_cast<int>(clique.size()));
        best_ = Greedy();
        bestCount_ = *std::max_element(best_.begin(), best_.end());
        // A greedy colouring that already meets the lower bound is optimal, so the search is
        // skipped.
        if (bestCount_ <= lowerBound_) return best_;
        // A colouring within the bound exists: the search looks no further.
        // Should none be found, the greedy colouring stays valid.
        ceiling_ = std::min(bestCount_ - 1, upperBound);
        // A clique larger than the ceiling means no colouring within it exists, so the greedy
        // result stands.
        if (static_cast<int>(clique.size()) > ceiling_) return best_;
        int used = 0;
        // The clique points take colours 1..c in clique order, and `used` ends at c.
        for (const int v : clique) Assign(v, ++used);
        Search(static_cast<int>(clique.size()), used);
        return best_;
    }

private:
    /// Smallest-colour-first colouring in order of decreasing degree.
    std::vector<int> Greedy() const {
        std::vector<int> order(static_cast<std::size_t>(m_));
        for (int v = 0; v < m_; ++v) order[v] = v;
        // The sort is stable, so among points of equal degree the lower local index is coloured
        // first.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return neighbours_[a].size() > neighbours_[b].size();
        });
        std::vector<int> colours(static_cast<std::size_t>(m_), 0);
        for (const int v : order) {
            // `taken[0]` is set by uncoloured neighbours but never read, because `c` starts at 1.
            std::vector<bool> taken(static_cast<std::size_t>(m_) + 2, false);
            for (const int u : neighbours_[v]) taken[colours[u]] = true;
            int c = 1;
            while (taken[c]) ++c;
            colours[v] = c;
        }
        return colours;
    }

    // neighbourColours_[u][c] counts u's neighbours that hold colour c. saturation_[u] counts the
    // distinct colours among them, so it rises only when a count goes from 0 to 1.
    void Assign(int v, int c) {
        colour_[v] = c;
        for (const int u : neighbours_[v])
            if (neighbourColours_[u][c]++ == 0) ++saturation_[u];
    }

    // Each Unassign exactly undoes the Assign of the same point, keeping both counters consistent
    // across backtracking.
    void Unassign(int v) {
        const int c = colour_[v];
        colour_[v] = 0;
        for (const int u : neighbours_[v])
            if (--neighbourColours_[u][c] == 0) --saturation_[u];
    }

    // Picks the uncoloured point with the highest saturation. Ties go to the larger degree, then
    // to the lower index. Search calls this only while some point is still uncoloured, so it never
    // returns -1 there.
    int Choose() const {
        int chosen = -1;
        for (int v = 0; v < m_; ++v) {
            if (colour_[v] != 0) continue;
            if (chosen < 0 || saturation_[v] > saturation_[chosen] ||
                (saturation_[v] == saturation_[chosen] &&
                 neighbours_[v].size() > neighbours_[chosen].size()))
                chosen = v;
        }
        return chosen;
    }

    /// False once the search must end (stopped, or the lower bound reached).
    bool Search(int coloured, int used) {
        // Once the step limit is hit, `false` unwinds the whole search, and best_ keeps the last
        // complete colouring.
        if (!steps_.Step()) return false;
        if (coloured == m_) {
            best_ = colour_;
            bestCount_ = used;
            // Any later colouring must use fewer colours. Reaching the lower bound returns
            // `false`, which ends the search.
            ceiling_ = bestCount_ - 1;
            return bestCount_ > lowerBound_;
        }
        const int v = Choose();
        // The loop allows at most one new colour and reads ceiling_ on every pass, so an
        // improvement found deeper down prunes the remaining choices. With used = 3 and ceiling_ =
        // 3, only colours 1..3 are tried.
        for (int c = 1; c <= std::min(used + 1, ceiling_); ++c) {
            if (neighbourColours_[v][c] != 0) continue;
            Assign(v, c);
            // `used` grows only when `c` is a new colour.
            const bool goOn = Search(coloured + 1, std::max(used, c));
            Unassign(v);
            if (!goOn) return false;
        }
        return true;
    }

    std::vector<std::vector<int>> neighbours_;
    int m_;
    StepCounter& steps_;
    std::vector<int> colour_;
    std::vector<int> saturation_;
    std::vector<std::vector<int>> neighbourColours_;
    std::vector<int> best_;
    int bestCount_ = 0;
    int ceiling_ = 0; ///< most colours a colouring still worth finding may use
    int lowerBound_ = 1;
};

/// Colours of one block by point number (0 outside the block).
Colouring ColourBlock(const std::vector<PointSet>& adjacency, const std::vector<int>& block, int n,
                      StepCounter& steps) {
    Colouring colours(static_cast<std::size_t>(n) + 1, 0);
    // A one-point block takes colour 1 without any search.
    if (block.size() == 1) {
        colours[block.front()] = 1;
        return colours;
    }
    PointSet members;
    for (const int p : block) members.set(static_cast<std::size_t>(p));
    std::vector<int> local(static_cast<std::size_t>(n) + 1, -1);
    for (std::size_t i = 0; i < block.size(); ++i) local[block[i]] = static_cast<int>(i);
    std::vector<std::vector<int>> neighbours(block.size());
    int edges = 0;
    int largestDegree = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        // Neighbours are limited to the block's members and given in local numbers.
        for (const int q : Members(adjacency[block[i]] & members))
            neighbours[i].push_back(local[q]);
        edges += static_cast<int>(neighbours[i].size());
        largestDegree = std::max(largestDegree, static_cast<int>(neighbours[i].size()));
    }
    // Each edge was counted from both of its ends.
    edges /= 2;
    const int m = static_cast<int>(block.size());

    PointSet cliqueSet;
    cliqueSet.set(static_cast<std::size_t>(block.front()));
    GrowGreatestClique(adjacency, members, cliqueSet, steps);
    std::vector<int> clique;
    for (const int p : Members(cliqueSet)) clique.push_back(local[p]);

    BlockColouring search(std::move(neighbours), steps);
    const auto found = search.Solve(clique, BlockColourLowerBound(m, edges),
                                    BlockColourBound(m, edges, largestDegree));
    for (std::size_t i = 0; i < block.size(); ++i) colours[block[i]] = found[i];
    return colours;
}

} // namespace

// For a triangle, 8 * (3 - 3) + 9 = 9, so byEdges = (3 + 3) / 2 = 3, and the largest degree gives
// 2 + 1 = 3; the bound is 3. For a single edge, the argument is 1, so byEdges is 2.
int BlockColourBound(int points, int edges, int largestDegree) {
    // The argument is clamped at 0 so that sqrt never sees a negative value.
    const double argument = std::max(0.0, 8.0 * (edges - points) + 9.0);
    const int byEdges = static_cast<int>(std::nearbyint((3.0 + std::sqrt(argument)) / 2.0));
    return std::min(byEdges, largestDegree + 1);
}

int BlockColourLowerBound(int points, int edges) {
    const long long square = static_cast<long long>(points) * points;
    const long long rest = square - 2LL * edges;
    if (points < 1 || rest <= 0) return 1;
    // This is the ceiling of n² / (n² - 2e). A 5-cycle gives 25 / 15, rounded up to 2. Four points
    // with six edges give 16 / 4 = 4.
    return static_cast<int>((square + rest - 1) / rest);
}

ColouringSearch MinimumColouring(const std::vector<PointSet>& adjacency, int n,
                                 StepCounter& steps) {
    ColouringSearch result;
    result.colours.assign(static_cast<std::size_t>(n) + 1, 0);
    auto blocks = FindBlocks(NeighbourListsOf(adjacency, n)).blocks;
    // Join the blocks along the block tree: each later block meets the
    // coloured ones in exactly one cut point, whose colour it takes by renaming.
    std::vector<bool> done(blocks.size(), false);
    PointSet coloured;
    for (std::size_t joined = 0; joined < blocks.size(); ++joined) {
        std::size_t next = blocks.size();
        // The next block is the first unfinished one that shares a point with the coloured ones.
        // This keeps each block joined at a single cut point.
        for (std::size_t b = 0; b < blocks.size() && next == blocks.size(); ++b)
            if (!done[b] && std::any_of(blocks[b].begin(), blocks[b].end(), [&](int p) {
                    return coloured.test(static_cast<std::size_t>(p));
                }))
                next = b;
        // If no unfinished block touches a coloured point, a new component starts with the first
        // unfinished block, whose colours are kept as they are.
        if (next == blocks.size())
            next =
                static_cast<std::size_t>(std::find(done.begin(), done.end(), false) - done.begin());
        done[next] = true;
        Colouring block = ColourBlock(adjacency, blocks[next], n, steps);
        // The first already coloured point fixes the renaming. If the cut point holds 2 globally
        // but 1 in the block, the block's 1s and 2s swap.
        for (const int p : blocks[next]) {
            if (!coloured.test(static_cast<std::size_t>(p))) continue;
            const int wanted = result.colours[p];
            const int have = block[p];
            for (const int q : blocks[next]) {
                if (block[q] == have)
                    block[q] = wanted;
                else if (block[q] == wanted)
                    block[q] = have;
            }
            break;
        }
        // Writing the shared point back changes nothing, since after the swap it already holds its
        // global colour.
        for (const int p : blocks[next]) {
            result.colours[p] = block[p];
            coloured.set(static_cast<std::size_t>(p));
        }
    }
    // Blocks coloured after the stop keep their greedy or partial-search colourings, which are
    // still proper but may not be minimal.
    result.stopped = steps.stopped();
    return result;
}

} // namespace tovo::algorithms::properties
