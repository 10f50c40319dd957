/*
 * Searches for a shortest Hamiltonian cycle from a source by depth-first branch and bound.
 * BranchAndBound records each point's smallest outgoing and incoming arc weight, grows a path one
 * unvisited point at a time, and prunes a branch when its length plus the remaining bounds cannot
 * beat the best cycle, or when the unvisited points cannot all be reached. Each improving cycle is
 * reported through onCycle as it is found. RunSalesman refuses nets that are trivial or not
 * strongly connected, writes the cycles into the report, closes it and highlights the best cycle's
 * arcs.
 */
#include "tovo/algorithms/salesman.h"

#include "tovo/algorithms/arc_table.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <limits>

namespace tovo::algorithms {
namespace {

// keepGoing is asked only when the node count is a multiple of this: at nodes 100, 200, 300 and so
// on.
constexpr long long kStepsBetweenChecks = 100;

class BranchAndBound {
public:
    BranchAndBound(const network::NetRecord& net, int source, const KeepGoing& keepGoing,
                   const CycleFound& onCycle)
        : arcs_(net), n_(net.PointCount()), source_(source), keepGoing_(keepGoing),
          onCycle_(onCycle), visited_(static_cast<std::size_t>(n_) + 1, false),
          smallestOut_(static_cast<std::size_t>(n_) + 1, network::kMaxWeight),
          smallestIn_(static_cast<std::size_t>(n_) + 1, network::kMaxWeight),
          reached_(static_cast<std::size_t>(n_) + 1, false) {
        // A point with no outgoing or no incoming arc keeps kMaxWeight, which raises the bounds
        // far enough to prune nearly every branch.
        for (int p = 1; p <= n_; ++p)
            for (const Arc& arc : arcs_.from(p)) {
                smallestOut_[p] = std::min(smallestOut_[p], arc.weight);
                smallestIn_[arc.target] = std::min(smallestIn_[arc.target], arc.weight);
            }
        // Any Hamiltonian cycle leaves every point exactly once, so the sum of the smallest
        // outgoing weights is a lower bound on its length.
        double inBound = 0.0;
        for (int p = 1; p <= n_; ++p) {
            lowerBound_ += smallestOut_[p];
            inBound += smallestIn_[p];
            // The unvisited sums leave out the source, because the source is already on the path
            // when the search starts.
            if (p == source) continue;
            unvisitedOut_ += smallestOut_[p];
            unvisitedIn_ += smallestIn_[p];
        }
        // Every point is also entered once.
        lowerBound_ = std::max(lowerBound_, inBound);
    }

    SalesmanSearch Run() {
        path_.push_back(source_);
        visited_[source_] = true;
        Expand(source_, 0.0);
        return std::move(result_);
    }

private:
    /// Returns false once the search must end (stopped, or optimal).
    bool Expand(int current, double length) {
        // Counts every call, including the first one at the source.
        ++result_.nodes;
        if (result_.nodes % kStepsBetweenChecks == 0 && keepGoing_ && !keepGoing_(result_.nodes)) {
            result_.stopped = true;
            return false;
        }
        // Once the path holds all n points, only the arc back to the source is left to add.
        if (static_cast<int>(path_.size()) == n_) return Close(current, length);
        for (const Arc& arc : arcs_.from(current)) {
            const int next = arc.target;
            if (visited_[next]) continue;
            const double extended = length + arc.weight;
            // A branch whose length only equals the best is also cut, since only a strictly
            // shorter cycle can replace the best one.
            if (!(extended < result_.bestWeight)) continue;
            // Every point still to visit, the next included, must still be left once.
            if (!(extended + unvisitedOut_ < result_.bestWeight)) continue;
            // Likewise every point still to enter after `next`, and the source.
            const double stillIn = unvisitedIn_ - smallestIn_[next] + smallestIn_[source_];
            if (!(extended + stillIn < result_.bestWeight)) continue;
            // If some unvisited point cannot be reached from next through unvisited points, no
            // Hamiltonian completion exists along this branch.
            if (!RestReachableFrom(next)) continue;
            // The bookkeeping is undone in reverse after the recursive call returns, so the next
            // candidate sees the same state as this one did.
            visited_[next] = true;
            unvisitedOut_ -= smallestOut_[next];
            unvisitedIn_ -= smallestIn_[next];
            path_.push_back(next);
            const bool goOn = Expand(next, extended);
            path_.pop_back();
            unvisitedOut_ += smallestOut_[next];
            unvisitedIn_ += smallestIn_[next];
            visited_[next] = false;
            // A stop, or a proven optimum, is passed up through every frame and ends the whole
            // search.
            if (!goOn) return false;
        }
        return true;
    }

    bool Close(int current, double length) {
        for (const Arc& arc : arcs_.from(current)) {
            if (arc.target != source_) continue;
            const double total = length + arc.weight;
            // Returning true means this cycle is not shorter, so the search goes on.
            if (!(total < result_.bestWeight)) return true;
            result_.bestWeight = total;
            result_.bestCycle = path_;
            result_.bestCycle.push_back(source_);
            ++result_.cyclesFound;
            if (onCycle_) onCycle_(result_.cyclesFound, result_.bestCycle, total);
            // A cycle equal to the lower bound is optimal, so false ends the search. With a bound
            // of 10, a cycle of 10 stops it, while a cycle of 12 lets it continue.
            return total > lowerBound_; // no cycle can be shorter than the bound
        }
        return true;
    }

    /// Whether every unvisited point other than `from` can be reached from
    /// it through unvisited points.
    bool RestReachableFrom(int from) {
        // The marks are reset in full on each call, so every test costs time in proportion to n
        // plus the arcs it scans.
        std::fill(reached_.begin(), reached_.end(), false);
        stack_.assign(1, from);
        reached_[from] = true;
        int count = 1;
        while (!stack_.empty()) {
            const int p = stack_.back();
            stack_.pop_back();
            for (const Arc& arc : arcs_.from(p)) {
                const int q = arc.target;
                if (visited_[q] || reached_[q]) continue;
                reached_[q] = true;
                ++count;
                stack_.push_back(q);
            }
        }
        // count includes from, which is not yet on the path. With n = 5 and a path of 2 points
        // there are 3 unvisited points, from among them.
        return count == n_ - static_cast<int>(path_.size());
    }

    ArcTable arcs_;
    int n_;
    int source_;
    // Held by reference, so keepGoing and onCycle must outlive the search; SolveSalesman builds it
    // as a temporary inside the call.
    const KeepGoing& keepGoing_;
    const CycleFound& onCycle_;
    std::vector<bool> visited_;
    std::vector<double> smallestOut_;
    std::vector<double> smallestIn_;
    std::vector<bool> reached_;
    std::vector<int> stack_;
    std::vector<int> path_;
    double lowerBound_ = 0.0;
    double unvisitedOut_ = 0.0; ///< smallest outgoing weights of the unvisited points
    double unvisitedIn_ = 0.0;  ///< smallest incoming weights of the unvisited points
    SalesmanSearch result_;
};

std::vector<std::string> CycleItems(const std::vector<int>& cycle) {
    std::vector<std::string> items;
    // Point numbers are right-aligned in 2 characters: 7 becomes " 7" and 12 stays "12".
    for (const int p : cycle) items.push_back(PadLeft(std::to_string(p), 2));
    return Terminated(std::move(items), ",", ".");
}

void WriteCycle(ReportWriter& report, int counter, const std::vector<int>& cycle, double weight) {
    report.Line("    Counter = " + std::to_string(counter));
    report.Line("     Cycle :");
    // Points are listed 14 to a line.
    report.Items(CycleItems(cycle), 14);
    report.Line("    Weight of the Cycle =  " + network::FormatReal(weight));
}

} // namespace

bool StronglyConnected(const network::NetRecord& net) {
    const int n = net.PointCount();
    // A net with zero or one point counts as strongly connected.
    if (n < 2) return true;
    // Every point is reachable from point 1, and point 1 from every point
    // (searched over the reversed arcs).
    const auto forward = ReachableFrom(net, 1);
    std::vector<std::vector<int>> reversed(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        for (const auto& arc : net.Edges(p)) reversed[arc.target].push_back(p);
    std::vector<bool> backward(static_cast<std::size_t>(n) + 1, false);
    std::vector<int> stack{1};
    backward[1] = true;
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        for (const int q : reversed[p])
            if (!backward[q]) {
                backward[q] = true;
                stack.push_back(q);
            }
    }
    // Point 1 reaches itself, so the check starts at point 2.
    for (int p = 2; p <= n; ++p)
        if (!forward[p] || !backward[p]) return false;
    return true;
}

SalesmanSearch SolveSalesman(const network::NetRecord& net, int source, const KeepGoing& keepGoing,
                             const CycleFound& onCycle) {
    // An invalid source, or fewer than 2 points, returns the default search result without
    // searching.
    if (!net.IsPointNumber(source) || net.PointCount() < 2) return {};
    return BranchAndBound(net, source, keepGoing, onCycle).Run();
}

ProcedureResult RunSalesman(network::NetRecord& net, int source, const ReportClock& clock,
                            const KeepGoing& keepGoing, const LineSink& sink) {
    // A net that is not strongly connected cannot contain a Hamiltonian cycle, so it is refused
    // before any search.
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialSalesmanWarning));
    if (!net.IsPointNumber(source)) return Refusal(std::string(kNoHamiltonianCycleWarning));
    if (!StronglyConnected(net)) return Refusal(std::string(kNoHamiltonianCycleWarning));
    // Records the source on the net, which is why the net is taken by non-const reference.
    net.source = static_cast<std::uint16_t>(source);

    ReportWriter report("            Salesman problem", net, clock, sink);
    report.Line();
    report.Line("    Source = " + std::to_string(source));
    // Each improving cycle is written as soon as it is found, so with a sink the lines stream out
    // during the search.
    const auto onCycle = [&report](int counter, const std::vector<int>& cycle, double weight) {
        WriteCycle(report, counter, cycle, weight);
    };
    const SalesmanSearch search = SolveSalesman(net, source, keepGoing, onCycle);

    ProcedureResult result;
    result.stopped = search.stopped;
    // A search cut short proves nothing about the cycles it did not reach.
    if (search.stopped && search.bestCycle.empty()) {
        report.Line("    Procedure terminated! ");
    } else if (search.bestCycle.empty()) {
        report.Line("    Salesman Cycle  Not Found. ");
    } else if (search.stopped) {
        report.Line("    Procedure terminated!  Cycle  Found. ");
    } else {
        // A cycle is printed only when it beats every earlier one, so the last
        // block above is already the best: it is not printed a second time.
        report.Complete();
    }
    // The highlights are consecutive pairs of the cycle, including the arc back to the source: 1,
    // 3, 2, 1 gives 1-3, 3-2 and 2-1. An empty cycle gives no highlights.
    for (std::size_t i = 1; i < search.bestCycle.size(); ++i)
        result.highlights.push_back(ArcHighlight(search.bestCycle[i - 1], search.bestCycle[i]));
    // With a sink, the lines were already sent, so this list is empty.
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
