#pragma once

// The arc list written when a network is saved under a ".txt" name: N, then
// "i,j,weight" for every arc in order of i and then j, then "0","0","0".

#include "tovo/network/net_record.h"

#include <string>

namespace tovo::network {

/// The arc list of a network, CR LF line ends. An "undirNet" lists each
/// edge twice, once from each end.
[[nodiscard]] std::string WriteEdgeList(const NetRecord& net);

} // namespace tovo::network
