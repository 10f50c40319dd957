/*
 * Parses and runs `tovo --run PROCEDURE FILE --option VALUE ...`. ParseProcedureArguments finds
 * the procedure in the catalogue. Its handlers accept only the options that procedure takes and
 * store each value into a ProcedureCommand, then it checks that --from and --to were given where
 * needed. Run loads the file and checks the network type, the terminal points and bounds between
 * options. It then installs the clock, the keep-going test and the line sink, and calls the
 * procedure. Bad input exits with 2, an unwritable output or an exception with 1, and a search cut
 * short with kExitSearchStopped.
 */
#include "tovo/cli/procedure_command.h"

#include "platform/text/terminal_text.h"
#include "tovo/cli/option_reader.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/cli/usage_text.h"
#include "tovo/network/network_files.h"

#include <exception>
#include <ostream>

namespace tovo::cli {
namespace {

using algorithms::OptionId;
using algorithms::OptionSpec;
using algorithms::ProcedureInfo;
using algorithms::ProcedureRequest;

// A name counts only when this procedure's option set has its id; the same name belonging to
// another procedure gives nullptr.
const OptionSpec* OptionNamed(const ProcedureInfo& procedure, std::string_view name) {
    for (const OptionSpec& option : algorithms::OptionSpecs())
        if (option.name == name && procedure.options.Has(option.id)) return &option;
    return nullptr;
}

/// An option no procedure of the family takes is unknown; a family of one
/// procedure names it, as the option cannot belong to a sibling.
Problem RefusedOption(const ProcedureInfo& procedure, const std::string& name) {
    const auto siblings = CommandNames(procedure.family);
    // If any procedure of the family takes the option, the message says that it does not apply to
    // this one, instead of calling it unknown.
    for (const auto sibling : siblings)
        if (OptionNamed(*algorithms::FindProcedure(sibling), name))
            return NotForProcedure(name, procedure.commandName);
    // In a family of one, "--foo" given to a procedure named p gives: Unknown option "--foo" for
    // p.
    const std::string which =
        siblings.size() == 1 ? " for " + std::string(procedure.commandName) : std::string();
    return "Unknown option \"" + name + "\"" + which + ".";
}

Problem InvalidValue(const OptionSpec& option, const std::string& text) {
    return "Invalid value \"" + text + "\" for option " + std::string(option.name) + ": " +
           std::string(option.expected) + ".";
}

std::variant<std::vector<int>, std::string> PointList(const OptionSpec& option,
                                                      std::string_view text) {
    std::vector<int> list;
    while (true) {
        // Each item runs up to the next comma: "1,2,3" gives {1, 2, 3}. An empty item, as in
        // "1,,2" or a trailing comma, fails ParseWholeNumber.
        const auto comma = text.find(',');
        const auto item = text.substr(0, comma);
        const auto value = ParseWholeNumber(item);
        if (!value || *value < option.low || *value > option.high)
            return "Invalid transition \"" + std::string(item) + "\" in " +
                   std::string(option.name) + ": " + std::string(option.expected) + ".";
        // The count is checked before the push, so exactly listLength items are allowed and one
        // more is refused.
        if (static_cast<long long>(list.size()) == option.listLength)
            return "The " + std::string(option.name) + " list is longer than " +
                   std::to_string(option.listLength) + " steps.";
        list.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos) return list;
        text.remove_prefix(comma + 1);
    }
}

/// Stores a value already checked against the option's range.
void Store(ProcedureCommand& command, OptionId id, long long value) {
    ProcedureRequest& request = command.request;
    // int fields take the value narrowed; MaxNodes and Steps keep the full long long.
    const int number = static_cast<int>(value);
    switch (id) {
    case OptionId::From:
        request.source = number;
        break;
    case OptionId::To:
        request.sink = number;
        break;
    case OptionId::K:
        request.kShortest.k = number;
        break;
    case OptionId::KIterations:
        request.kShortest.maxIterations = number;
        break;
    case OptionId::ShowPath:
        request.kShortest.showPath = number;
        break;
    case OptionId::MaxNodes:
        command.maxNodes = value;
        break;
    case OptionId::Steps:
        request.petri.steps = value;
        break;
    case OptionId::ScalingIterations:
        request.scaling.maxIterations = number;
        break;
    case OptionId::Precision:
        request.scaling.precisionLevel = number;
        break;
    // A fire list is stored by ReadValue directly and never reaches Store.
    case OptionId::Fire:
        break;
    }
}

/// The value an option has in the request, given or not.
long long ValueOf(const ProcedureRequest& request, OptionId id) {
    // Only K and ShowPath have values here; any other option reads as 0.
    switch (id) {
    case OptionId::K:
        return request.kShortest.k;
    case OptionId::ShowPath:
        return request.kShortest.showPath;
    default:
        return 0;
    }
}

Problem ReadValue(ProcedureCommand& command, const OptionSpec& option, const std::string& text) {
    // List options are stored only into the Petri fire list.
    if (option.list) {
        auto list = PointList(option, text);
        if (auto* message = std::get_if<std::string>(&list)) return std::move(*message);
        command.request.petri.fire = std::get<std::vector<int>>(std::move(list));
        return std::nullopt;
    }
    const std::string name(option.name);
    long long value = 0;
    // Options without an expected text get the generic whole-number messages. Options with one get
    // InvalidValue and must also be a multiple of step: with step 5, "12" is refused.
    if (option.expected.empty()) {
        auto checked = WholeNumberOption(name, text, option.low, option.high);
        if (auto* message = std::get_if<std::string>(&checked)) return std::move(*message);
        value = std::get<long long>(checked);
    } else {
        const auto parsed = ParseWholeNumber(text);
        if (!parsed || *parsed < option.low || *parsed > option.high || *parsed % option.step != 0)
            return InvalidValue(option, text);
        value = *parsed;
    }
    Store(command, option.id, value);
    return std::nullopt;
}

/// The options the procedure cannot do without: the points it asks for.
Problem MissingOption(const ProcedureInfo& procedure, bool fromGiven, bool toGiven) {
    const auto needs = [&](std::string_view option) -> Problem {
        return "The procedure " + std::string(procedure.commandName) + " needs the option " +
               std::string(option) + " N.";
    };
    // None needs no points, any other kind needs --from, and only SourceAndSink also needs --to.
    if (procedure.terminals != algorithms::Terminals::None && !fromGiven) return needs("--from");
    if (procedure.terminals == algorithms::Terminals::SourceAndSink && !toGiven)
        return needs("--to");
    return std::nullopt;
}

Problem ValueAboveItsBound(const ProcedureInfo& procedure, const ProcedureRequest& request) {
    for (const OptionSpec& option : algorithms::OptionSpecs()) {
        if (!procedure.options.Has(option.id) || !option.notAbove) continue;
        // For example, 5 for an option whose bound option holds 3 is refused.
        if (ValueOf(request, option.id) > ValueOf(request, *option.notAbove))
            return "The value of option " + std::string(option.name) +
                   " must not exceed the value of " +
                   std::string(algorithms::OptionOf(*option.notAbove).name) + ".";
    }
    return std::nullopt;
}

/// Goes on until the node limit, and only while the output takes the lines:
/// a listing nobody reads any more is not searched on.
algorithms::KeepGoing StopAfter(std::optional<long long> maxNodes, const std::ostream& out) {
    // out is captured by reference and must outlive the search. With --max-nodes 10 the search
    // goes on while steps is 0 to 9.
    return [limit = maxNodes, &out](long long steps) {
        return out.good() && (!limit || steps < *limit);
    };
}

int Run(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
        const algorithms::ReportClock& clock) {
    auto parsed = ParseProcedureArguments(arguments);
    if (auto* message = std::get_if<std::string>(&parsed)) {
        // The usage text follows the message, so the user sees the correct form.
        err << *message << '\n' << RunUsage();
        return 2;
    }
    ProcedureCommand& command = std::get<ProcedureCommand>(parsed);
    auto loaded = network::LoadNetworkFile(command.file, network::LoadSettings{});
    if (!loaded.ok()) {
        err << ReportForTerminal(loaded.message) << '\n';
        return 2;
    }
    network::NetRecord& net = *loaded.network;
    const ProcedureInfo& procedure = *command.procedure;
    if (auto problem = algorithms::WrongNetType(procedure, net)) {
        err << *problem << '\n';
        return 2;
    }
    // Terminals are checked only after loading, as their range depends on the network's point
    // count.
    if (auto problem = MissingTerminal(procedure, command.request, net)) {
        err << *problem << '\n';
        return 2;
    }
    if (auto problem = ValueAboveItsBound(procedure, command.request)) {
        err << *problem << '\n';
        return 2;
    }
    command.request.clock = clock;
    command.request.keepGoing = StopAfter(command.maxNodes, out);
    // A search that may list without end prints each line as it finds it.
    command.request.lineSink = [&out](const std::string& line) {
        out << ReportForTerminal(line) << '\n';
    };
    const algorithms::ProcedureResult result = procedure.run(net, command.request);
    // The result lines are printed before the warning check, so a failing procedure still shows
    // its partial output.
    out << ReportForTerminal(algorithms::JoinLines(result.lines));
    if (!result.ok()) {
        err << ReportForTerminal(result.warning) << '\n';
        return 2;
    }
    if (!result.notice.empty()) err << ReportForTerminal(result.notice) << '\n';
    // A write failure found here outranks a stopped search.
    if (!out.good()) {
        err << OutputFailureMessage() << '\n';
        return 1;
    }
    return result.stopped ? kExitSearchStopped : 0;
}

} // namespace

std::variant<ProcedureCommand, std::string>
ParseProcedureArguments(std::span<const std::string> arguments) {
    if (arguments.empty()) return "No procedure given.";
    const ProcedureInfo* procedure = algorithms::FindProcedure(arguments[0]);
    // A procedure without a run function is reported as unknown, like a missing one.
    if (procedure == nullptr || procedure->run == nullptr)
        return "Unknown procedure \"" + arguments[0] + "\".";
    ProcedureCommand command;
    command.procedure = procedure;
    bool fromGiven = false;
    bool toGiven = false;
    // The handlers capture command and the two flags by reference and are used only during
    // ReadFileAndOptions.
    const OptionHandlers handlers{
        .accept = [&](const std::string& name) -> Problem {
            if (OptionNamed(*procedure, name)) return std::nullopt;
            return RefusedOption(*procedure, name);
        },
        .store = [&](const std::string& name, const std::string& text) -> Problem {
            // store is called only after accept succeeded, so OptionNamed finds the option here.
            const OptionSpec& option = *OptionNamed(*procedure, name);
            if (auto problem = ReadValue(command, option, text)) return problem;
            // A flag is set only once its value has been accepted.
            fromGiven = fromGiven || option.id == OptionId::From;
            toGiven = toGiven || option.id == OptionId::To;
            return std::nullopt;
        }};
    // subspan(1) skips the procedure name.
    auto file = ReadFileAndOptions(arguments.subspan(1), handlers);
    if (auto* message = std::get_if<std::string>(&file)) return std::move(*message);
    command.file = std::get<NetworkFile>(std::move(file)).path;
    // Checked after all arguments are read, so the options may come in any order.
    if (auto problem = MissingOption(*procedure, fromGiven, toGiven)) return std::move(*problem);
    return command;
}

std::optional<std::string> MissingTerminal(const ProcedureInfo& procedure,
                                           const ProcedureRequest& request,
                                           const network::NetRecord& net) {
    std::vector<int> points;
    if (procedure.terminals != algorithms::Terminals::None) points.push_back(request.source);
    if (procedure.terminals == algorithms::Terminals::SourceAndSink) points.push_back(request.sink);
    // For example, --from 7 on a network of 5 points gives "Point 7 does not exist: the network
    // has 5 points."
    for (const int point : points)
        if (!net.IsPointNumber(point))
            return "Point " + std::to_string(point) + " does not exist: the network has " +
                   std::to_string(net.PointCount()) + " points.";
    return std::nullopt;
}

int RunProcedureCommand(std::span<const std::string> arguments, std::ostream& out,
                        std::ostream& err, const algorithms::ReportClock& clock) {
    // Arguments echoed in messages reach the terminal escaped too.
    const platform::TerminalSafeOutput safeOut(out);
    const platform::TerminalSafeOutput safeErr(err);
    // The guards are declared outside the try, so the exception message is escaped too.
    try {
        return Run(arguments, out, err, clock);
    } catch (const std::exception& error) {
        // Any std::exception from parsing, loading or the procedure becomes exit code 1 with a
        // message.
        err << InternalFailureMessage(error) << '\n';
        return 1;
    }
}

} // namespace tovo::cli
