/*
 * Finds a widest path from source to sink, one whose smallest arc weight is as large as possible.
 * It uses a search in the manner of Dijkstra that settles the widest open point first. The run
 * then reports the path's capacity and points and highlights its arcs. RunMaxCapacityPath checks
 * the terminals and stores them in the network before formatting. When the sink is unreachable,
 * the path is empty and the capacity keeps CapacityPath's initial value.
 */
#include "tovo/algorithms/max_capacity_path.h"

#include "tovo/algorithms/named_route.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace tovo::algorithms {

CapacityPath MaxCapacityPath(const network::NetRecord& net, int source, int sink) {
    CapacityPath result;
    // Invalid or equal terminals give the initial, empty result.
    if (!net.IsPointNumber(source) || !net.IsPointNumber(sink) || source == sink) return result;
    const auto size = static_cast<std::size_t>(net.PointCount()) + 1;
    // kNone marks points with no width yet.
    constexpr double kNone = -1.0;
    std::vector<double> width(size, kNone);
    std::vector<int> predecessor(size, 0);
    std::vector<bool> settled(size, false);
    // (width, -point): the widest first, then the lowest number.
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry> queue;
    // An infinite source width makes a first arc's width equal to its own weight.
    width[source] = std::numeric_limits<double>::infinity();
    queue.push({width[source], -source});
    while (!queue.empty()) {
        const auto [w, negatedPoint] = queue.top();
        queue.pop();
        const int p = -negatedPoint;
        // Entries left over from a point's earlier, narrower widths are skipped.
        if (settled[p] || w != width[p]) continue;
        settled[p] = true;
        if (p == sink) break;
        for (const auto& arc : net.Edges(p)) {
            const int q = arc.target;
            // The width through an arc is the narrower of the path so far and the arc. For
            // example, w = 5 and weight 3 give 3.
            const double through = std::min(w, arc.weight);
            // Only a strictly wider route replaces a point's width and predecessor, so ties keep
            // the first one found.
            if (settled[q] || !(through > width[q])) continue;
            width[q] = through;
            predecessor[q] = p;
            queue.push({through, -q});
        }
        // No unsettled point is wider than w, so the sink cannot improve.
        if (width[sink] >= w) {
            settled[sink] = true;
            break;
        }
    }
    if (!settled[sink]) return result;
    result.capacity = width[sink];
    // The predecessor links form a tree, so the route is simple, and widths
    // only narrow along it: every arc is at least the final width.
    for (int p = sink; p != 0; p = predecessor[p]) result.points.push_back(p);
    std::reverse(result.points.begin(), result.points.end());
    return result;
}

ProcedureResult RunMaxCapacityPath(network::NetRecord& net, int source, int sink,
                                   const ReportClock& clock) {
    // With fewer than two points there is no source–sink pair.
    if (net.PointCount() < 2) return Refusal(std::string(kNoCapacityPathWarning));
    if (auto warning = SourceWarning(net, source)) return Refusal(std::move(*warning));
    if (auto warning = SinkWarning(net, source, sink)) return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(source);
    net.sink = static_cast<std::uint16_t>(sink);
    const CapacityPath path = MaxCapacityPath(net, source, sink);

    ReportWriter report("                Max. Capacity Path ", net, clock);
    report.Line("    Source = " + std::to_string(source) + "    Sink = " + std::to_string(sink));
    report.Line("    Max. Capacity = " + network::FormatReal(path.capacity));
    report.Line("    Max. Capacity Path : ");
    std::vector<std::string> numbers;
    ProcedureResult result;
    // Each arc between consecutive path points is highlighted.
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        numbers.push_back(std::to_string(path.points[i]));
        if (i > 0) result.highlights.push_back(ArcHighlight(path.points[i - 1], path.points[i]));
    }
    report.Items(Terminated(std::move(numbers), ", ", "."), 14);
    if (auto names = PointNames(net, path.points)) {
        report.Line("    Max. Capacity Path by Name of Points");
        report.Items(Terminated(std::move(*names), ", ", "."), 14);
    }
    if (auto names = ArcNames(net, path.points)) {
        report.Line("    Max. Capacity Path by Name of Edges");
        report.Items(Terminated(std::move(*names), ", ", "."), 14);
    }
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
