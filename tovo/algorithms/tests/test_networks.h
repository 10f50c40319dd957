#pragma once

// Small networks for the procedure tests.

#include "tovo/algorithms/report_writer.h"
#include "tovo/network/net_record.h"

#include <memory>
#include <string>
#include <vector>

namespace tovo::algorithms::fixtures {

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
    for (int p = 1; p <= points; ++p) net.AddPointAt(40 * p, 40 * (p % 3), palette);
    for (const auto& edge : edges) {
        net.AddEdgeBetween(edge.from, edge.to, palette);
        net.SetEdgeValue(network::EdgeValueKind::Weight, edge.from, edge.to, edge.weight);
    }
    return net;
}

/// The complete "undirNet" on n points, every edge of weight 1.
inline network::NetRecord CompleteUndirected(int n) {
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= n; ++a)
        for (int b = a + 1; b <= n; ++b) edges.push_back({a, b, 1});
    return MakeNet(network::NetType::UndirNet, n, edges);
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

inline const ReportClock kFixedClock{"12:00:00", "01/02/2003"};

/// The header lines every report starts with, title included.
inline std::vector<std::string> HeaderLines(const std::string& title,
                                            const network::NetRecord& net) {
    return {"",
            title,
            "                Time : 12:00:00",
            "                Date : 01/02/2003",
            "             NetWork : " + net.name,
            "                Type : " + std::string(net.TypeName()),
            "    Number of Points : " + std::to_string(net.PointCount()),
            "    Number of Edges  : " + std::to_string(net.EdgeCount()),
            "",
            "    ---------------------------------------------",
            ""};
}

/// The lines after the header of a report with a one-line title.
inline std::vector<std::string> Body(const std::vector<std::string>& lines) {
    return lines.size() > 11 ? std::vector<std::string>(lines.begin() + 11, lines.end())
                             : std::vector<std::string>{};
}

} // namespace tovo::algorithms::fixtures
