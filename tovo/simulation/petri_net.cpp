/*
 * Reads a Petri net straight from the point and arc records. Transitions are points with a
 * transition shape; a transition's inputs are the other points with an arc into it, and its
 * outputs are the other points it has an arc to. IsEnabled and FireTransition both work from these
 * lists, and PointSet bitsets carry the enabled and changed points, which Members lists in order.
 */
#include "tovo/simulation/petri_net.h"

#include <algorithm>

namespace tovo::simulation {
namespace {

using network::NetRecord;
using network::PointShape;

// Only these shapes gain or lose tokens when a transition fires, though every input's tokens count
// towards enabling it.
bool TakesPartInFiring(const NetRecord& net, int point) {
    const auto shape = static_cast<PointShape>(net.Point(point).shape);
    return shape == PointShape::Circle || shape == PointShape::Square;
}

/// Points with an arc into t, each once and other than t.
std::vector<int> InputsOf(const NetRecord& net, int t) {
    std::vector<int> inputs;
    for (int p = 1; p <= net.PointCount(); ++p)
        if (p != t && net.EdgeExists(p, t)) inputs.push_back(p);
    return inputs;
}

/// Points t has an arc to, each once and other than t.
std::vector<int> OutputsOf(const NetRecord& net, int t) {
    std::vector<int> outputs;
    for (const auto& arc : net.Edges(t))
        if (arc.target != t && net.IsPointNumber(arc.target)) outputs.push_back(arc.target);
    std::sort(outputs.begin(), outputs.end());
    outputs.erase(std::unique(outputs.begin(), outputs.end()), outputs.end());
    return outputs;
}

} // namespace

bool IsTransition(const NetRecord& net, int point) {
    return net.IsPointNumber(point) && network::IsTransitionShape(net.Point(point).shape);
}

bool IsEnabled(const NetRecord& net, int point) {
    if (!IsTransition(net, point)) return false;
    const auto inputs = InputsOf(net, point);
    return std::all_of(inputs.begin(), inputs.end(),
                       [&](int p) { return net.Point(p).tokens > 0; });
}

PointSet EnabledTransitions(const NetRecord& net) {
    PointSet enabled;
    for (int k = 1; k <= net.PointCount(); ++k)
        if (IsEnabled(net, k)) enabled.set(static_cast<std::size_t>(k));
    return enabled;
}

std::vector<int> FireTransition(NetRecord& net, int t) {
    if (!IsTransition(net, t)) return {};
    PointSet changed;
    for (const int p : InputsOf(net, t)) {
        auto& tokens = net.Point(p).tokens;
        // An input already at 0 is skipped, so firing a transition whose enabling was not checked
        // never takes a count below zero.
        if (!TakesPartInFiring(net, p) || tokens == 0) continue;
        --tokens;
        // This is a flip rather than a set, because the output loop flips again. A place with 5
        // tokens that both feeds t and is fed by it is flipped twice and is left out of the
        // result.
        changed.flip(static_cast<std::size_t>(p));
    }
    for (const int q : OutputsOf(net, t)) {
        auto& tokens = net.Point(q).tokens;
        if (!TakesPartInFiring(net, q) || tokens >= kMaxTokens) continue;
        ++tokens;
        // A place that is both input and output ends where it started.
        changed.flip(static_cast<std::size_t>(q));
    }
    return Members(changed);
}

std::vector<int> Members(const PointSet& set) {
    std::vector<int> members;
    // Bit 0 is never read, since points are numbered from 1.
    for (std::size_t k = 1; k < set.size(); ++k)
        if (set.test(k)) members.push_back(static_cast<int>(k));
    return members;
}

} // namespace tovo::simulation
