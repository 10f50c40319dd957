/*
 * Decides whether an Eulerian path or cycle exists and builds it with the stack-based Hierholzer
 * method. RunEuler first requires the network to be connected, then asks CheckEuler for the degree
 * conditions and a start point, then asks EulerTour for the point sequence. The report lists the
 * tour; each consecutive pair of tour points is highlighted as an arc, and unbalanced points are
 * highlighted in red.
 */
#include "tovo/algorithms/properties/euler.h"

#include "tovo/algorithms/properties/structure.h"

#include <algorithm>

namespace tovo::algorithms::properties {
namespace {

std::string KindWord(EulerKind kind) {
    return kind == EulerKind::Cycle ? " Cycle " : " Path ";
}

} // namespace

EulerCheck CheckEuler(const network::NetRecord& net, EulerKind kind) {
    EulerCheck check;
    const auto degrees = net.DegreeTable();
    const int n = net.PointCount();
    int start = 0;
    int finish = 0;
    for (int p = 1; p <= n; ++p) {
        // DegreeTable is indexed from 0 and yields (out, in) for each point. For an undirNet,
        // `out` is used as the point's degree.
        const auto [out, in] = degrees[p - 1];
        if (net.IsUndirNet()) {
            if (out % 2 == 0) continue;
            check.unbalanced.push_back(p);
            start = p; // the higher-numbered odd point
        } else {
            if (out == in) continue;
            check.unbalanced.push_back(p);
            // A directed point whose degrees differ by more than one is recorded as unbalanced but
            // sets neither `start` nor `finish`. For example, out 3 and in 1 sets neither.
            if (out == in + 1) start = p;
            if (in == out + 1) finish = p;
        }
    }
    if (check.unbalanced.empty()) {
        // A cycle needs every point balanced and starts at point 1. A path with every point
        // balanced gets no start here, so it is refused.
        if (kind == EulerKind::Cycle && n >= 1) check.start = 1;
    } else if (kind == EulerKind::Path && check.unbalanced.size() == 2) {
        // A directed path needs exactly one point with one extra out-arc and one with one extra
        // in-arc. Two points both with out = in + 1 leave `finish` at 0, so no start is set.
        if (net.IsUndirNet() || (start != 0 && finish != 0)) check.start = start;
    }
    return check;
}

std::vector<int> EulerTour(const network::NetRecord& net, int start) {
    const int n = net.PointCount();
    // used[p][i]: arc i of point p's list; nextArc[p]: first arc that may be unused.
    std::vector<std::vector<bool>> used(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p) used[p].assign(net.Edges(p).size(), false);
    std::vector<std::size_t> nextArc(static_cast<std::size_t>(n) + 1, 0);
    // In an undirNet each edge is held as two arcs. Marking the first unused arc back from `to` to
    // `from` stops the same edge from being walked a second time. With parallel edges, one twin is
    // consumed per traversal.
    const auto markTwin = [&](int from, int to) {
        const auto arcs = net.Edges(to);
        for (std::size_t i = 0; i < arcs.size(); ++i)
            if (arcs[i].target == from && !used[to][i]) {
                used[to][i] = true;
                return;
            }
    };
    std::vector<int> stack{start};
    std::vector<int> output;
    while (!stack.empty()) {
        const int c = stack.back();
        const auto arcs = net.Edges(c);
        // This is a reference, so the arcs skipped as used are never scanned again from this
        // point.
        std::size_t& i = nextArc[c];
        while (i < arcs.size() && used[c][i]) ++i;
        // A point with no unused arcs left is finished and goes to `output`. Points therefore
        // arrive in reverse tour order, which the reverse below undoes.
        if (i == arcs.size()) {
            output.push_back(c);
            stack.pop_back();
            continue;
        }
        used[c][i] = true;
        const int target = arcs[i].target;
        if (net.IsUndirNet()) markTwin(c, target);
        stack.push_back(target);
    }
    std::reverse(output.begin(), output.end());
    return output;
}

ProcedureResult RunEuler(const network::NetRecord& net, EulerKind kind, const ReportClock& clock) {
    const std::string kindWord = KindWord(kind);
    if (!IsConnected(net))
        return Refusal("There isnt Eulerian" + kindWord + "\r\nGraph not connected.\r\n" +
                       "Procedure terminated! ");
    const EulerCheck check = CheckEuler(net, kind);
    std::vector<Highlight> unbalanced;
    for (const int p : check.unbalanced) unbalanced.push_back(PointHighlight(p, kRed));
    // With no start point, the refusal still carries the unbalanced points as red highlights.
    if (!check.start) {
        auto refusal =
            Refusal("Eulerian" + kindWord + "doesnt Exists!\r\n" + "Procedure terminated! ");
        refusal.highlights = std::move(unbalanced);
        return refusal;
    }
    const auto tour = EulerTour(net, *check.start);
    ProcedureResult result;
    ReportWriter report("                Eulerian" + kindWord, net, clock);
    report.Line();
    report.Line("    Source = " + std::to_string(*check.start));
    report.Line();
    report.Line("    Eulerian" + kindWord + ":");
    std::vector<std::string> items;
    items.reserve(tour.size());
    for (const int p : tour) items.push_back(PadLeft(std::to_string(p), 3) + " ");
    report.Items(items, 14);
    report.Line("    ");
    report.Complete();
    result.lines = report.Take();
    // A tour of k points yields k - 1 arc highlights, in walking order.
    for (std::size_t i = 1; i < tour.size(); ++i)
        result.highlights.push_back(ArcHighlight(tour[i - 1], tour[i]));
    for (const auto& point : unbalanced) result.highlights.push_back(point);
    return result;
}

} // namespace tovo::algorithms::properties
