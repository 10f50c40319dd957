#include "tovo/algorithms/max_flow.h"

#include "tovo/algorithms/arc_table.h"
#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/terminals.h"
#include "tovo/network/text_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovo::algorithms {
namespace {

/// Residual capacities in a dense matrix (at most 255 points).
class Residual {
public:
    Residual(const network::NetRecord& net)
        : size_(static_cast<std::size_t>(net.pointCount()) + 1), capacity_(size_ * size_, 0.0),
          neighbours_(size_) {
        const ArcTable arcs(net);
        double largest = 0.0;
        for (int p = 1; p < static_cast<int>(size_); ++p)
            for (const Arc& arc : arcs.from(p)) {
                // An undirected edge is stored in both lists with one weight.
                capacity_[At(p, arc.target)] = arc.weight;
                largest = std::max(largest, arc.weight);
            }
        residual_ = capacity_;
        epsilon_ = largest * 1e-12;
        for (int p = 1; p < static_cast<int>(size_); ++p)
            for (int q = 1; q < static_cast<int>(size_); ++q)
                if (capacity_[At(p, q)] > 0.0 || capacity_[At(q, p)] > 0.0)
                    neighbours_[p].push_back(q);
    }

    double Run(int source, int sink) {
        double total = 0.0;
        level_.resize(size_);
        nextNeighbour_.resize(size_);
        while (Layer(source, sink)) {
            std::fill(nextNeighbour_.begin(), nextNeighbour_.end(), 0);
            for (;;) {
                const double pushed = Push(source, sink, std::numeric_limits<double>::infinity());
                if (pushed <= 0.0) break;
                total += pushed;
            }
        }
        return total;
    }

    /// Net flow from p to q (negative when it runs from q to p).
    [[nodiscard]] double NetFlow(int p, int q) const {
        return capacity_[At(p, q)] - residual_[At(p, q)];
    }
    [[nodiscard]] double Epsilon() const { return epsilon_; }

private:
    [[nodiscard]] std::size_t At(int p, int q) const {
        return static_cast<std::size_t>(p) * size_ + static_cast<std::size_t>(q);
    }

    bool Layer(int source, int sink) {
        std::fill(level_.begin(), level_.end(), -1);
        std::vector<int> queue{source};
        level_[source] = 0;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int p = queue[head];
            for (const int q : neighbours_[p]) {
                if (level_[q] >= 0 || residual_[At(p, q)] <= epsilon_) continue;
                level_[q] = level_[p] + 1;
                queue.push_back(q);
            }
        }
        return level_[sink] >= 0;
    }

    double Push(int p, int sink, double limit) {
        if (p == sink) return limit;
        double sent = 0.0;
        auto& next = nextNeighbour_[p];
        for (; next < neighbours_[p].size(); ++next) {
            const int q = neighbours_[p][next];
            double& forward = residual_[At(p, q)];
            if (level_[q] != level_[p] + 1 || forward <= epsilon_) continue;
            const double pushed = Push(q, sink, std::min(limit - sent, forward));
            if (pushed <= 0.0) continue;
            forward -= pushed;
            residual_[At(q, p)] += pushed;
            sent += pushed;
            if (limit - sent <= epsilon_) break; // this arc may still have room
        }
        if (sent <= 0.0) level_[p] = -1; // a dead end for the rest of the phase
        return sent;
    }

    std::size_t size_;
    std::vector<double> capacity_;
    std::vector<double> residual_;
    std::vector<std::vector<int>> neighbours_;
    std::vector<int> level_;
    std::vector<std::size_t> nextNeighbour_;
    double epsilon_ = 0.0;
};

Colour FlowColour(double flow, double weight, double epsilon) {
    if (flow <= epsilon) return kSilver;
    if (flow >= weight - epsilon) return kRed;
    return flow >= weight / 2 ? kBlue : kGreen;
}

} // namespace

MaxFlow ComputeMaxFlow(const network::NetRecord& net, int source, int sink) {
    MaxFlow result;
    const int n = net.pointCount();
    result.arcFlows.resize(static_cast<std::size_t>(n) + 1);
    for (int p = 1; p <= n; ++p) result.arcFlows[p].assign(net.edges(p).size(), 0.0);
    if (!net.IsPointNumber(source) || !net.IsPointNumber(sink) || source == sink) return result;

    Residual residual(net);
    result.value = residual.Run(source, sink);
    const bool undirected = net.IsUndirNet();
    for (int p = 1; p <= n; ++p) {
        const auto arcs = net.edges(p);
        for (std::size_t i = 0; i < arcs.size(); ++i) {
            const int q = arcs[i].target;
            double flow = 0.0;
            if (undirected) {
                // Both directions share the capacity: the net flow is half the
                // difference of the two residuals' gains.
                flow = std::abs(residual.NetFlow(p, q) - residual.NetFlow(q, p)) / 2;
            } else {
                // Opposite arcs cancel: the arc carries the positive net flow.
                flow = std::clamp(residual.NetFlow(p, q), 0.0, arcs[i].weight);
            }
            result.arcFlows[p][i] = flow <= residual.Epsilon() ? 0.0 : flow;
        }
    }
    return result;
}

ProcedureResult RunMaxFlow(network::NetRecord& net, int source, int sink,
                           const ReportClock& clock) {
    if (net.pointCount() < 2) return Refusal(std::string(kTrivialNetworkWarning));
    if (auto warning = SourceWarning(net, source)) return Refusal(std::move(*warning));
    if (auto warning = SinkWarning(net, source, sink)) return Refusal(std::move(*warning));
    net.source = static_cast<std::uint16_t>(source);
    net.sink = static_cast<std::uint16_t>(sink);
    const MaxFlow flow = ComputeMaxFlow(net, source, sink);
    for (int p = 1; p <= net.pointCount(); ++p) {
        const auto arcs = net.edgesForUpdate(p);
        for (std::size_t i = 0; i < arcs.size(); ++i) arcs[i].flow = flow.arcFlows[p][i];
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
    for (int p = 1; p <= net.pointCount(); ++p) {
        for (const auto& arc : net.edges(p)) {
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
