/*
 * Writes the Metrics report. It gives the component count; radius and diameter with centre and
 * periphery highlighted when the network is connected and undirected; and regularity for
 * undirected networks. Then it prints degree tables in blocks of ten points and sorted degree
 * lists. ComputeRadiusDiameter takes eccentricities from Eccentricities and picks the smallest and
 * largest. Degree vectors are indexed from 1 to match point numbers, with index 0 left at 0 and
 * dropped before sorting.
 */
#include "tovo/algorithms/properties/metrics.h"

#include "tovo/algorithms/properties/structure.h"

#include <algorithm>

namespace tovo::algorithms::properties {
namespace {

// Points per table block and values per sorted line.
constexpr int kPointsPerBlock = 10;

struct DegreeRow {
    std::string_view label;
    std::vector<int> values; // by point, index 0 unused
};

// Each block prints a line of point numbers, one line per row and a blank line, with values
// right-aligned in width 5. With 23 points, the blocks are 1-10, 11-20 and 21-23. The header's
// leading width, 12 or 15 characters, matches the label width of the one-row or two-row layout.
void WriteDegreeBlocks(ReportWriter& report, int n, const std::vector<DegreeRow>& rows) {
    for (int first = 1; first <= n; first += kPointsPerBlock) {
        const int last = std::min(n, first + kPointsPerBlock - 1);
        std::string pointLine(rows.size() == 1 ? "    Point   " : "    Point      ");
        for (int p = first; p <= last; ++p) pointLine += PadLeft(std::to_string(p), 5);
        report.Line(std::move(pointLine));
        for (const auto& row : rows) {
            std::string line(row.label);
            for (int p = first; p <= last; ++p) line += PadLeft(std::to_string(row.values[p]), 5);
            report.Line(std::move(line));
        }
        report.Line(" ");
    }
}

// Takes a copy, so the caller's vector stays in point order; values print ascending, ten per line.
void WriteSorted(ReportWriter& report, std::vector<int> values) {
    values.erase(values.begin()); // index 0 is no point
    std::sort(values.begin(), values.end());
    std::vector<std::string> items;
    items.reserve(values.size());
    for (const int value : values) items.push_back(PadLeft(std::to_string(value), 5));
    report.Items(items, kPointsPerBlock);
}

} // namespace

RadiusDiameter ComputeRadiusDiameter(const network::NetRecord& net) {
    RadiusDiameter result;
    result.eccentricity = Eccentricities(AdjacencyOf(net));
    const int n = net.PointCount();
    // Without points, the default radius, diameter and centre are returned.
    if (n < 1) return result;
    result.radius = result.eccentricity[1];
    result.diameter = result.eccentricity[1];
    result.centre = result.periphery = 1;
    for (int p = 2; p <= n; ++p) {
        // Strict comparisons keep the lowest-numbered point among ties. Eccentricities 2, 1, 2
        // give radius 1 at centre 2, and diameter 2 at periphery 1.
        if (result.eccentricity[p] < result.radius) {
            result.radius = result.eccentricity[p];
            result.centre = p;
        }
        if (result.eccentricity[p] > result.diameter) {
            result.diameter = result.eccentricity[p];
            result.periphery = p;
        }
    }
    return result;
}

ProcedureResult RunMetrics(const network::NetRecord& net, const ReportClock& clock) {
    ProcedureResult result;
    const int n = net.PointCount();
    ReportWriter report("                Metrics of the Graph", net, clock);
    const int components = ComponentCount(net);
    report.Line("    Number of Connected Component : " + std::to_string(components));
    if (components != 1) { // also a network without points
        report.Line("      Radius :  Undefined (only for connected graph)");
        report.Line("    Diameter :  Undefined (only for connected graph)");
    } else if (!net.IsUndirNet()) {
        report.Line("      Radius :  Undefined (only for undirected graph)");
        report.Line("    Diameter :  Undefined (only for undirected graph)");
    } else if (n >= 1) {
        const RadiusDiameter metrics = ComputeRadiusDiameter(net);
        report.Line("      Radius : " + std::to_string(metrics.radius));
        report.Line("    Diameter : " + std::to_string(metrics.diameter));
        // Equal radius and diameter means every point has the same eccentricity, so every point is
        // green.
        if (metrics.radius == metrics.diameter) {
            report.Line("    Radius and Diameter Points - Green Color Points");
        } else {
            report.Line("    Center   Points - Green Color Points");
            report.Line("    Diameter Points -   Red Color Points");
        }
        for (int p = 1; p <= n; ++p) {
            // Radius is tested first, so a point matching both gets green.
            if (metrics.eccentricity[p] == metrics.radius)
                result.highlights.push_back(PointHighlight(p, kGreen));
            else if (metrics.eccentricity[p] == metrics.diameter)
                result.highlights.push_back(PointHighlight(p, kRed));
        }
    }

    const auto degrees = net.DegreeTable();
    // The degree table is indexed from 0, these vectors from 1: first holds the values labelled
    // Degree or Degree Out, second those labelled Degree In.
    std::vector<int> first(static_cast<std::size_t>(n) + 1, 0);
    std::vector<int> second(static_cast<std::size_t>(n) + 1, 0);
    for (int p = 1; p <= n; ++p) {
        first[p] = degrees[p - 1].first;
        second[p] = degrees[p - 1].second;
    }
    report.Line("    ");
    if (net.IsUndirNet()) {
        // With no points the range is empty and all_of returns true, hence the n ≥ 1 check before
        // reporting regular.
        const bool regular = std::all_of(first.begin() + 1, first.end(),
                                         [&](int degree) { return degree == first[1]; });
        report.Line(regular && n >= 1 ? "    Graph is Regular. Deg(G) = " + std::to_string(first[1])
                                      : "    Graph is Not Regular.");
    }
    report.Line("    ");
    report.Line("    Degrees of the Points:");
    if (net.IsUndirNet())
        WriteDegreeBlocks(report, n, {{"    Degree  ", first}});
    else
        WriteDegreeBlocks(report, n, {{"    Degree In  ", second}, {"    Degree Out ", first}});
    report.Line("    Sorted Degrees:");
    if (net.IsUndirNet()) {
        WriteSorted(report, first);
    } else {
        report.Line("    Sorted In Degrees");
        WriteSorted(report, second);
        report.Line("    Sorted Out Degrees");
        WriteSorted(report, first);
    }
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms::properties
