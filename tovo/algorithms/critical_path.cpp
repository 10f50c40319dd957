/*
 * Computes the critical path of an activity network whose jobs are arcs. FindCriticalTerminals
 * accepts exactly one source and one sink, or returns a warning. RunCriticalPath refuses any
 * network with a cycle and orders the points topologically from the source. It then runs a forward
 * pass for the earliest event times and a backward pass for the latest ones. Each arc's reserve is
 * written into its flow field and the terminals are stored in the network, which is marked
 * modified. A report of events and jobs is built, along with Gantt bars for the jobs of non-zero
 * length.
 */
#include "tovo/algorithms/critical_path.h"

#include "tovo/algorithms/arc_table.h"
#include "tovo/algorithms/named_route.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <cmath>

namespace tovo::algorithms {
namespace {

/// The arcs of a cycle (from, to), found by a depth-first search started at
/// `first` and then at every other point; empty when there is none.
std::vector<std::pair<int, int>> FindCycle(const ArcTable& arcs, int first) {
    // Points are numbered 1..n, so every per-point vector has n + 1 slots and slot 0 is unused.
    const int n = arcs.PointCount();
    enum class State { New, Open, Done };
    std::vector<State> state(static_cast<std::size_t>(n) + 1, State::New);
    std::vector<int> parent(static_cast<std::size_t>(n) + 1, 0);
    struct Frame {
        int point;
        // Index of the next outgoing arc of `point` still to be tried.
        std::size_t next;
    };
    // Starting at `first` makes a cycle reachable from it the one reported, when there is one.
    std::vector<int> starts{first};
    for (int p = 1; p <= n; ++p)
        if (p != first) starts.push_back(p);
    for (const int start : starts) {
        if (state[start] != State::New) continue;
        std::vector<Frame> stack{{start, 0}};
        state[start] = State::Open;
        while (!stack.empty()) {
            Frame& top = stack.back();
            const auto out = arcs.from(top.point);
            // Every arc of this point has been tried, so it leaves the current path for good.
            if (top.next == out.size()) {
                state[top.point] = State::Done;
                stack.pop_back();
                continue;
            }
            const int from = top.point;
            const int to = out[top.next++].target;
            // An arc back to a point still on the current path closes a cycle. Parent links are
            // followed from `from` back to `to`. For example, with path 1→2→3 and arc 3→1, the
            // list gets (3,1), (2,3) and (1,2), and is reversed to (1,2), (2,3), (3,1).
            if (state[to] == State::Open) {
                std::vector<std::pair<int, int>> cycle{{from, to}};
                for (int p = from; p != to; p = parent[p]) cycle.emplace_back(parent[p], p);
                std::reverse(cycle.begin(), cycle.end());
                return cycle;
            }
            // Done points are skipped, because every path out of them has already been searched
            // without meeting an open point.
            if (state[to] == State::New) {
                state[to] = State::Open;
                parent[to] = from;
                stack.push_back({to, 0});
            }
        }
    }
    return {};
}

std::string NumberInTable(int number, int pointCount) {
    // The number is padded to the digit count of the largest point number. For example, 45 points
    // give width 2.
    const std::size_t width = pointCount <= 9 ? 1 : pointCount <= 99 ? 2 : 3;
    return PadLeft(std::to_string(number), width);
}

// Every numeric column of the report is 12 characters wide.
std::string Cell(double value) {
    return PadLeft(network::FormatReal(value), 12);
}

} // namespace

// A source is a point with no incoming arc and a sink is a point with no outgoing arc. Each loop
// keeps only the last one found, which matters only when its count is one.
CriticalTerminals FindCriticalTerminals(const network::NetRecord& net) {
    const int n = net.PointCount();
    std::vector<bool> hasIncoming(static_cast<std::size_t>(n) + 1, false);
    for (int p = 1; p <= n; ++p)
        for (const auto& arc : net.Edges(p)) hasIncoming[arc.target] = true;
    CriticalTerminals terminals;
    int sources = 0;
    int sinks = 0;
    for (int p = 1; p <= n; ++p) {
        if (!hasIncoming[p]) {
            ++sources;
            terminals.source = p;
        }
        if (net.Edges(p).empty()) {
            ++sinks;
            terminals.sink = p;
        }
    }
    // The case source == sink arises when the one point lacking both incoming and outgoing arcs is
    // the same isolated point.
    if (sources != 1 || sinks != 1 || terminals.source == terminals.sink) {
        terminals.warning = kOneSourceOneSinkWarning;
        return terminals;
    }
    if (!ReachableFrom(net, terminals.source)[terminals.sink])
        terminals.warning = "There aren`t Paths from Source " + std::to_string(terminals.source) +
                            " to " + "Sink" + std::to_string(terminals.sink);
    return terminals;
}

std::string CriticalPathConfirmation(int source, int sink) {
    return "The Source is Point " + std::to_string(source) + ". " + "The Sink is Point " +
           std::to_string(sink) + "." + "Do you wish to Continue?";
}

// The cycle check, ordering, both passes and every report section depend on the single source and
// sink, so the terminal warning is tested first.
CriticalPathResult RunCriticalPath(network::NetRecord& net, const ReportClock& clock) {
    CriticalPathResult outcome;
    const CriticalTerminals terminals = FindCriticalTerminals(net);
    if (!terminals.warning.empty()) {
        outcome.report = Refusal(terminals.warning);
        return outcome;
    }
    const int n = net.PointCount();
    const int source = terminals.source;
    const int sink = terminals.sink;
    const ArcTable arcs(net);
    // A cycle anywhere, even one the source cannot reach, leaves points
    // without a place in the topological order.
    if (const auto cycle = FindCycle(arcs, source); !cycle.empty()) {
        outcome.report = Refusal(std::string(kCycleWarning));
        outcome.report.question = kShowCycleQuestion;
        for (const auto& [from, to] : cycle)
            outcome.report.highlights.push_back(ArcHighlight(from, to));
        return outcome;
    }

    // Topological order: a point joins once all its incoming arcs are counted.
    std::vector<int> missingIn(static_cast<std::size_t>(n) + 1, 0);
    for (int p = 1; p <= n; ++p)
        for (const Arc& arc : arcs.from(p)) ++missingIn[arc.target];
    // The order is built from the source alone, with `head` walking the growing vector as a queue.
    // A point is appended when its last incoming arc has been counted off.
    std::vector<int> order{source};
    for (std::size_t head = 0; head < order.size(); ++head)
        for (const Arc& arc : arcs.from(order[head]))
            if (--missingIn[arc.target] == 0) order.push_back(arc.target);
    // A point whose count never reaches zero is left out of the order, and the network is refused
    // as cyclic.
    if (static_cast<int>(order.size()) != n) {
        outcome.report = Refusal(std::string(kCycleWarning));
        return outcome;
    }

    // Visiting points in topological order makes early[p] final before p's arcs are relaxed. For
    // example, with arcs 1→2 (3), 1→3 (2) and 3→2 (4), early[2] = max(3, 2 + 4) = 6.
    std::vector<double> early(static_cast<std::size_t>(n) + 1, 0.0);
    for (const int p : order)
        for (const Arc& arc : arcs.from(p))
            early[arc.target] = std::max(early[arc.target], early[p] + arc.weight);
    const double length = early[sink];
    // The sink has no outgoing arcs, so it keeps late = length. The reverse order settles every
    // target before the points that lead to it.
    std::vector<double> late(static_cast<std::size_t>(n) + 1, length);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        for (const Arc& arc : arcs.from(*it))
            late[*it] = std::min(late[*it], late[arc.target] - arc.weight);

    // Sums of reals rarely cancel exactly: reserves this close to zero are zero.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(length));
    const auto reserveOf = [tolerance](double value) {
        return std::abs(value) <= tolerance ? 0.0 : value;
    };
    for (int p = 1; p <= n; ++p)
        for (auto& arc : net.EdgesForUpdate(p))
            arc.flow = reserveOf(std::abs(late[arc.target] - (early[p] + arc.weight)));
    net.modified = true;
    // The terminals are narrowed to 16 bits to match the record's fields.
    net.source = static_cast<std::uint16_t>(source);
    net.sink = static_cast<std::uint16_t>(sink);

    // Zero-reserve arcs lead from the source to the sink; the bound guards
    // against a rounding that breaks the chain.
    std::vector<int> path{source};
    for (int p = source; p != sink && static_cast<int>(path.size()) <= n;) {
        const auto out = net.Edges(p);
        const auto next =
            std::find_if(out.begin(), out.end(), [](const auto& arc) { return arc.flow == 0.0; });
        // No zero-reserve arc leaves p, so the printed path stops short of the sink.
        if (next == out.end()) break;
        p = next->target;
        path.push_back(p);
    }

    ProcedureResult& result = outcome.report;
    // Every zero-reserve arc is highlighted, including those on other critical chains besides the
    // one printed.
    for (int p = 1; p <= n; ++p)
        for (const auto& arc : net.Edges(p))
            if (arc.flow == 0.0) result.highlights.push_back(ArcHighlight(p, arc.target));

    const std::string s = std::to_string(source);
    const std::string t = std::to_string(sink);
    ReportWriter report("                Critical Path", net, clock);
    report.Line("    Source = " + s + "    Sink = " + t);
    report.Line("    Critical Path from " + s + " to " + t +
                " has Length : " + network::FormatReal(length));
    report.Line("    Critical Path from " + s + " to " + t + " :");
    std::vector<std::string> numbers;
    // Each point number is padded to 3 characters.
    for (const int p : path) numbers.push_back(PadLeft(std::to_string(p), 3));
    report.Items(Terminated(std::move(numbers), ",", "."), 14);
    // The names section appears only when PointNames yields a value.
    if (auto names = PointNames(net, path)) {
        report.Line("    Critical Path by Name of Points");
        report.Items(Terminated(std::move(*names), ",", "."), 14);
    }
    if (auto names = ArcNames(net, path)) {
        report.Line("    Critical Path by Name of Edges");
        report.Items(Terminated(std::move(*names), ",", "."), 14);
    }
    report.Line();
    report.Line("                    Events");
    report.Line(PadLeft("                    Event", 28) + PadLeft("    E.Start", 12) +
                PadLeft("    L.Start", 12) + PadLeft("    Reserve", 12));
    // One row per event: its reserve is late − early, snapped to zero within the tolerance.
    for (int p = 1; p <= n; ++p)
        report.Line(PadLeft(net.Point(p).name + " (" + NumberInTable(p, n) + ")", 28) +
                    Cell(early[p]) + Cell(late[p]) + Cell(reserveOf(late[p] - early[p])));
    report.Line();
    report.Line();
    report.Line("                    Jobs");
    report.Line(PadLeft("                        Job", 28) + PadLeft("      Length", 12) +
                PadLeft("    E.Start", 12) + PadLeft("    L.Start", 12) +
                PadLeft("    Reserve", 12));
    int row = 0;
    for (int p = 1; p <= n; ++p) {
        for (const auto& arc : net.Edges(p)) {
            std::string pair("(");
            pair.append(std::to_string(p))
                .append(",")
                .append(std::to_string(arc.target))
                .append(")");
            // This is the latest time the job can start without delaying its target event.
            const double lateStart = late[arc.target] - arc.weight;
            report.Line(PadLeft(arc.name + " " + pair, 28) + Cell(arc.weight) + Cell(early[p]) +
                        Cell(lateStart) + Cell(arc.flow));
            // Zero-length jobs get no Gantt bar, so `row` counts only the bars drawn. A bar is
            // critical when its reserve is exactly zero.
            if (arc.weight != 0.0)
                outcome.gantt.push_back({row++, early[p], arc.weight, pair + " - " + arc.name,
                                         arc.flow == 0.0, arc.flow});
        }
    }
    report.Line();
    report.Complete();
    // `result` refers to outcome.report, so the highlights and lines both end up in the returned
    // outcome.
    result.lines = report.Take();
    return outcome;
}

} // namespace tovo::algorithms
