/*
 * Finds a greatest clique by branch and bound. GreatestClique splits the graph into blocks with
 * FindBlocks and skips any block no larger than the best clique so far. Each remaining block's
 * points go to a CliqueSearch, which shares `best` and the step counter across blocks. Expand
 * colours its candidates greedily, then tries them from the last one coloured down, cutting a
 * branch once the current clique plus the colour bound cannot beat the best.
 */
#include "tovo/algorithms/properties/max_clique.h"

#include "tovo/algorithms/properties/low_link.h"

namespace tovo::algorithms::properties {
namespace {

class CliqueSearch {
public:
    CliqueSearch(const std::vector<PointSet>& adjacency, PointSet& best, StepCounter& steps)
        : adjacency_(adjacency), best_(best), bestSize_(best.count()), steps_(steps) {}

    void Expand(PointSet candidates) {
        if (!steps_.Step()) return;
        // Greedy colouring of the candidates: a point of colour k can be
        // followed by at most k - 1 more points of the clique.
        std::vector<int> order;
        std::vector<std::size_t> bound;
        PointSet uncoloured = candidates;
        std::size_t colour = 0;
        while (uncoloured.any()) {
            ++colour;
            PointSet free = uncoloured;
            // Each colour class takes points in FirstMember order and drops their neighbours from
            // `free`, so each class is an independent set. On a triangle 1,2,3, each point gets
            // its own colour, so the bounds are 1, 2, 3.
            for (std::size_t v = FirstMember(free); v < free.size(); v = FirstMember(free)) {
                uncoloured.reset(v);
                free.reset(v);
                free &= ~adjacency_[v];
                order.push_back(static_cast<int>(v));
                bound.push_back(colour);
            }
        }
        // Points are taken from the highest colour down. Since bound[i] counts the colours among
        // order[0..i], a failed test here also holds for every earlier point, so the loop can
        // return.
        for (std::size_t i = order.size(); i-- > 0;) {
            if (current_.size() + bound[i] <= bestSize_ || steps_.stopped()) return;
            const int v = order[i];
            current_.push_back(v);
            const PointSet next = candidates & adjacency_[v];
            // No candidate extends the current clique, so it is maximal here and is kept only when
            // strictly larger.
            if (next.none()) {
                if (current_.size() > bestSize_) Keep();
            } else {
                Expand(next);
            }
            current_.pop_back();
            // Once v has been explored, later branches exclude it, so no clique is searched twice.
            candidates.reset(static_cast<std::size_t>(v));
        }
    }

private:
    void Keep() {
        best_.reset();
        for (const int p : current_) best_.set(static_cast<std::size_t>(p));
        bestSize_ = current_.size();
    }

    const std::vector<PointSet>& adjacency_;
    PointSet& best_;
    std::size_t bestSize_;
    StepCounter& steps_;
    std::vector<int> current_;
};

} // namespace

void GrowGreatestClique(const std::vector<PointSet>& adjacency, const PointSet& candidates,
                        PointSet& best, StepCounter& steps) {
    CliqueSearch(adjacency, best, steps).Expand(candidates);
}

PointSet GreatestClique(const std::vector<PointSet>& adjacency, int n, StepCounter& steps) {
    PointSet best;
    if (n < 1) return best;
    // One point is already a clique of size 1, so one-point blocks are skipped and `best` is
    // non-empty whenever n ≥ 1.
    best.set(1);
    for (const auto& block : FindBlocks(NeighbourListsOf(adjacency, n)).blocks) {
        // A block no larger than the best clique cannot hold a larger one.
        if (block.size() <= best.count()) continue;
        PointSet members;
        for (const int p : block) members.set(static_cast<std::size_t>(p));
        GrowGreatestClique(adjacency, members, best, steps);
        // When stopped, `best` keeps the largest clique found so far.
        if (steps.stopped()) break;
    }
    return best;
}

} // namespace tovo::algorithms::properties
