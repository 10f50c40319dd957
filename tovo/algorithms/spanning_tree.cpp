/*
 * Builds a minimum spanning tree with Prim's method from point 1 and reports it. PrimTree keeps,
 * per point, the lightest known arc weight into the tree (key) and the tree point it comes from
 * (parent). It pushes a heap entry on every key drop and skips stale entries when they are popped.
 */
#include "tovo/algorithms/spanning_tree.h"

#include "tovo/network/text_format.h"

#include <functional>
#include <queue>

namespace tovo::algorithms {

SpanningTree PrimTree(const network::NetRecord& net) {
    const int n = net.PointCount();
    SpanningTree tree;
    if (n < 1) return tree;
    std::vector<double> key(static_cast<std::size_t>(n) + 1, network::kMaxWeight);
    std::vector<int> parent(static_cast<std::size_t>(n) + 1, 0);
    std::vector<bool> inTree(static_cast<std::size_t>(n) + 1, false);
    // (key, -point): the smallest key first, then the highest point number.
    using Entry = std::pair<double, int>;
    // std::greater makes this a min-heap; with equal keys, -point is smaller for the larger point,
    // so (2,-5) pops before (2,-3).
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;

    const auto addToTree = [&](int p) {
        inTree[p] = true;
        for (const auto& arc : net.Edges(p)) {
            const int q = arc.target;
            // Only a strictly smaller weight replaces a key, so on ties the first parent found is
            // kept; a NaN weight never passes.
            if (inTree[q] || !(arc.weight < key[q])) continue;
            key[q] = arc.weight;
            parent[q] = p;
            queue.push({arc.weight, -q});
        }
    };
    addToTree(1);
    while (!queue.empty()) {
        const auto [entryKey, negatedPoint] = queue.top();
        queue.pop();
        const int p = -negatedPoint;
        // A point may be queued several times; only the entry matching its current key, while it
        // is still outside the tree, is used.
        if (inTree[p] || entryKey != key[p]) continue; // superseded entry
        tree.edges.emplace_back(parent[p], p);
        tree.weight += key[p];
        addToTree(p);
    }
    // A tree over n points has n-1 edges; a single point gives 0 edges and counts as spanning.
    tree.spansAll = static_cast<int>(tree.edges.size()) == n - 1;
    return tree;
}

ProcedureResult RunSpanningTree(const network::NetRecord& net, const ReportClock& clock) {
    if (net.PointCount() < 2 || net.EdgeCount() == 0)
        return Refusal(std::string(kTrivialTreeWarning));
    const SpanningTree tree = PrimTree(net);
    // Keys of unreached points stay at the missing-value mark: no tree to print.
    if (!tree.spansAll) return Refusal(std::string(kNotConnectedWarning));

    ReportWriter report("                Min. Spanning Tree", net, clock);
    report.Line("    Min. Spanning Tree Weight = " + network::FormatReal(tree.weight));
    report.Line("     Edges of Min. Spanning Tree:");
    std::vector<std::string> items;
    ProcedureResult result;
    for (const auto& [a, b] : tree.edges) {
        items.push_back("  (" + PadLeft(std::to_string(a), 3) + "," +
                        PadLeft(std::to_string(b), 3) + ")");
        result.highlights.push_back(ArcHighlight(a, b));
    }
    report.Items(Terminated(std::move(items), ",", "."), 5);
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
