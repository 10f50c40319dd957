#pragma once

// Lines that list a route by point names and by arc names, printed only
// when every element on it has a real name.

#include "tovo/network/net_record.h"

#include <optional>
#include <string>
#include <vector>

namespace tovo::algorithms {

inline constexpr std::string_view kNoName = "No Name";

/// Names of the points, or nothing when one of them is unnamed.
[[nodiscard]] std::optional<std::vector<std::string>> PointNames(const network::NetRecord& net,
                                                                 const std::vector<int>& points);
/// Names of the arcs between consecutive points, or nothing when one is unnamed.
[[nodiscard]] std::optional<std::vector<std::string>> ArcNames(const network::NetRecord& net,
                                                               const std::vector<int>& points);

} // namespace tovo::algorithms
