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

/// The shapes of the largest networks the file formats take, which the
/// exhaustive searches must survive.
enum class LargeShape { Empty, Sparse, HalfDense, Complete };

/// An "undirNet" of 255 points on a 16 by 16 grid. Sparse is a ring with a
/// chord from every point to the one seven places on; half dense joins a pair
/// when a fixed pseudo-random draw says so, about one pair in two.
inline network::NetRecord LargeNet(LargeShape shape, int n = network::kMaxPoints) {
    network::NetRecord net;
    net.SetType(network::NetType::UndirNet);
    net.name = "large";
    const network::Palette palette;
    for (int k = 0; k < n; ++k) net.AddPointAt(30 + 40 * (k % 16), 30 + 40 * (k / 16), palette);
    std::uint32_t draw = 12345;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            draw = draw * 1103515245u + 12345u;
            const int gap = b - a;
            const bool joined =
                shape == LargeShape::Complete ||
                (shape == LargeShape::HalfDense && ((draw >> 16) & 1u) != 0) ||
                (shape == LargeShape::Sparse && (gap == 1 || gap == n - 1 || gap == 7));
            if (joined) net.AddEdgeBetween(a, b, palette);
        }
    return net;
}

} // namespace tovo::test_support
