/*
 * Runs one procedure from the command line and prints its report. ParseRunArguments finds the
 * procedure in kProcedures, then the shared option reader calls accept and store for each option.
 * accept checks that the option exists and applies to that procedure; store reads its value within
 * the range in kOptions and writes it into RunRequest. RunProcedureCommand first hands property,
 * Petri and Freeman procedures to their own commands. It then parses, loads the file, and calls
 * Run, which checks points and the network type before dispatching. Problems reach err with status
 * 2 and exceptions with status 1.
 */
#include "tovo/algorithms/run_command.h"

#include "tovo/algorithms/critical_path.h"
#include "tovo/algorithms/k_shortest_paths.h"
#include "tovo/algorithms/max_capacity_path.h"
#include "tovo/algorithms/max_flow.h"
#include "tovo/algorithms/properties/run_properties.h"
#include "tovo/algorithms/salesman.h"
#include "tovo/algorithms/shortest_paths.h"
#include "tovo/algorithms/spanning_tree.h"
#include "tovo/cli/option_reader.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/freeman_run_command.h"
#include "tovo/simulation/petri_run_command.h"

#include <algorithm>
#include <array>
#include <exception>
#include <ostream>
#include <vector>

namespace tovo::algorithms {
namespace {

enum class Option { From, To, K, Iterations, Show, MaxNodes };

// One accepted option: its command-line spelling, the request field it sets, and the inclusive
// range allowed for its value.
struct OptionRule {
    std::string_view text;
    Option option;
    long long low; ///< the range of its value
    long long high;
};
// --max-nodes allows up to 10^12, which is why its range and its request field use long long.
constexpr std::array<OptionRule, 6> kOptions{{
    {"--from", Option::From, 1, network::kMaxPoints},
    {"--to", Option::To, 1, network::kMaxPoints},
    {"--k", Option::K, 1, kMaxK},
    {"--iterations", Option::Iterations, kMinIterations, kMaxIterations},
    {"--show", Option::Show, 1, kMaxK},
    {"--max-nodes", Option::MaxNodes, 1, 1'000'000'000'000LL},
}};

// A linear search over the six rules; it returns null for text that is not a known option.
const OptionRule* FindOption(std::string_view text) {
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&](const auto& known) { return known.text == text; });
    return found == kOptions.end() ? nullptr : &*found;
}

struct ProcedureInfo {
    std::string_view name;
    Procedure procedure;
    std::vector<Option> options; ///< the options that apply to it
};
// Each procedure's option list is only searched for membership, so the order of the options in it
// does not matter.
const std::array<ProcedureInfo, 8> kProcedures{{
    {"spanning-tree", Procedure::SpanningTree, {}},
    {"shortest-path", Procedure::ShortestPath, {Option::From, Option::To}},
    {"all-shortest-paths", Procedure::AllShortestPaths, {Option::From}},
    {"k-shortest-paths",
     Procedure::KShortestPaths,
     {Option::From, Option::To, Option::K, Option::Iterations, Option::Show}},
    {"max-capacity-path", Procedure::MaxCapacityPath, {Option::From, Option::To}},
    {"max-flow", Procedure::MaxFlow, {Option::From, Option::To}},
    {"salesman", Procedure::Salesman, {Option::From, Option::MaxNodes}},
    {"critical-path", Procedure::CriticalPath, {}},
}};

// The dereference relies on every Procedure value having an entry in kProcedures; the table lists
// all eight.
const ProcedureInfo& InfoOf(Procedure procedure) {
    return *std::find_if(kProcedures.begin(), kProcedures.end(),
                         [procedure](const auto& info) { return info.procedure == procedure; });
}

/// Stores a value already checked against the option's range.
void Store(RunRequest& request, Option option, long long value) {
    switch (option) {
    case Option::From:
    case Option::To:
        (option == Option::From ? request.from : request.to) = static_cast<int>(value);
        break;
    case Option::K:
        request.k = static_cast<int>(value);
        break;
    case Option::Iterations:
        request.iterations = static_cast<int>(value);
        break;
    case Option::Show:
        request.show = static_cast<int>(value);
        break;
    case Option::MaxNodes:
        request.maxNodes = value;
        break;
    }
}

/// The point named by an option, or the message for a missing or unknown one.
std::variant<int, std::string> PointOption(const std::optional<int>& value, std::string_view name,
                                           const network::NetRecord& net,
                                           const ProcedureInfo& info) {
    // A missing option gives a message such as "The procedure max-flow needs the option --from N."
    if (!value)
        return "The procedure " + std::string(info.name) + " needs the option " +
               std::string(name) + " N.";
    // Parsing only checked the range 1 to kMaxPoints; this checks the number against the point
    // count of the loaded net.
    if (!net.IsPointNumber(*value))
        return "Point " + std::to_string(*value) + " does not exist: the network has " +
               std::to_string(net.PointCount()) + " points.";
    return *value;
}

ProcedureResult Run(const RunRequest& request, network::NetRecord& net, const ReportClock& clock,
                    std::string& problem) {
    const ProcedureInfo& info = InfoOf(request.procedure);
    int from = 0;
    int to = 0;
    // needPoint does nothing once a problem has been recorded, so only the first problem is
    // reported. If both --from and --to are missing, only --from is named.
    const auto needPoint = [&](const std::optional<int>& value, std::string_view name, int& point) {
        if (!problem.empty()) return;
        auto checked = PointOption(value, name, net, info);
        if (auto* message = std::get_if<std::string>(&checked))
            problem = std::move(*message);
        else
            point = std::get<int>(checked);
    };
    // The first switch handles procedures that need no point or only --from. The rest fall through
    // to the shared --from and --to checks below.
    switch (request.procedure) {
    case Procedure::SpanningTree:
        if (net.IsDirNet()) {
            problem = "Min. Spanning Tree is not available for a dirNet network.";
            // An empty result is returned with the problem set; the caller checks the problem
            // before it looks at the result.
            return {};
        }
        return RunSpanningTree(net, clock);
    case Procedure::CriticalPath:
        if (!net.IsDirNet()) {
            problem = "Critical Path is available only for a dirNet network.";
            return {};
        }
        // Only the report part of the critical-path result is returned.
        return RunCriticalPath(net, clock).report;
    case Procedure::AllShortestPaths:
        needPoint(request.from, "--from", from);
        if (!problem.empty()) return {};
        return RunAllShortestPaths(net, from, clock);
    case Procedure::Salesman: {
        needPoint(request.from, "--from", from);
        if (!problem.empty()) return {};
        const auto maxNodes = request.maxNodes;
        // Without --max-nodes the search is never stopped; with it, keepGoing turns false once the
        // step count reaches the limit.
        const KeepGoing keepGoing = [maxNodes](long long steps) {
            return !maxNodes || steps < *maxNodes;
        };
        return RunSalesman(net, from, clock, keepGoing);
    }
    default:
        break;
    }
    // Only ShortestPath, MaxCapacityPath, MaxFlow and KShortestPaths reach this point, and each
    // needs both points.
    needPoint(request.from, "--from", from);
    needPoint(request.to, "--to", to);
    if (!problem.empty()) return {};
    switch (request.procedure) {
    case Procedure::ShortestPath:
        return RunShortestPath(net, from, to, clock);
    case Procedure::MaxCapacityPath:
        return RunMaxCapacityPath(net, from, to, clock);
    case Procedure::MaxFlow:
        return RunMaxFlow(net, from, to, clock);
    default: {
        // Options left unset default to k = 1, 100 iterations and show = 1.
        KShortestRequest k{from, to, request.k.value_or(1), request.iterations.value_or(100),
                           request.show.value_or(1)};
        // For example, --k 3 --show 5 is refused, because the path to show would lie beyond the k
        // paths found.
        if (k.showPath > k.k) {
            problem = "The value of option --show must not exceed the value of --k.";
            return {};
        }
        return RunKShortestPaths(net, k, clock);
    }
    }
}

} // namespace

std::variant<RunRequest, std::string> ParseRunArguments(std::span<const std::string> arguments) {
    // arguments[0] names the procedure; the network file and the options follow it.
    if (arguments.empty()) return "No procedure given.";
    const auto procedure =
        std::find_if(kProcedures.begin(), kProcedures.end(),
                     [&](const auto& info) { return info.name == arguments[0]; });
    if (procedure == kProcedures.end()) return "Unknown procedure \"" + arguments[0] + "\".";
    RunRequest request;
    request.procedure = procedure->procedure;
    const cli::OptionHandlers handlers{
        .accept = [&](const std::string& argument) -> cli::Problem {
            const OptionRule* option = FindOption(argument);
            if (!option) return "Unknown option \"" + argument + "\".";
            if (std::find(procedure->options.begin(), procedure->options.end(), option->option) ==
                procedure->options.end())
                return cli::NotForProcedure(argument, procedure->name);
            return std::nullopt;
        },
        .store = [&](const std::string& argument, const std::string& text) -> cli::Problem {
            const OptionRule& option = *FindOption(argument);
            // Text that is not a whole number, or a value outside [low, high], is turned into a
            // message instead of being stored.
            auto value = cli::WholeNumberOption(argument, text, option.low, option.high);
            if (auto* message = std::get_if<std::string>(&value)) return std::move(*message);
            Store(request, option.option, std::get<long long>(value));
            return std::nullopt;
        }};
    auto file = cli::ReadFileAndOptions(arguments.subspan(1), handlers);
    if (auto* message = std::get_if<std::string>(&file)) return std::move(*message);
    // Only the path of the network file is kept; loading happens later, in RunProcedureCommand.
    request.file = std::get<cli::NetworkFile>(std::move(file)).path;
    return request;
}

int RunProcedureCommand(std::span<const std::string> arguments, std::ostream& out,
                        std::ostream& err, const ReportClock& clock) {
    // The graph-property and simulation procedures read their own options.
    if (!arguments.empty() && properties::IsPropertyProcedure(arguments[0]))
        return properties::RunPropertyCommand(arguments, out, err, clock);
    if (!arguments.empty() && arguments[0] == simulation::kPetriProcedureName)
        return simulation::RunPetriCommand(arguments.subspan(1), out, err);
    if (!arguments.empty() && arguments[0] == simulation::kFreemanProcedureName) {
        // Freeman is given a function that builds the standard header for its own title and net,
        // stamped with the same clock.
        const auto head = [&clock](std::string_view title, const network::NetRecord& net) {
            return ReportWriter(title, net, clock).Take();
        };
        return simulation::RunFreemanCommand(arguments.subspan(1), head, out, err);
    }
    try {
        auto parsed = ParseRunArguments(arguments);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            // Argument errors print the message followed by the usage text.
            err << *message << '\n' << kRunUsage;
            return 2;
        }
        const RunRequest& request = std::get<RunRequest>(parsed);
        auto loaded = network::LoadNetworkFile(request.file, network::LoadSettings{});
        if (!loaded.ok()) {
            err << cli::ReportForTerminal(loaded.message) << '\n';
            return 2;
        }
        network::NetRecord& net = *loaded.network;
        std::string problem;
        // Run reports its own refusals through problem; refusals from the procedure itself arrive
        // in result.warning.
        const ProcedureResult result = Run(request, net, clock, problem);
        if (!problem.empty()) {
            err << problem << '\n';
            return 2;
        }
        if (!result.ok()) {
            err << cli::ReportForTerminal(result.warning) << '\n';
            return 2;
        }
        out << cli::ReportForTerminal(JoinLines(result.lines));
        // The status is 1 when writing the report to out failed.
        return out.good() ? 0 : 1;
    } catch (const std::exception& error) {
        // Any exception thrown while loading or running becomes an internal error with status 1.
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::algorithms
