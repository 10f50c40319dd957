#pragma once

// Checks made while the user picks the terminal points of a procedure.

#include "tovo/network/net_record.h"

#include <optional>
#include <string>
#include <vector>

namespace tovo::algorithms {

/// reachable[k] tells whether point k can be reached from `source` by at
/// least one arc (index 0 unused; the source itself only through a cycle).
[[nodiscard]] std::vector<bool> ReachableFrom(const network::NetRecord& net, int source);

/// The warning that ends the selection when nothing is reachable from the source.
[[nodiscard]] std::optional<std::string> SourceWarning(const network::NetRecord& net, int source);
/// The warning for a sink equal to the source or not reachable from it.
[[nodiscard]] std::optional<std::string> SinkWarning(const network::NetRecord& net, int source,
                                                     int sink);

} // namespace tovo::algorithms
