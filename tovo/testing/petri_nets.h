/*
 * Builds small directed nets for the simulation tests from point specs and weighted arcs, with
 * Place and Transition as shorthands for the two point kinds.
 */
#pragma once

// Small networks built point by point for the simulation tests.

#include "tovo/network/net_record.h"

#include <initializer_list>
#include <tuple>

namespace tovo::test_support {

using network::NetRecord;
using network::PointShape;

struct PointSpec {
    PointShape shape = PointShape::Circle;
    std::uint16_t tokens = 0;
};

/// A "dirNet" with the given points (numbered from 1) and weighted arcs.
inline NetRecord DirNet(std::initializer_list<PointSpec> points,
                        std::initializer_list<std::tuple<int, int, double>> arcs) {
    NetRecord net;
    net.SetType(network::NetType::DirNet);
    int x = 0;
    for (const auto& spec : points) {
        network::PointRecord point;
        point.shape = static_cast<std::uint16_t>(spec.shape);
        point.tokens = spec.tokens;
        // Point k stands at x = 50k on the row y = 100.
        point.x = x += 50;
        point.y = 100;
        net.AppendPoint(point);
    }
    for (const auto& [from, to, weight] : arcs) {
        net.AddEdgeBetween(from, to, network::Palette{});
        net.SetEdgeValue(network::EdgeValueKind::Weight, from, to, weight);
    }
    // Cleared so a fresh net starts unmodified and tests can check whether simulating sets the
    // flag.
    net.modified = false;
    return net;
}

inline PointSpec Place(std::uint16_t tokens) {
    return {PointShape::Circle, tokens};
}
inline PointSpec Transition() {
    // A transition carries one token, which is why token lists in the tests show 1 at each
    // transition.
    return {PointShape::TransitionVert, 1};
}

} // namespace tovo::test_support
