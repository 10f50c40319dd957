/*
 * Writes the "Get Info" report: one table of points with number, name, shape and mark, then one
 * table of edges with endpoints, name, type, weight and flow. Shape and edge-type codes map to
 * short names through fixed arrays, and codes past the end show "Unknown". Numbers are printed
 * with two decimals, and edge endpoints are padded to the width of the largest point number. In an
 * undirected network each edge appears in both endpoint lists, so it is printed only from its
 * lower endpoint.
 */
#include "tovo/algorithms/properties/get_info.h"

#include <array>
#include <cstdio>

namespace tovo::algorithms::properties {
namespace {

// Position in the array is the shape code; codes 8 and up are "Unknown".
constexpr std::array<std::string_view, 8> kShapeNames = {"Circle",  "Square",  "Trans.V", "Trans.H",
                                                         "Diamond", "Rnd.Sqr", "Trn Up",  "Trn Dw"};
// Position in the array is the edge-type code; codes 7 and up are "Unknown".
constexpr std::array<std::string_view, 7> kEdgeTypeNames = {"Line",  "El. 1", "El. 2", "Tr. 1",
                                                            "Tr. 2", "V-H-V", "H-V-H"};

// Fixed two-decimal format, so 3.14159 becomes "3.14" and 2 becomes "2.00".
std::string TwoDecimals(double value) {
    // Weights reach 1e38: room for every digit of the fixed notation.
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.2f", value);
    return text.data();
}

// Digits needed for the largest point number: 9 or fewer points gives 1, up to 99 gives 2,
// anything larger gives 3. With 42 points, edge 3 to 17 prints as "( 3,17)".
std::size_t NumberWidth(int pointCount) {
    return pointCount <= 9 ? 1 : pointCount <= 99 ? 2 : 3;
}

} // namespace

std::string_view ShortShapeName(std::uint16_t shape) {
    return shape < kShapeNames.size() ? kShapeNames[shape] : "Unknown";
}

std::string_view ShortEdgeTypeName(std::uint32_t edgeType) {
    return edgeType < kEdgeTypeNames.size() ? kEdgeTypeNames[edgeType] : "Unknown";
}

ProcedureResult RunGetInfo(const network::NetRecord& net, const ReportClock& clock) {
    ReportWriter report("                Information", net, clock);
    const int n = net.PointCount();
    report.Line("    " + PadLeft("Information about  the Points", 28));
    report.Line("    " + PadRight("Point ", 6) + PadRight("Name", 21) + PadRight("Type", 8) +
                PadRight("Value", 14));
    for (int p = 1; p <= n; ++p) {
        const auto& point = net.Point(p);
        report.Line("    " + PadRight(std::to_string(p), 6) + PadRight(point.name, 21) +
                    PadRight(ShortShapeName(point.shape), 8) +
                    PadRight(TwoDecimals(point.mark), 14));
    }
    report.Line("    Information about the Edges");
    report.Line("    " + PadRight("Edge", 10) + PadRight("Name", 21) + PadRight("Type", 8) +
                PadRight("Weight", 14) + PadRight("Flow", 14));
    // One width serves the whole edge table, so every endpoint pair lines up.
    const std::size_t width = NumberWidth(n);
    for (int a = 1; a <= n; ++a)
        for (const auto& arc : net.Edges(a)) {
            // For undirected edge 2-5, the arc in point 2's list is printed and the one in point
            // 5's list is skipped. A loop (target equal to a) is kept.
            if (net.IsUndirNet() && arc.target < a) continue;
            const std::string edge = std::string("(") + PadLeft(std::to_string(a), width) + "," +
                                     PadLeft(std::to_string(arc.target), width) + ")";
            report.Line("    " + PadRight(edge, 10) + PadRight(arc.name, 21) +
                        PadRight(ShortEdgeTypeName(arc.edgeType), 8) +
                        PadRight(TwoDecimals(arc.weight), 14) +
                        PadRight(TwoDecimals(arc.flow), 14));
        }
    // A blank line follows the edge table before the report is completed.
    report.Line("    ");
    report.Complete();
    ProcedureResult result;
    result.lines = report.Take();
    return result;
}

} // namespace tovo::algorithms::properties
