#pragma once

// Connected components of a network, arcs taken in both directions.

#include "tovo/network/net_record.h"

#include <vector>

namespace tovo::editor {

/// labels[k - 1] is the component label of point k; points joined by a path
/// of arcs, in either direction, share a label.
[[nodiscard]] std::vector<int> ComponentLabels(const network::NetRecord& net);

} // namespace tovo::editor
