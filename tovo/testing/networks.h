#pragma once

// Small networks for tovo's tests, built point by point. Point k stands at
// PointAt(k), on a row 100 pixels apart from (50, 50), so that widget tests
// can click it.

#include "tovo/network/net_record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tovo::test_support {

struct Position {
    std::int32_t x;
    std::int32_t y;
};

inline Position PointAt(int k) {
    return {50 + 100 * (k - 1), 50};
}

struct EdgeSpec {
    int from;
    int to;
    double weight;
};

/// A network of `points` points joined by `edges`, added in the given order
/// (so each point's list holds them most recent first).
inline network::NetRecord MakeNet(network::NetType type, int points,
                                  const std::vector<EdgeSpec>& edges, std::string name = "test") {
    network::NetRecord net;
    net.SetType(type);
    net.name = std::move(name);
    const network::Palette palette;
    for (int k = 1; k <= points; ++k) net.AddPointAt(PointAt(k).x, PointAt(k).y, palette);
    for (const auto& edge : edges) {
        net.AddEdgeBetween(edge.from, edge.to, palette);
        net.SetEdgeValue(network::EdgeValueKind::Weight, edge.from, edge.to, edge.weight);
    }
    return net;
}

/// The same with the edges' weights left as a new edge has them (1).
inline network::NetRecord MakeUnweightedNet(network::NetType type, int points,
                                            const std::vector<std::pair<int, int>>& edges,
                                            std::string name = "test") {
    network::NetRecord net = MakeNet(type, points, std::vector<EdgeSpec>{}, std::move(name));
    for (const auto& [from, to] : edges) net.AddEdgeBetween(from, to, network::Palette{});
    return net;
}

/// The complete network on n points, every edge of weight 1.
inline network::NetRecord Complete(network::NetType type, int n) {
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = type == network::NetType::UndirNet ? a + 1 : 1; b <= n; ++b)
            if (a != b) edges.push_back({a, b, 1});
    return MakeNet(type, n, edges);
}

/// The complete "undirNet" on n points, every edge of weight 1.
inline network::NetRecord CompleteUndirected(int n) {
    return Complete(network::NetType::UndirNet, n);
}

/// Gives the edge a-b (both halves of an undirected edge) a sub-network.
inline void AttachSubNet(network::NetRecord& net, int a, int b, network::NetRecord sub) {
    auto shared = std::make_shared<network::NetRecord>(std::move(sub));
    shared->SetParent(&net);
    for (auto& arc : net.EdgesForUpdate(a))
        if (arc.target == b) arc.subNet = shared;
    for (auto& arc : net.EdgesForUpdate(b))
        if (arc.target == a) arc.subNet = shared;
}

} // namespace tovo::test_support
