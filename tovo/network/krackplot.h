#pragma once

// The KrackPlot text format (".kp"): N, one line per point (x, y and name),
// an N x N matrix of digits, and "arrows=y" for a directed network.

#include "tovo/network/load_settings.h"
#include "tovo/network/net_record.h"

#include <string_view>

namespace tovo::network {

/// Parses KrackPlot text into a fresh network; `fileName` names it and
/// appears in the warning.
[[nodiscard]] LoadResult ReadKrackPlot(std::string_view text, std::string_view fileName,
                                       const LoadSettings& settings);

/// KrackPlot text of a network, CR LF line ends. A network without points
/// gives the "Trivial NetWork." warning instead.
[[nodiscard]] EncodeResult WriteKrackPlot(const NetRecord& net);

} // namespace tovo::network
