/*
 * Builds the Cut Points and Bridges reports. Both refuse a trivial network, run
 * FindCutPointsAndBridges over the neighbour lists from UndirectedNeighbours, and format the found
 * items through the shared Report helper. Each then adds its own highlights: cut points as red
 * points, bridges as arcs.
 */
#include "tovo/algorithms/properties/cut_points.h"

#include "tovo/algorithms/properties/low_link.h"

namespace tovo::algorithms::properties {
namespace {

constexpr std::size_t kItemsPerLine = 14;

std::string PairText(int a, int b) {
    std::string text = "(";
    text.append(std::to_string(a)).append(",").append(std::to_string(b)).append(")");
    return text;
}

// A network with fewer than two points, or with no edges, is refused before any search runs.
bool Trivial(const network::NetRecord& net) {
    return net.PointCount() < 2 || net.EdgeCount() == 0;
}

ProcedureResult Report(const network::NetRecord& net, const ReportClock& clock,
                       std::string_view title, std::string_view heading,
                       std::vector<std::string> items) {
    ProcedureResult result;
    ReportWriter report("        " + std::string(title), net, clock);
    // The count is read here because `items` is moved into Terminated on the next lines.
    const auto count = items.size();
    // An empty list gets " Not Found. " appended to its heading, while the Counter line still
    // follows with 0.
    report.Line(std::string(heading) + (items.empty() ? " Not Found. " : ""));
    report.Items(Terminated(std::move(items), ",", "."), kItemsPerLine);
    report.Line("    Counter = " + std::to_string(count));
    report.Complete();
    result.lines = report.Take();
    return result;
}

} // namespace

ProcedureResult RunCutPoints(const network::NetRecord& net, const ReportClock& clock) {
    if (Trivial(net)) return Refusal(std::string(kTrivialNetworkWarning));
    const auto found = FindCutPointsAndBridges(UndirectedNeighbours(net));
    std::vector<std::string> items;
    for (const int p : found.cutPoints) items.push_back(std::to_string(p));
    // `items` is passed by value, so Report gets its own copy. The `found` lists stay intact for
    // the highlight loop below.
    auto result = Report(net, clock, "    CutPoints of the Graph", "        CutPoints:", items);
    for (const int p : found.cutPoints) result.highlights.push_back(PointHighlight(p, kRed));
    return result;
}

ProcedureResult RunBridges(const network::NetRecord& net, const ReportClock& clock) {
    if (Trivial(net)) return Refusal(std::string(kTrivialNetworkWarning));
    const auto found = FindCutPointsAndBridges(UndirectedNeighbours(net));
    std::vector<std::string> items;
    // Each bridge is printed as "(a,b)" in the order FindCutPointsAndBridges returns it.
    for (const auto& [a, b] : found.bridges) items.push_back(PairText(a, b));
    auto result = Report(net, clock, "    Bridges of the Graph", "        Bridges:", items);
    for (const auto& [a, b] : found.bridges) {
        // A dirNet holds the bridge as one arc, in whichever direction it was drawn.
        if (net.EdgeExists(a, b))
            result.highlights.push_back(ArcHighlight(a, b));
        else
            result.highlights.push_back(ArcHighlight(b, a));
    }
    return result;
}

} // namespace tovo::algorithms::properties
