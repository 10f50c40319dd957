#pragma once

// A compact copy of a network's arcs (target and weight only), kept in list
// order, so the searches run over contiguous memory.

#include "tovo/network/net_record.h"

#include <span>
#include <vector>

namespace tovo::algorithms {

struct Arc {
    int target = 0;
    double weight = 0.0;
};

class ArcTable {
public:
    explicit ArcTable(const network::NetRecord& net);

    [[nodiscard]] int pointCount() const { return static_cast<int>(offsets_.size()) - 2; }
    /// Arcs leaving point p (1..N) in list order.
    [[nodiscard]] std::span<const Arc> from(int p) const {
        return {arcs_.data() + offsets_[p], arcs_.data() + offsets_[p + 1]};
    }

private:
    std::vector<int> offsets_; // offsets_[p] .. offsets_[p + 1] for point p
    std::vector<Arc> arcs_;
};

} // namespace tovo::algorithms
