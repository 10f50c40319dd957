/*
 * Parses a typed mark and writes scaling scores into the points' marks.
 */
#include "tovo/simulation/freeman_marks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tovo::simulation {

std::optional<double> ParseMarkText(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Only spaces are trimmed, so a tab around the number makes the parse fail.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::string number(text);
    // from_chars reads only a point, so "1,5" becomes "1.5".
    std::replace(number.begin(), number.end(), ',', '.');
    double value = 0.0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // Text left after the number, as in "2x", also fails.
    if (error != std::errc{} || stop != end || !std::isfinite(value) ||
        std::abs(value) > network::kMaxWeight)
        return std::nullopt;
    return value;
}

void StoreScoresAsMarks(network::NetRecord& net, std::span<const double> scores) {
    // Extra scores, or extra points, are ignored.
    const auto count =
        std::min<std::size_t>(scores.size(), static_cast<std::size_t>(net.PointCount()));
    for (std::size_t i = 0; i < count; ++i) net.Point(static_cast<int>(i + 1)).mark = scores[i];
    // The network counts as changed only when at least one mark was written.
    if (count > 0) net.modified = true;
}

} // namespace tovo::simulation
