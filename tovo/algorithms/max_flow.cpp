#include "tovo/algorithms/max_flow.h"

#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovo::algorithms {
namespace {

/// The network's arcs read once, point by point in list order: the residual
/// network is built from this compact copy rather than from the records.
struct ArcList {
    struct Arc {
        int target;
        double weight;
    };
    explicit ArcList(const network::NetRecord& net)
        : first(static_cast<std::size_t>(net.PointCount()) + 2, 0) {
        const int n = net.PointCount();
        for (int p = 1; p <= n; ++p) {
            const auto list = net.Edges(p);
            first[p + 1] = first[p] + list.size();
            for (const auto& arc : list) arcs.push_back({arc.target, arc.weight});
        }
    }
    [[nodiscard]] int PointCount() const { return static_cast<int>(first.size()) - 2; }

    std::vector<std::size_t> first; ///< where each point's arcs start (index 0 unused)
    std::vector<Arc> arcs;
};

/// The residual network: every arc paired with its reverse. Opposite arcs of
/// the network share one pair, so their flows cancel; the two halves of an
/// "undirNet" edge are such a pair.
class Residual {
public:
    explicit Residual(const ArcList& list)
        : size_(static_cast<std::size_t>(list.PointCount()) + 1), begin_(size_ + 1, 0),
          count_(size_, 0), slots_(list.arcs.size()) {
        // A point has at most one pair per arc leaving or entering it: one
        // block of that size per point holds its residual arcs.
        for (int p = 1; p < static_cast<int>(size_); ++p) {
            begin_[p + 1] += static_cast<int>(list.first[p + 1] - list.first[p]);
            for (std::size_t i = list.first[p]; i < list.first[p + 1]; ++i)
                ++begin_[list.arcs[i].target + 1];
        }
        for (std::size_t p = 1; p <= size_ - 1; ++p) begin_[p + 1] += begin_[p];
        arcs_.resize(static_cast<std::size_t>(begin_[size_]));

        std::vector<int> position(size_, -1);
        double largest = 0.0;
        for (int p = 1; p < static_cast<int>(size_); ++p) {
            // position[q]: the residual arc p to q made so far, or -1.
            const auto markBlock = [&](bool on) {
                for (int i = begin_[p]; i < begin_[p] + count_[p]; ++i)
                    position[arcs_[i].target] = on ? i : -1;
            };
            markBlock(true);
            for (std::size_t i = list.first[p]; i < list.first[p + 1]; ++i) {
                const int q = list.arcs[i].target;
                const double weight = list.arcs[i].weight;
                largest = std::max(largest, weight);
                if (position[q] < 0) {
                    // A new pair: this arc and a reverse of no capacity of its own.
                    const int forward = begin_[p] + count_[p]++;
                    const int backward = begin_[q] + count_[q]++;
                    arcs_[forward] = {q, 0.0, 0.0, backward};
                    arcs_[backward] = {p, 0.0, 0.0, forward};
                    position[q] = forward;
                }
                ResidualArc& forward = arcs_[position[q]];
                forward.capacity = weight;
                forward.residual += weight;
                slots_[i] = position[q];
            }
            markBlock(false);
        }
        epsilon_ = largest * 1e-12;
    }

    double Run(int source, int sink) {
        double total = 0.0;
        level_.resize(size_);
        next_.resize(size_);
        while (Layer(source, sink)) {
            std::copy(begin_.begin(), begin_.end() - 1, next_.begin());
            for (;;) {
                const double pushed = Push(source, sink, std::numeric_limits<double>::infinity());
                if (pushed <= 0.0) break;
                total += pushed;
            }
        }
        return total;
    }

    /// Flow through the network arc at `index` of the arc list: for a
    /// directed arc the positive part of the pair's net flow, for an
    /// undirected edge the net flow in either direction.
    [[nodiscard]] double ArcFlow(std::size_t index, bool undirected) const {
        const ResidualArc& forward = arcs_[slots_[index]];
        const ResidualArc& backward = arcs_[forward.reverse];
        if (undirected) return std::abs(backward.residual - forward.residual) / 2;
        return std::clamp(forward.capacity - forward.residual, 0.0, forward.capacity);
    }
    [[nodiscard]] double Epsilon() const { return epsilon_; }

private:
    struct ResidualArc {
        int target;
        double capacity; ///< the network arc's own weight (0 for a pure reverse)
        double residual;
        int reverse; ///< index of the reverse arc
    };

    /// Levels by breadth-first search over arcs with room left. Points no
    /// nearer than the sink cannot lie on a shortest augmenting path, so the
    /// search ends once the sink has its level.
    bool Layer(int source, int sink) {
        std::fill(level_.begin(), level_.end(), -1);
        queue_.assign(1, source);
        level_[source] = 0;
        for (std::size_t head = 0; head < queue_.size() && level_[sink] < 0; ++head) {
            const int p = queue_[head];
            for (int i = begin_[p]; i < begin_[p] + count_[p]; ++i) {
                const ResidualArc& arc = arcs_[i];
                if (level_[arc.target] >= 0 || arc.residual <= epsilon_) continue;
                level_[arc.target] = level_[p] + 1;
                queue_.push_back(arc.target);
            }
        }
        return level_[sink] >= 0;
    }

    double Push(int p, int sink, double limit) {
        if (p == sink) return limit;
        double sent = 0.0;
        const int end = begin_[p] + count_[p];
        for (auto& next = next_[p]; next < end; ++next) {
            ResidualArc& arc = arcs_[next];
            if (level_[arc.target] != level_[p] + 1 || arc.residual <= epsilon_) continue;
            const double pushed = Push(arc.target, sink, std::min(limit - sent, arc.residual));
            if (pushed <= 0.0) continue;
            arc.residual -= pushed;
            arcs_[arc.reverse].residual += pushed;
            sent += pushed;
            if (limit - sent <= epsilon_) break; // this arc may still have room
        }
        if (sent <= 0.0) level_[p] = -1; // a dead end for the rest of the phase
        return sent;
    }

    std::size_t size_;
    std::vector<int> begin_; ///< first residual arc of each point
    std::vector<int> count_; ///< residual arcs in use from begin_
    std::vector<ResidualArc> arcs_;
    std::vector<int> slots_; ///< residual arc of each network arc, in arc-list order
    std::vector<int> level_;
    std::vector<int> next_;
    std::vector<int> queue_;
    double epsilon_ = 0.0;
};

Colour FlowColour(double flow, double weight, double epsilon) {
    if (flow <= epsilon) return kSilver;
    if (flow >= weight - epsilon) return kRed;
    return flow >= weight / 2 ? kBlue : kGreen;
}

} // namespace

MaxFlow ComputeMaxFlow(const network::NetRecord& net, int source, int sink) {
    const ArcList list(net);
    MaxFlow result;
    result.firstArc = list.first;
    result.arcFlows.assign(list.arcs.size(), 0.0);
    if (!net.IsPointNumber(source) || !net.IsPointNumber(sink) || source == sink) return result;

    Residual residual(list);
    result.value = residual.Run(source, sink);
    const bool undirected = net.IsUndirNet();
    for (std::size_t i = 0; i < list.arcs.size(); ++i) {
        const double flow = residual.ArcFlow(i, undirected);
        result.arcFlows[i] = flow <= residual.Epsilon() ? 0.0 : flow;
    }
    return result;
}

ProcedureResult RunMaxFlow(network::NetRecord& net, int source, int sink,
                           const ReportClock& clock) {
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialNetworkWarning));
    if (auto warning = SourceWarning(net, source)) return Refusal(std::move(*warning));
    if (auto warning = SinkWarning(net, source, sink)) return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(source);
    net.sink = static_cast<std::uint16_t>(sink);
    const MaxFlow flow = ComputeMaxFlow(net, source, sink);
    for (int p = 1; p <= net.PointCount(); ++p) {
        const auto arcs = net.EdgesForUpdate(p);
        for (std::size_t i = 0; i < arcs.size(); ++i) arcs[i].flow = flow.FlowOf(p, i);
    }
    net.modified = true;

    ReportWriter report("                Maximal Flow", net, clock);
    report.Line("    Source = " + std::to_string(source) + "    Sink = " + std::to_string(sink));
    report.Line("    Value of the Maximal Flow is equal to");
    report.Line("    " + network::FormatReal(flow.value));
    report.Line("    Values of the Edges Flow:");
    ProcedureResult result;
    result.highlights.push_back(PointHighlight(source, kRed));
    result.highlights.push_back(PointHighlight(sink, kBlue));
    std::vector<std::string> items;
    const double epsilon = 1e-9;
    for (int p = 1; p <= net.PointCount(); ++p) {
        for (const auto& arc : net.Edges(p)) {
            if (net.IsUndirNet() && arc.target < p) continue; // once per edge
            result.highlights.push_back(
                ArcHighlight(p, arc.target, FlowColour(arc.flow, arc.weight, epsilon)));
            if (arc.flow == 0.0) continue;
            items.push_back("  Flow(" + std::to_string(p) + "," + std::to_string(arc.target) +
                            ")= " + PadRight(network::FormatReal(arc.flow) + ";", 8));
        }
    }
    report.Items(items, 3);
    report.Line("       Red Edge : Flow = Mark");
    report.Line("      Blue Edge : Flow >= Mark/2");
    report.Line("     Green Edge : Flow <= Mark/2");
    report.Line("    Silver Edge : Flow = 0");
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms
