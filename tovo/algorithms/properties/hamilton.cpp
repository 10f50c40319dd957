/*
 * Lists every Hamiltonian path or cycle from a source by depth-first extension along arcs,
 * reporting each one through a callback as it is found. HamiltonEnumeration keeps the current path
 * and a visited set. Extend enters an unvisited neighbour only while every other unvisited point
 * stays reachable from it, and Complete runs once all n points are on the path. One StepCounter
 * bounds the work, and its stop unwinds the whole recursion. RunHamiltonian refuses disconnected
 * networks, writes each find as numbered lines, and highlights the last one found and the source.
 */
#include "tovo/algorithms/properties/hamilton.h"

#include "tovo/algorithms/arc_table.h"
#include "tovo/algorithms/properties/point_set.h"
#include "tovo/algorithms/properties/structure.h"
#include "tovo/network/text_format.h"

namespace tovo::algorithms::properties {
namespace {

class HamiltonEnumeration {
public:
    HamiltonEnumeration(const network::NetRecord& net, int source, HamiltonKind kind,
                        const HamiltonFound& onFound, const KeepGoing& keepGoing)
        : arcs_(net), adjacency_(AdjacencyOf(net)), n_(net.PointCount()), source_(source),
          kind_(kind), onFound_(onFound), steps_(keepGoing) {}

    // A source outside 1..n returns an empty result: nothing found and not stopped.
    HamiltonSearch Run() {
        if (source_ < 1 || source_ > n_) return {};
        path_.push_back(source_);
        visited_.set(static_cast<std::size_t>(source_));
        Extend(source_, 0.0);
        result_.stopped = steps_.stopped();
        // The enumeration object is a temporary inside EnumerateHamiltonian, so its result can be
        // moved out.
        return std::move(result_);
    }

private:
    /// False once the search must end.
    bool Extend(int current, double length) {
        // Each call counts one step. A false result here makes every caller return false in turn,
        // ending the whole search.
        if (!steps_.Step()) return false;
        // A path holding n points has visited every point, so it only needs to be checked as a
        // path or cycle.
        if (static_cast<int>(path_.size()) == n_) {
            Complete(current, length);
            return true;
        }
        for (const Arc& arc : arcs_.from(current)) {
            const int next = arc.target;
            // A neighbour is also skipped when it would leave some unvisited point unreachable. No
            // branch through it could cover all points.
            if (visited_.test(static_cast<std::size_t>(next)) || !RestReachableFrom(next)) continue;
            visited_.set(static_cast<std::size_t>(next));
            path_.push_back(next);
            const bool goOn = Extend(next, length + arc.weight);
            // The path and visited set are restored after each branch, so the next arc starts from
            // the same state.
            path_.pop_back();
            visited_.reset(static_cast<std::size_t>(next));
            if (!goOn) return false;
        }
        return true;
    }

    // A path is accepted as it is. A cycle needs an arc from the last point back to the source,
    // and only the first such arc in list order closes it.
    void Complete(int current, double length) {
        if (kind_ == HamiltonKind::Path) {
            Found(path_, length);
            return;
        }
        for (const Arc& arc : arcs_.from(current)) {
            if (arc.target != source_) continue;
            auto cycle = path_;
            cycle.push_back(source_);
            Found(cycle, length + arc.weight);
            return;
        }
    }

    // The counter rises before the callback, so the first one found reports 1. `last` is
    // overwritten each time.
    void Found(const std::vector<int>& points, double weight) {
        ++result_.found;
        result_.last = points;
        if (onFound_) onFound_(result_.found, points, weight);
    }

    /// Whether every unvisited point can be reached from `from` through unvisited points.
    bool RestReachableFrom(int from) const {
        const PointSet reached = ReachableSet(adjacency_, from, visited_);
        return (reached | visited_).count() == static_cast<std::size_t>(n_);
    }

    ArcTable arcs_;
    Adjacency adjacency_;
    int n_;
    int source_;
    HamiltonKind kind_;
    // Held by reference, so the callback must outlive the enumeration; EnumerateHamiltonian
    // guarantees this by running it as a temporary.
    const HamiltonFound& onFound_;
    StepCounter steps_;
    PointSet visited_;
    std::vector<int> path_;
    HamiltonSearch result_;
};

} // namespace

HamiltonSearch EnumerateHamiltonian(const network::NetRecord& net, int source, HamiltonKind kind,
                                    const HamiltonFound& onFound, const KeepGoing& keepGoing) {
    return HamiltonEnumeration(net, source, kind, onFound, keepGoing).Run();
}

ProcedureResult RunHamiltonian(const network::NetRecord& net, int source, HamiltonKind kind,
                               const ReportClock& clock, const KeepGoing& keepGoing,
                               const LineSink& sink) {
    // A disconnected network has no Hamiltonian path, so it is refused without searching.
    if (!IsConnected(net)) return Refusal(std::string(kHamiltonNotConnectedWarning));
    const std::string kindName =
        kind == HamiltonKind::Cycle ? "Hamiltonian Cycle " : "Hamiltonian Path ";
    ReportWriter report("                " + kindName, net, clock, sink);
    report.Line("    Source = " + std::to_string(source));
    std::vector<std::string> items;
    const std::string weightLine = "    Weight of the current " + kindName + " =  ";
    // Called during the search, so each find is written at once. The points are printed up to 14
    // per line: the first line starts with the counter, later lines start with kIndent. A 20-point
    // path takes 14 points, then 6.
    const auto onFound = [&](long long counter, const std::vector<int>& points, double weight) {
        report.Line("    Counter = " + std::to_string(counter));
        items.clear();
        for (const int p : points) items.push_back(PadLeft(std::to_string(p), 2));
        items = Terminated(std::move(items), ",", ".");
        const std::string prefix = "    " + std::to_string(counter) + ": ";
        for (std::size_t first = 0; first < items.size(); first += 14) {
            std::string line = first == 0 ? prefix : std::string(kIndent);
            for (std::size_t i = first; i < items.size() && i < first + 14; ++i) line += items[i];
            report.Line(std::move(line));
        }
        report.Line(weightLine + network::FormatReal(weight));
    };
    // The per-find lines are already in the report before the outcome line below is added.
    const HamiltonSearch search = EnumerateHamiltonian(net, source, kind, onFound, keepGoing);
    // A search cut short proves nothing about what it did not reach.
    if (search.stopped && search.found == 0)
        report.Line("    Procedure terminated! ");
    else if (search.found == 0)
        report.Line("    " + kindName + " Not Found. ");
    else if (search.stopped)
        report.Line("    Procedure terminated! " + kindName + " Found. ");
    else
        report.Complete();

    ProcedureResult result;
    result.stopped = search.stopped;
    result.lines = report.Take();
    // Consecutive pairs of the last find become arc highlights; for a cycle, this includes the
    // closing arc back to the source. The source is marked even when nothing was found.
    for (std::size_t i = 1; i < search.last.size(); ++i)
        result.highlights.push_back(ArcHighlight(search.last[i - 1], search.last[i]));
    result.highlights.push_back(PointHighlight(source, kRed));
    return result;
}

} // namespace tovo::algorithms::properties
