/*
 * Reachability checks that reject a source or sink before a procedure runs; both warnings rest on
 * ReachableFrom's depth-first walk.
 */
#include "tovo/algorithms/terminals.h"

#include <algorithm>

namespace tovo::algorithms {

std::vector<bool> ReachableFrom(const network::NetRecord& net, int source) {
    std::vector<bool> reached(static_cast<std::size_t>(net.PointCount()) + 1, false);
    if (!net.IsPointNumber(source)) return reached;
    // The source is pushed but not marked, so reached[source] is true only when an arc leads back
    // to it; out-of-range targets are skipped.
    std::vector<int> stack{source};
    while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        for (const auto& arc : net.Edges(p)) {
            if (!net.IsPointNumber(arc.target) || reached[arc.target]) continue;
            reached[arc.target] = true;
            stack.push_back(arc.target);
        }
    }
    return reached;
}

std::optional<std::string> SourceWarning(const network::NetRecord& net, int source) {
    const auto reached = ReachableFrom(net, source);
    // Any other reachable point accepts the source; an invalid source reaches nothing and gets the
    // warning.
    for (int k = 1; k <= net.PointCount(); ++k)
        if (k != source && reached[k]) return std::nullopt;
    return "You have Selected Source - " + std::to_string(source) + ".\r\n" +
           "There are not Paths to other Points.";
}

std::optional<std::string> SinkWarning(const network::NetRecord& net, int source, int sink) {
    // Checked before reachability, so a source that loops back to itself is still rejected as its
    // own sink.
    if (sink == source) return "Select another Point  for " + std::to_string(source);
    const auto reached = ReachableFrom(net, source);
    if (net.IsPointNumber(sink) && reached[sink]) return std::nullopt;
    return "There aren`t Paths from " + std::to_string(source) + " to Point " +
           std::to_string(sink) + ".\r\n" + "Select another Point ";
}

} // namespace tovo::algorithms
