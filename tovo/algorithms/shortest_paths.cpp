/*
 * Finds shortest paths and turns them into report lines and arc highlights. SubNetSearch runs
 * Dijkstra over a network and, when an arc owns a sub-network, measures the shortest path from
 * point 1 to point 2 inside it, one level deeper. It caches each result per sub-network and
 * gathers a warning for each sub-network without such a path. ShortestPathThroughSubNets runs one
 * such search for a pair; RunShortestPath validates the terminals, stores them and writes the
 * report, while RunAllShortestPaths calls Dijkstra from one source with no length function.
 */
#include "tovo/algorithms/shortest_paths.h"

#include "tovo/algorithms/dijkstra.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <unordered_map>

namespace tovo::algorithms {
namespace {

// Sub-networks nest through files; a bound keeps a hostile nesting from
// exhausting the stack.
constexpr int kMaxNesting = 200;

// State of one search: cachedLengths is keyed by sub-network address, so a sub-network met through
// several arcs, or through both halves of an undirected edge, is measured and warned about once.
struct SubNetSearch {
    std::unordered_map<const network::NetRecord*, double> cachedLengths;
    std::vector<std::string> warnings;

    double Distance(network::NetRecord& net, int source, int sink, int depth,
                    std::vector<int>* path) {
        const auto length = [&](int p, std::size_t, const network::EdgeRecord& arc) {
            if (!arc.subNet) return arc.weight;
            return SubNetLength(net, p, arc, *arc.subNet, depth);
        };
        const PathTree tree = Dijkstra(NetArcs(net), source, sink, length);
        if (path) *path = tree.PathTo(sink);
        // kUnreached marks an unreached sink; -1 is the not-found value that SubNetLength tests
        // for.
        return tree.distance[sink] >= kUnreached ? -1.0 : tree.distance[sink];
    }

    double SubNetLength(const network::NetRecord& owner, int from, const network::EdgeRecord& arc,
                        network::NetRecord& subNet, int depth) {
        if (const auto found = cachedLengths.find(&subNet); found != cachedLengths.end())
            return found->second;
        // Both halves of an undirected edge share one sub-network: name it
        // after the edge with the lower number first.
        const int a = owner.IsUndirNet() ? std::min(from, arc.target) : from;
        const int b = owner.IsUndirNet() ? std::max(from, arc.target) : arc.target;
        // Example: an undirected owner "net" with arc 5->2 gives "net->Edge(2,5)"; a directed
        // owner gives "net->Edge(5,2)".
        subNet.name = owner.name + "->Edge(" + std::to_string(a) + "," + std::to_string(b) + ")";
        subNet.source = 1;
        subNet.sink = 2;
        double length = -1.0;
        // Fewer than two points, or nesting already at kMaxNesting, leaves length at -1, so the
        // arc falls back to its own weight with a warning.
        if (subNet.PointCount() >= 2 && depth < kMaxNesting)
            length = Distance(subNet, 1, 2, depth + 1, nullptr);
        if (length < 0) {
            warnings.push_back("No Path" + std::string(" in decomposition of the ") + subNet.name);
            length = arc.weight;
        }
        // Fallback lengths are cached too, so a sub-network without a path gives one warning per
        // search.
        cachedLengths.emplace(&subNet, length);
        return length;
    }
};

std::string PaddedPoint(int point) {
    return PadLeft(std::to_string(point), 2);
}

} // namespace

SinglePairPath ShortestPathThroughSubNets(network::NetRecord& net, int source, int sink) {
    SinglePairPath result;
    if (!net.IsPointNumber(source) || !net.IsPointNumber(sink)) return result;
    // A fresh search per call: cached lengths never carry over between calls, but the renaming and
    // terminals written into sub-networks remain.
    SubNetSearch search;
    result.length = search.Distance(net, source, sink, 0, &result.points);
    result.warnings = std::move(search.warnings);
    return result;
}

ProcedureResult RunShortestPath(network::NetRecord& net, int source, int sink,
                                const ReportClock& clock) {
    // All refusals come before the terminals are written, so a refused run leaves net.source and
    // net.sink unchanged.
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialShortestPathWarning));
    if (auto warning = SourceWarning(net, source)) return Refusal(std::move(*warning));
    if (auto warning = SinkWarning(net, source, sink)) return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(source);
    net.sink = static_cast<std::uint16_t>(sink);
    const SinglePairPath path = ShortestPathThroughSubNets(net, source, sink);

    const std::string s = std::to_string(source);
    const std::string t = std::to_string(sink);
    ReportWriter report("                Shortest Path ", net, clock);
    report.Line("    Source = " + s + "    Sink = " + t);
    report.Line("    Shortest Path  from Source (" + s + ")" + " to " + "Sink" + " (" + t + ")" +
                " has Length : " + network::FormatReal(path.length));
    report.Line("    Path from " + s + " to " + "Sink" + " " + t + " :");
    if (!path.warnings.empty()) {
        report.Line("    ");
        report.Line("    Warning about decomposition of the Edges");
        for (const auto& warning : path.warnings) report.Line("    " + warning + "!");
        report.Line("    ");
    }
    ProcedureResult result;
    std::vector<std::string> items;
    // Consecutive path points give one arc each: path 1,3,4 yields items (1,3) and (3,4) and the
    // same two highlights; an empty or one-point path gives none.
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const int a = path.points[i - 1];
        const int b = path.points[i];
        items.push_back(" (" + PaddedPoint(a) + "," + PaddedPoint(b) + ") ");
        result.highlights.push_back(ArcHighlight(a, b));
    }
    report.Items(items, 5);
    report.Complete();
    result.lines = report.Take();
    return result;
}

ProcedureResult RunAllShortestPaths(network::NetRecord& net, int source, const ReportClock& clock) {
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialNetworkWarning));
    if (auto warning = SourceWarning(net, source)) return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(source);
    const PathTree tree = Dijkstra(NetArcs(net), source);

    const std::string s = std::to_string(source);
    ReportWriter report("        All Shortest Path  from Source", net, clock);
    report.Line("    Source = " + s);
    report.Line("    The Lengths of the Shortest Paths from " + s + " to other Points" + " :");
    ProcedureResult result;
    std::vector<std::string> items;
    for (int j = 1; j <= net.PointCount(); ++j) {
        if (j == source) continue;
        const double d = tree.distance[j];
        const std::string value = d >= kUnreached ? "No Path" : network::FormatReal(d);
        items.push_back(" (" + std::to_string(j) + ") " + PadRight(value, 15));
        // Predecessor 0 means no tree arc into j, so the highlights are exactly the arcs of the
        // shortest-path tree.
        if (tree.predecessor[j] != 0)
            result.highlights.push_back(ArcHighlight(tree.predecessor[j], j));
    }
    report.Items(items, 3);
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
