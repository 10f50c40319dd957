#include "tovo/algorithms/properties/quick_colouring.h"

#include "tovo/algorithms/properties/point_set.h"

#include <algorithm>
#include <cmath>

namespace tovo::algorithms::properties {
namespace {

/// The smallest colour c >= 1 that no point of `others` carries.
int SmallestFreeColour(const PointSet& others, const Colouring& colours) {
    std::vector<bool> used(colours.size() + 1, false);
    for (std::size_t q = FirstMember(others); q < others.size(); q = NextMember(others, q))
        if (colours[q] >= 1 && colours[q] < static_cast<int>(used.size())) used[colours[q]] = true;
    int colour = 1;
    while (used[colour]) ++colour;
    return colour;
}

} // namespace

Colouring QuickColouringOne(const network::NetRecord& net) {
    const Adjacency adjacency = AdjacencyOf(net);
    Colouring colours(static_cast<std::size_t>(net.PointCount()) + 1, 0);
    for (int p = 1; p <= net.PointCount(); ++p)
        colours[p] = SmallestFreeColour(adjacency.out[p], colours); // uncoloured points hold 0
    return colours;
}

int QuickColouringTwoPasses(int edgeCount, int pointCount) {
    const double argument = std::max(0.0, 8.0 * edgeCount - 4.0 * pointCount + 1.0);
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(std::sqrt(argument) / 2.0 + 3.0));
}

Colouring QuickColouringTwo(const network::NetRecord& net) {
    const Adjacency adjacency = AdjacencyOf(net);
    Colouring colours(static_cast<std::size_t>(net.PointCount()) + 1, 0);
    const int passes = QuickColouringTwoPasses(net.EdgeCount(), net.PointCount());
    for (int pass = 0; pass < passes; ++pass)
        for (int p = 1; p <= net.PointCount(); ++p)
            colours[p] = SmallestFreeColour(adjacency.in[p], colours);
    return colours;
}

ProcedureResult RunQuickColouring(const network::NetRecord& net, int variant,
                                  const ReportClock& clock) {
    const Colouring colours = variant == 1 ? QuickColouringOne(net) : QuickColouringTwo(net);
    ProcedureResult result;
    ReportWriter report("            Quick Coloration " + std::to_string(variant), net, clock);
    report.Line("    Number of Colors = " + std::to_string(ColourCount(colours)));
    report.Line("    Point`s Coloration :");
    WriteColouringTable(report, colours);
    report.Complete();
    result.lines = report.Take();
    DrawColouring(result, colours, "Number of Colors");
    return result;
}

} // namespace tovo::algorithms::properties
