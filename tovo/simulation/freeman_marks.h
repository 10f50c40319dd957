#pragma once

// Points' marks written by the dominance scaling. Scores below the mean are
// negative, so every place that lets the user edit a mark (the point dialog's
// "Value of the Mark", the diagonal of the Table tab) must accept what is
// stored here: it should read the text with ParseMarkText and show
// kInvalidMarkMessage when that gives nothing.

#include "tovo/network/net_record.h"

#include <optional>
#include <span>
#include <string_view>

namespace tovo::simulation {

inline constexpr std::string_view kInvalidMarkMessage =
    "Invalid Number String!\r\nNumber must be between -1.0E38 and 1.0E38";

/// A mark typed with "." or "," as decimal separator, surrounding blanks
/// allowed, in -1e38..1e38; nothing for any other text.
[[nodiscard]] std::optional<double> ParseMarkText(std::string_view text);

/// Writes scores[k-1] as the mark of point k and sets the network modified.
void StoreScoresAsMarks(network::NetRecord& net, std::span<const double> scores);

} // namespace tovo::simulation
