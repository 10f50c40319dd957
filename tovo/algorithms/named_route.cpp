/*
 * Turns a route of point numbers into printable names; each function gives back nothing as soon as
 * one element lacks a real name, so a route is listed by names only when all of them have one.
 */
#include "tovo/algorithms/named_route.h"

namespace tovo::algorithms {

std::optional<std::vector<std::string>> PointNames(const network::NetRecord& net,
                                                   const std::vector<int>& points) {
    std::vector<std::string> names;
    for (const int p : points) {
        if (!net.IsPointNumber(p) || net.Point(p).name == kNoName) return std::nullopt;
        names.push_back(net.Point(p).name);
    }
    return names;
}

std::optional<std::vector<std::string>> ArcNames(const network::NetRecord& net,
                                                 const std::vector<int>& points) {
    std::vector<std::string> names;
    // Starts at 1 to pair each point with the one before it; fewer than two points gives an empty
    // list, not nothing.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto* arc = net.FindEdge(points[i - 1], points[i]);
        // A missing arc between consecutive points also gives nothing.
        if (arc == nullptr || arc->name == kNoName) return std::nullopt;
        names.push_back(arc->name);
    }
    return names;
}

} // namespace tovo::algorithms
