#pragma once

// The binary network file (".net"): a header record, one record per point,
// then the arcs, each possibly followed by its sub-network between a begin
// and an end record.

#include "tovo/network/load_settings.h"
#include "tovo/network/net_record.h"

#include <string>
#include <string_view>

namespace tovo::network {

/// Parses a whole network file. `fileName` names the network (its base name)
/// and appears in the warning. Hostile input yields a warning, never a crash.
[[nodiscard]] LoadResult ReadNetFile(std::string_view bytes, std::string_view fileName,
                                     const LoadSettings& settings);

/// The file's bytes for a network and its sub-networks. Coordinates are
/// clamped to 16 bits and weights to 0..1e38 so that the file reads back.
[[nodiscard]] std::string WriteNetFile(const NetRecord& net);

} // namespace tovo::network
