#pragma once

// An ordinary Petri net read from a "dirNet": transitions are the points drawn
// as bars (Transition Vert and Transition Hor), every other point holds tokens.
// Arcs carry no multiplicity: firing moves one token along each arc.

#include "tovo/network/net_record.h"

#include <bitset>
#include <cstdint>
#include <vector>

namespace tovo::simulation {

/// A set of point numbers 1..255 (bit k for point k).
using PointSet = std::bitset<network::kMaxPoints + 1>;

/// Firing never raises a place above this count.
inline constexpr std::uint16_t kMaxTokens = 10000;

[[nodiscard]] bool IsTransition(const network::NetRecord& net, int point);

/// A transition is enabled when every other point with an arc into it holds
/// a token. Points of other shapes are never enabled.
[[nodiscard]] bool IsEnabled(const network::NetRecord& net, int point);
[[nodiscard]] PointSet EnabledTransitions(const network::NetRecord& net);

/// Fires transition t: one token leaves each Circle or Square input that has
/// one and one token reaches each Circle or Square output below the cap.
/// Other shapes (Diamond, Rounded Square, triangles) keep their tokens.
/// Returns the points whose count changed, in increasing order. Whether t
/// is enabled is the caller's check.
std::vector<int> FireTransition(network::NetRecord& net, int t);

/// The members of a set in increasing order.
[[nodiscard]] std::vector<int> Members(const PointSet& set);

} // namespace tovo::simulation
