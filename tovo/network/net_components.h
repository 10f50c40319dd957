#pragma once

// Editing whole connected components. The labels come from the graph
// algorithms: labels[k - 1] is the component label of point k.

#include "tovo/network/net_record.h"

#include <cstdint>
#include <span>

namespace tovo::network {

/// Deletes every point labelled like point k, from the highest number down.
/// Nothing happens when k or the label table does not fit the network.
bool DeleteComponent(NetRecord& net, std::span<const int> labels, int k);

/// Shifts every point labelled like point k by the offset that brings point
/// k to (x, y).
bool MoveComponent(NetRecord& net, std::span<const int> labels, int k, std::int32_t x,
                   std::int32_t y);

} // namespace tovo::network
