/*
 * Builds the arc-list text: the point count, then the arcs of each point number from 1 up as
 * source, target and a weight formatted by FormatReal, then the quoted closing line. An empty
 * network gives just "0" and the closing line.
 */
#include "tovo/network/edge_list.h"

#include "tovo/network/text_format.h"

#include <algorithm>
#include <vector>

namespace tovo::network {

std::string WriteEdgeList(const NetRecord& net) {
    constexpr std::string_view lineEnd = "\r\n";
    const int n = net.PointCount();
    std::string out = std::to_string(n);
    out += lineEnd;
    for (int i = 1; i <= n; ++i) {
        // Listed by target, whatever the list order.
        std::vector<const EdgeRecord*> arcs;
        for (const EdgeRecord& arc : net.Edges(i)) arcs.push_back(&arc);
        std::stable_sort(arcs.begin(), arcs.end(), [](const EdgeRecord* a, const EdgeRecord* b) {
            return a->target < b->target;
        });
        for (const EdgeRecord* arc : arcs) {
            out += std::to_string(i) + "," + std::to_string(arc->target) + "," +
                   FormatReal(arc->weight);
            out += lineEnd;
        }
    }
    out += "\"0\",\"0\",\"0\"";
    out += lineEnd;
    return out;
}

} // namespace tovo::network
