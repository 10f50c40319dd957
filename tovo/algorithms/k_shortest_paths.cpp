/*
 * Finds up to k distinct walk lengths from a source to a sink. For each point it keeps a sorted
 * list of its k smallest distinct arrival lengths and relaxes incoming arcs over repeated sweeps.
 * These stop when no list changes, the iteration limit is hit, or keepGoing asks to stop.
 * RebuildPath then walks backwards from the sink, matching list entries plus arc weights, to
 * recover one walk of a chosen length. RunKShortestPaths checks and stores the terminals, runs the
 * computation, and reports every length together with the points of the one path selected by
 * showPath.
 */
#include "tovo/algorithms/k_shortest_paths.h"

#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tovo::algorithms {
namespace {

// Sums at or above this are as good as the missing-value mark.
constexpr double kAbsentLength = network::kMaxWeight - 15.0;

// An arc seen from its target: the point it leaves and its weight.
struct InArc {
    int from = 0;
    double weight = 0.0;
};

// Lists are indexed by target point. The stable sort puts tails in number order and keeps the
// input order among parallel arcs, which fixes the order of the backward search.
std::vector<std::vector<InArc>> IncomingArcs(const network::NetRecord& net) {
    std::vector<std::vector<InArc>> incoming(static_cast<std::size_t>(net.PointCount()) + 1);
    for (int p = 1; p <= net.PointCount(); ++p)
        for (const auto& arc : net.Edges(p)) incoming[arc.target].push_back({p, arc.weight});
    for (auto& list : incoming)
        std::stable_sort(list.begin(), list.end(),
                         [](const InArc& x, const InArc& y) { return x.from < y.from; });
    return incoming;
}

/// Merges `candidates` into the sorted list, keeping the k smallest distinct
/// values; true when the list changed.
bool MergeSmallest(std::vector<double>& list, std::vector<double>& candidates, std::size_t k) {
    // With no candidates the list cannot change.
    if (candidates.empty()) return false;
    // `candidates` is used as scratch space and is overwritten. For example, list {2,5} with
    // candidates {5,3,9} and k = 3 merges to {2,3,5,9}, is cut to {2,3,5}, and returns true.
    candidates.insert(candidates.end(), list.begin(), list.end());
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    if (candidates.size() > k) candidates.resize(k);
    if (candidates == list) return false;
    // The old list is left in `candidates`, which the caller clears before its next use.
    list.swap(candidates);
    return true;
}

} // namespace

KShortestLengths ComputeKShortestLengths(const network::NetRecord& net,
                                         const KShortestRequest& request,
                                         const KeepGoing& keepGoing) {
    const int n = net.PointCount();
    // A k outside 1..99 is clamped, so a request of 0 still yields one length per point.
    const auto k = static_cast<std::size_t>(std::clamp(request.k, 1, kMaxK));
    KShortestLengths found;
    // The table is sized before the terminals are checked, so callers can always index it by point
    // number.
    found.lengths.resize(static_cast<std::size_t>(n) + 1);
    if (!net.IsPointNumber(request.source) || !net.IsPointNumber(request.sink)) return found;

    // Source first, sink last, the others in number order between them.
    std::vector<int> order{request.source};
    for (int p = 1; p <= n; ++p)
        if (p != request.source && p != request.sink) order.push_back(p);
    // When sink == source the point appears once, at the front.
    if (request.sink != request.source) order.push_back(request.sink);
    std::vector<int> position(static_cast<std::size_t>(n) + 1, 0);
    for (std::size_t i = 0; i < order.size(); ++i) position[order[i]] = static_cast<int>(i);

    const auto incoming = IncomingArcs(net);
    // The source's zero-length empty walk seeds every other list.
    found.lengths[request.source] = {0.0};
    std::vector<double> candidates;
    // fromLater selects the arcs whose tail comes after the target in `order`, or the rest,
    // including self-loops. Each arc is therefore used by exactly one of the two sweeps.
    const auto update = [&](int target, bool fromLater) {
        candidates.clear();
        const auto& current = found.lengths[target];
        // A full list only takes values below its largest.
        const double bound = current.size() == k ? current.back() : kAbsentLength;
        for (const InArc& arc : incoming[target]) {
            if ((position[arc.from] > position[target]) != fromLater) continue;
            for (const double length : found.lengths[arc.from]) {
                const double sum = length + arc.weight;
                // Later entries of the same list give larger sums, so none of them can beat the
                // bound either.
                if (!(sum < bound)) break; // the lists are increasing
                candidates.push_back(sum);
            }
        }
        return MergeSmallest(found.lengths[target], candidates, k);
    };

    // The iteration limit is clamped to 100..10000.
    const int limit = std::clamp(request.maxIterations, kMinIterations, kMaxIterations);
    long long updates = 0;
    // One sweep over the targets in the given order; true when a list changed.
    const auto sweep = [&](auto first, auto last, bool fromLater) {
        bool changed = false;
        for (auto it = first; it != last && !found.stopped; ++it) {
            changed |= update(*it, fromLater);
            // An empty keepGoing is never called. Otherwise it is asked once every 100 updates.
            if (++updates % 100 == 0 && keepGoing && !keepGoing(updates)) found.stopped = true;
        }
        return changed;
    };
    while (!found.stopped) {
        // The limit is tested before counting, so at most `limit` full iterations run.
        if (found.iterations >= limit) {
            found.limitReached = true;
            break;
        }
        ++found.iterations;
        // The backward sweep carries lengths along arcs that point towards the source end of the
        // order. The forward sweep then carries them along the remaining arcs, so an acyclic
        // network ordered this way settles in one forward sweep.
        const bool downwards = sweep(order.rbegin(), order.rend(), true);
        const bool upwards = sweep(order.begin(), order.end(), false);
        if (!downwards && !upwards) break;
    }
    return found;
}

std::vector<int> RebuildPath(const network::NetRecord& net, const KShortestLengths& found,
                             int source, int sink, double length) {
    const int n = net.PointCount();
    // Lists from a network with a different point count are rejected.
    if (!net.IsPointNumber(source) || !net.IsPointNumber(sink) ||
        found.lengths.size() != static_cast<std::size_t>(n) + 1)
        return {};
    const auto incoming = IncomingArcs(net);
    // Zero-weight arcs let a backward walk circle without end, so every
    // (point, length) state is expanded at most once.
    std::set<std::pair<int, double>> seen;
    struct Step {
        int point;
        double length;
        std::size_t nextArc;
    };
    // The search starts at the sink with the requested total and looks for a predecessor state
    // whose length plus the arc weight equals it exactly.
    std::vector<Step> stack{{sink, length, 0}};
    seen.insert({sink, length});
    while (!stack.empty()) {
        Step& top = stack.back();
        // Success: the walk has been traced back to the empty walk at the source.
        if (top.point == source && top.length == 0.0) break;
        bool advanced = false;
        const auto& arcs = incoming[top.point];
        while (!advanced && top.nextArc < arcs.size()) {
            const InArc& arc = arcs[top.nextArc++];
            for (const double before : found.lengths[arc.from]) {
                // The same expression, length + arc.weight, built the lists in update, so stored
                // sums can match exactly.
                if (before + arc.weight != top.length || seen.contains({arc.from, before}))
                    continue;
                seen.insert({arc.from, before});
                stack.push_back({arc.from, before, 0});
                advanced = true;
                break;
            }
        }
        // At a dead end the state is popped but stays in `seen`, so it is never expanded again.
        if (!advanced) stack.pop_back();
    }
    std::vector<int> points;
    // The stack runs from the sink at the bottom to the source at the top, so it is read in
    // reverse. An empty stack gives an empty path.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) points.push_back(it->point);
    return points;
}

ProcedureResult RunKShortestPaths(network::NetRecord& net, const KShortestRequest& request,
                                  const ReportClock& clock, const KeepGoing& keepGoing) {
    // One point leaves nothing to connect.
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialNetworkWarning));
    if (auto warning = SourceWarning(net, request.source)) return Refusal(std::move(*warning));
    if (auto warning = SinkWarning(net, request.source, request.sink))
        return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(request.source);
    net.sink = static_cast<std::uint16_t>(request.sink);
    // The same clamping as in ComputeKShortestLengths keeps the printed K equal to the k used.
    const int k = std::clamp(request.k, 1, kMaxK);
    const KShortestLengths found = ComputeKShortestLengths(net, request, keepGoing);
    const std::vector<double>& lengths = found.lengths[request.sink];
    const int count = static_cast<int>(lengths.size());

    const std::vector<std::string_view> title{"    K Shortest Paths with distinct length",
                                              "        Strictly increasing order"};
    ReportWriter report(title, net, clock);
    report.Line("    Source = " + std::to_string(request.source) +
                "    Sink = " + std::to_string(request.sink));
    report.Line("    K = " + std::to_string(k));
    if (found.limitReached)
        report.Line(
            "    Too many iterations have been performed. Number exceeds " +
            std::to_string(std::clamp(request.maxIterations, kMinIterations, kMaxIterations)));
    // The sink may be reached by fewer distinct lengths than requested.
    if (count < k) report.Line("    " + std::to_string(count) + " paths have been found");
    report.Line("    Distinct Lengths of " + std::to_string(count) +
                " shortest paths in increasing order:");
    std::vector<std::string> items;
    for (const double length : lengths) items.push_back(network::FormatReal(length));
    report.Items(Terminated(std::move(items), ", ", ""), 14);

    ProcedureResult result;
    // For example, showPath 7 with 4 lengths found shows path 4. When none are found the upper
    // bound is raised to 1.
    const int shown = std::clamp(request.showPath, 1, std::max(count, 1));
    for (int j = 1; j <= count; ++j) {
        report.Line("    " + std::to_string(j) + " Path ");
        report.Line("    Path has length " + network::FormatReal(lengths[j - 1]));
        report.Line("    Point sequence:");
        // Only the selected path gets its point sequence rebuilt. The others print headers only.
        if (j != shown) continue;
        const auto points = RebuildPath(net, found, request.source, request.sink, lengths[j - 1]);
        if (points.empty()) {
            report.Line("     Cannot generate the path ");
            continue;
        }
        std::vector<std::string> sequence;
        for (std::size_t i = 0; i < points.size(); ++i) {
            sequence.push_back(std::to_string(points[i]));
            // Consecutive points give the arcs to highlight.
            if (i > 0) result.highlights.push_back(ArcHighlight(points[i - 1], points[i]));
        }
        report.Items(Terminated(std::move(sequence), ", ", "."), 14);
    }
    // A run stopped by keepGoing is not completed.
    if (found.stopped)
        report.Line("    Procedure terminated! ");
    else
        report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
