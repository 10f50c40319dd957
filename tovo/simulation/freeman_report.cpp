/*
 * Builds the Result Window body for the scaling and runs the whole procedure. RunFreeman refuses
 * trivial networks, scales, stores the final scores as marks, adds the iteration warning when the
 * run did not converge, and asks FreemanReportBody for the lines. That body lists the start and
 * final scores through RankByScore and ScoreLine.
 */
#include "tovo/simulation/freeman_report.h"

#include "tovo/network/text_format.h"
#include "tovo/simulation/freeman_marks.h"

#include <algorithm>

namespace tovo::simulation {
namespace {

constexpr std::string_view kIndent = "    ";
/// Holds scores down to -999999.9999; longer ones push the point number right.
constexpr std::size_t kScoreWidth = 12;

void AppendRanked(std::vector<std::string>& lines, std::span<const double> scores) {
    for (const auto& ranked : RankByScore(scores)) lines.push_back(ScoreLine(ranked));
}

} // namespace

std::vector<RankedScore> RankByScore(std::span<const double> scores) {
    std::vector<RankedScore> ranked;
    ranked.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i)
        ranked.push_back({static_cast<int>(i + 1), scores[i]});
    // The stable sort with > puts larger scores first and keeps equal ones in point order.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const RankedScore& a, const RankedScore& b) { return a.score > b.score; });
    return ranked;
}

std::string ScoreLine(const RankedScore& ranked) {
    const std::string score = network::FormatReal(ranked.score);
    std::string line(kIndent);
    // "2.5" gets nine spaces so that its last digit lines up with wider scores; a score of 12 or
    // more characters gets none.
    if (score.size() < kScoreWidth) line.append(kScoreWidth - score.size(), ' ');
    line += score;
    line += " (" + std::to_string(ranked.point) + ") ";
    return line;
}

std::vector<std::string> FreemanReportBody(const FreemanScaling& scaling,
                                           const FreemanOptions& options) {
    std::vector<std::string> lines;
    lines.push_back(std::string(kIndent) +
                    "Number of Iterations = " + std::to_string(scaling.iterations));
    lines.push_back(std::string(kIndent) +
                    "Precision = " + std::string(PrecisionText(options.precisionLevel)));
    lines.push_back(std::string(kIndent) + "Start sorted scores of the Points:");
    AppendRanked(lines, scaling.startScores);
    lines.push_back(std::string(kIndent) + "Final sorted scores of the Points:");
    AppendRanked(lines, scaling.finalScores);
    lines.push_back(std::string(kIndent) + "Procedure complete. ");
    return lines;
}

FreemanRun RunFreeman(network::NetRecord& net, const FreemanOptions& options) {
    FreemanRun run;
    // The check is repeated here so that callers reaching RunFreeman directly, such as the command
    // line, are refused too.
    if (IsTrivialForScaling(net)) {
        run.refusal = std::string(kTrivialNetwork);
        return run;
    }
    run.scaling = ScaleByDominance(net, options);
    // Marks are written even when the iteration limit ended the run.
    StoreScoresAsMarks(net, run.scaling.finalScores);
    if (!run.scaling.converged) run.iterationWarning = IterationLimitWarning(options.maxIterations);
    run.body = FreemanReportBody(run.scaling, options);
    return run;
}

} // namespace tovo::simulation
