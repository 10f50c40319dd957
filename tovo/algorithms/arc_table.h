#pragma once

// Views of a network's arcs for the searches: NetArcs reads the network's
// own lists (best for one pass), ArcTable is a compact copy of targets and
// weights in list order (best for searches that scan the arcs many times).
// Both give, for a point p, the arcs leaving it with `target` and `weight`.

#include "tovo/network/net_record.h"

#include <span>
#include <vector>

namespace tovo::algorithms {

struct Arc {
    int target = 0;
    double weight = 0.0;
};

class NetArcs {
public:
    explicit NetArcs(const network::NetRecord& net) : net_(net) {}

    [[nodiscard]] int PointCount() const { return net_.PointCount(); }
    [[nodiscard]] std::span<const network::EdgeRecord> from(int p) const { return net_.Edges(p); }

private:
    const network::NetRecord& net_;
};

class ArcTable {
public:
    explicit ArcTable(const network::NetRecord& net);

    [[nodiscard]] int PointCount() const { return static_cast<int>(offsets_.size()) - 2; }
    /// Arcs leaving point p (1..N) in list order.
    [[nodiscard]] std::span<const Arc> from(int p) const {
        return {arcs_.data() + offsets_[p], arcs_.data() + offsets_[p + 1]};
    }

private:
    std::vector<int> offsets_; // offsets_[p] .. offsets_[p + 1] for point p
    std::vector<Arc> arcs_;
};

} // namespace tovo::algorithms
