#pragma once

// What a procedure hands back: the Result Window lines, the colouring of its
// answer on the network, or the warning that refused it.
//
// Procedures that write results into the network (flows, reserves, the
// remembered terminals) change the NetRecord passed to them by reference;
// the ones that only read it take it by const reference.

#include "tovo/algorithms/gantt_bar.h"
#include "tovo/network/network_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tovo::algorithms {

using network::Colour;

/// Windows colour values (red in the low byte) used to draw answers.
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kGreen = 0x008000;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kSilver = 0xC0C0C0;

/// One coloured element of an answer: a point (`to` is 0) or the arc from
/// `from` to `to` (for an "undirNet" the edge between them).
struct Highlight {
    int from = 0;
    int to = 0;
    Colour colour = kRed;

    [[nodiscard]] bool isPoint() const { return to == 0; }
    friend bool operator==(const Highlight&, const Highlight&) = default;
};

[[nodiscard]] inline Highlight PointHighlight(int point, Colour colour) {
    return {point, 0, colour};
}
[[nodiscard]] inline Highlight ArcHighlight(int from, int to, Colour colour = kRed) {
    return {from, to, colour};
}

/// Called by long searches at least every 100 steps with the steps done so
/// far; returning false stops the search.
using KeepGoing = std::function<bool(long long steps)>;

struct ProcedureResult {
    /// Non-empty when the procedure refused to run (or, for a scripted
    /// simulation, failed at a step: the lines then hold the steps before).
    std::string warning;
    /// Asked after the warning; on Yes the highlights are drawn.
    std::string question;
    std::vector<std::string> lines;
    std::vector<Highlight> highlights;
    /// A warning that comes with the report (too many colours to draw, an
    /// iteration limit reached); shown after the drawing unless noticeFirst.
    std::string notice;
    bool noticeFirst = false;
    /// The search ended because keepGoing returned false.
    bool stopped = false;
    /// The bars of a Gantt chart the user may open after the report.
    std::optional<std::vector<GanttBar>> gantt;

    [[nodiscard]] bool ok() const { return warning.empty(); }
};

[[nodiscard]] inline ProcedureResult Refusal(std::string warning) {
    ProcedureResult result;
    result.warning = std::move(warning);
    return result;
}

/// Lines joined the way a terminal shows them.
[[nodiscard]] std::string JoinLines(const std::vector<std::string>& lines);

} // namespace tovo::algorithms
