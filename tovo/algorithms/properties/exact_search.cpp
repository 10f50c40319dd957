/*
 * Computes the four exact properties on the undirected view of a network and turns the result into
 * a report. SolveExact joins the adjacency both ways, then either runs MinimumColouring or hands a
 * graph to GreatestClique. Independent set and point cover both search the complement, and the
 * cover keeps the points left outside the set. RunExact refuses networks with fewer than two
 * points, picks its texts by mode, writes either the answer or a stopped notice, and adds
 * highlights.
 */
#include "tovo/algorithms/properties/exact_search.h"

#include "tovo/algorithms/properties/exact_colouring.h"
#include "tovo/algorithms/properties/max_clique.h"

#include <array>

namespace tovo::algorithms::properties {
namespace {

struct ModeTexts {
    std::string_view name;
    std::string_view answer;
    std::string_view stopped;
};

// Indexed by the numeric value of ExactMode, so its order must stay Clique, IndependentSet,
// PointCover, Colouring.
constexpr std::array<ModeTexts, 4> kTexts = {{
    {"Density ", "    Greatest Clique is :", "    Found Clique is :"},
    {"Point-Independence Number ",
     "    Greatest Independent Set is :", "    Found Independent Set is :"},
    {"Point-Covering Number ", "    Smallest Point`s cover is :", "    Cannot Show Point`s cover!"},
    {"Chromatic Number ",
     "    Minimal Point`s Coloration is :", "    Cannot Show Point`s Coloration!"},
}};

// Builds "    {a,b,c}" from the members in the order Members yields them; an empty set gives "
// {}".
std::string SetText(const PointSet& set) {
    std::string text = "    {";
    bool first = true;
    for (const int p : Members(set)) {
        if (!first) text += ',';
        text += std::to_string(p);
        first = false;
    }
    return text + "}";
}

} // namespace

ExactAnswer SolveExact(const network::NetRecord& net, ExactMode mode, const KeepGoing& keepGoing) {
    const int n = net.PointCount();
    const auto joined = SymmetricAdjacency(AdjacencyOf(net));
    StepCounter steps(keepGoing);
    ExactAnswer answer;
    if (mode == ExactMode::Colouring) {
        auto search = MinimumColouring(joined, n, steps);
        answer.value = ColourCount(search.colours);
        answer.colours = std::move(search.colours);
    } else {
        // A clique of the complement is an independent set of the graph, so the greatest one found
        // there is a greatest independent set.
        const auto graph = mode == ExactMode::Clique ? joined : Complement(joined, n);
        answer.points = GreatestClique(graph, n, steps);
        // The points outside a greatest independent set form a smallest point cover. For the path
        // 1-2-3-4, the set {1,3} gives the cover {2,4}.
        if (mode == ExactMode::PointCover) answer.points = AllPoints(n) & ~answer.points;
        answer.value = static_cast<int>(answer.points.count());
    }
    // This is read after the search, so a partial set or colouring is still returned but flagged.
    answer.stopped = steps.stopped();
    return answer;
}

ProcedureResult RunExact(const network::NetRecord& net, ExactMode mode, const ReportClock& clock,
                         const KeepGoing& keepGoing) {
    // A network with fewer than two points is refused before any search runs.
    if (net.PointCount() < 2) return Refusal(std::string(kTrivialGraphWarning));
    const ModeTexts& texts = kTexts[static_cast<std::size_t>(mode)];
    const ExactAnswer answer = SolveExact(net, mode, keepGoing);
    ProcedureResult result;
    result.stopped = answer.stopped;
    ReportWriter report("             " + std::string(texts.name), net, clock);
    // When stopped, only clique and independent set print the partial set; cover and colouring
    // print just their stopped text.
    const bool showsSet = mode == ExactMode::Clique || mode == ExactMode::IndependentSet;
    if (answer.stopped) {
        report.Line(std::string(texts.stopped));
        if (showsSet) report.Line(SetText(answer.points));
        report.Line("    Procedure terminated! ");
    } else {
        report.Line("    " + std::string(texts.name) + "= " + std::to_string(answer.value));
        report.Line(std::string(texts.answer));
        if (mode == ExactMode::Colouring)
            WriteColouringTable(report, answer.colours);
        else
            report.Line(SetText(answer.points));
        report.Complete();
    }
    result.lines = report.Take();
    // A colouring is drawn only when complete. A cover is highlighted only when complete, while
    // clique and independent set highlight even a partial set.
    if (mode == ExactMode::Colouring) {
        if (!answer.stopped) DrawColouring(result, answer.colours, "Chromatic Number");
    } else if (showsSet || !answer.stopped) {
        for (const int p : Members(answer.points))
            result.highlights.push_back(PointHighlight(p, kRed));
    }
    return result;
}

} // namespace tovo::algorithms::properties
