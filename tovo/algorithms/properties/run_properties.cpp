#include "tovo/algorithms/properties/run_properties.h"

#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/cut_points.h"
#include "tovo/algorithms/properties/euler.h"
#include "tovo/algorithms/properties/exact_search.h"
#include "tovo/algorithms/properties/get_info.h"
#include "tovo/algorithms/properties/hamilton.h"
#include "tovo/algorithms/properties/metrics.h"
#include "tovo/algorithms/properties/quick_colouring.h"
#include "tovo/cli/option_reader.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/network/network_files.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <ostream>
#include <variant>

namespace tovo::algorithms::properties {
namespace {

enum class Needs { Nothing, Steps, SourceAndSteps };

struct PropertyProcedure {
    std::string_view name;
    Needs needs;
};

constexpr std::array<PropertyProcedure, 16> kProcedures{{
    {"metrics", Needs::Nothing},
    {"density", Needs::Steps},
    {"undensity", Needs::Steps},
    {"point-cover", Needs::Steps},
    {"coloration", Needs::Steps},
    {"quick-color-1", Needs::Nothing},
    {"quick-color-2", Needs::Nothing},
    {"euler-path", Needs::Nothing},
    {"euler-cycle", Needs::Nothing},
    {"hamilton-path", Needs::SourceAndSteps},
    {"hamilton-cycle", Needs::SourceAndSteps},
    {"cut-points", Needs::Nothing},
    {"bridges", Needs::Nothing},
    {"automorphisms", Needs::Steps},
    {"automorphisms-unsorted", Needs::Steps},
    {"info", Needs::Nothing},
}};

struct Request {
    const PropertyProcedure* procedure = nullptr;
    std::string file;
    std::optional<int> from;
    std::optional<long long> maxNodes;
};

/// The request, or the message saying what is wrong with the arguments.
std::variant<Request, std::string> Parse(std::span<const std::string> arguments) {
    Request request;
    const auto found = std::find_if(kProcedures.begin(), kProcedures.end(),
                                    [&](const auto& p) { return p.name == arguments[0]; });
    if (found == kProcedures.end()) return "Unknown procedure \"" + arguments[0] + "\".";
    request.procedure = &*found;
    const cli::OptionHandlers handlers{
        .accept = [&](const std::string& argument) -> cli::Problem {
            const bool isFrom = argument == "--from";
            const bool isMaxNodes = argument == "--max-nodes";
            if (!isFrom && !isMaxNodes) return "Unknown option \"" + argument + "\".";
            if ((isFrom && found->needs != Needs::SourceAndSteps) ||
                (isMaxNodes && found->needs == Needs::Nothing))
                return cli::NotForProcedure(argument, found->name);
            return std::nullopt;
        },
        .store = [&](const std::string& argument, const std::string& text) -> cli::Problem {
            const bool isFrom = argument == "--from";
            const long long high = isFrom ? network::kMaxPoints : 1'000'000'000'000LL;
            auto value = cli::WholeNumberOption(argument, text, 1, high);
            if (auto* message = std::get_if<std::string>(&value)) return std::move(*message);
            if (isFrom)
                request.from = static_cast<int>(std::get<long long>(value));
            else
                request.maxNodes = std::get<long long>(value);
            return std::nullopt;
        }};
    auto file = cli::ReadFileAndOptions(arguments.subspan(1), handlers);
    if (auto* message = std::get_if<std::string>(&file)) return std::move(*message);
    request.file = std::get<cli::NetworkFile>(std::move(file)).path;
    if (found->needs == Needs::SourceAndSteps && !request.from)
        return "The procedure " + std::string(found->name) + " needs the option --from N.";
    return request;
}

ProcedureResult Run(const Request& request, const network::NetRecord& net,
                    const ReportClock& clock) {
    const auto maxNodes = request.maxNodes;
    const KeepGoing keepGoing = [maxNodes](long long steps) {
        return !maxNodes || steps < *maxNodes;
    };
    const std::string_view name = request.procedure->name;
    if (name == "metrics") return RunMetrics(net, clock);
    if (name == "density") return RunExact(net, ExactMode::Clique, clock, keepGoing);
    if (name == "undensity") return RunExact(net, ExactMode::IndependentSet, clock, keepGoing);
    if (name == "point-cover") return RunExact(net, ExactMode::PointCover, clock, keepGoing);
    if (name == "coloration") return RunExact(net, ExactMode::Colouring, clock, keepGoing);
    if (name == "quick-color-1") return RunQuickColouring(net, 1, clock);
    if (name == "quick-color-2") return RunQuickColouring(net, 2, clock);
    if (name == "euler-path") return RunEuler(net, EulerKind::Path, clock);
    if (name == "euler-cycle") return RunEuler(net, EulerKind::Cycle, clock);
    if (name == "hamilton-path")
        return RunHamiltonian(net, *request.from, HamiltonKind::Path, clock, keepGoing);
    if (name == "hamilton-cycle")
        return RunHamiltonian(net, *request.from, HamiltonKind::Cycle, clock, keepGoing);
    if (name == "cut-points") return RunCutPoints(net, clock);
    if (name == "bridges") return RunBridges(net, clock);
    if (name == "automorphisms")
        return RunAutomorphisms(net, AutomorphismOrder::Sorted, clock, keepGoing);
    if (name == "automorphisms-unsorted")
        return RunAutomorphisms(net, AutomorphismOrder::Unsorted, clock, keepGoing);
    return RunGetInfo(net, clock);
}

} // namespace

bool IsPropertyProcedure(std::string_view name) {
    return std::any_of(kProcedures.begin(), kProcedures.end(),
                       [&](const auto& p) { return p.name == name; });
}

int RunPropertyCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                       const ReportClock& clock) {
    try {
        if (arguments.empty()) {
            err << "No procedure given.\n" << kPropertyRunUsage;
            return 2;
        }
        auto parsed = Parse(arguments);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            err << *message << '\n' << kPropertyRunUsage;
            return 2;
        }
        const Request& request = std::get<Request>(parsed);
        auto loaded = network::LoadNetworkFile(request.file, network::LoadSettings{});
        if (!loaded.ok()) {
            err << cli::ReportForTerminal(loaded.message) << '\n';
            return 2;
        }
        const network::NetRecord& net = *loaded.network;
        if (request.from && !net.IsPointNumber(*request.from)) {
            err << "Point " << *request.from << " does not exist: the network has "
                << net.PointCount() << " points.\n";
            return 2;
        }
        const ProcedureResult result = Run(request, net, clock);
        if (!result.ok()) {
            err << cli::ReportForTerminal(result.warning) << '\n';
            return 2;
        }
        out << cli::ReportForTerminal(JoinLines(result.lines));
        if (!result.notice.empty()) err << cli::ReportForTerminal(result.notice) << '\n';
        return out.good() ? 0 : 1;
    } catch (const std::exception& error) {
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::algorithms::properties
