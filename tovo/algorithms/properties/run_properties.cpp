#include "tovo/algorithms/properties/run_properties.h"

#include "platform/text/windows1252.h"
#include "tovo/algorithms/properties/automorphisms.h"
#include "tovo/algorithms/properties/cut_points.h"
#include "tovo/algorithms/properties/euler.h"
#include "tovo/algorithms/properties/exact_search.h"
#include "tovo/algorithms/properties/get_info.h"
#include "tovo/algorithms/properties/hamilton.h"
#include "tovo/algorithms/properties/metrics.h"
#include "tovo/algorithms/properties/quick_colouring.h"
#include "tovo/network/network_files.h"

#include <algorithm>
#include <array>
#include <charconv>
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

std::optional<long long> WholeNumber(std::string_view text) {
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

/// The request, or the message saying what is wrong with the arguments.
std::variant<Request, std::string> Parse(std::span<const std::string> arguments) {
    Request request;
    const auto found = std::find_if(kProcedures.begin(), kProcedures.end(),
                                    [&](const auto& p) { return p.name == arguments[0]; });
    if (found == kProcedures.end()) return "Unknown procedure \"" + arguments[0] + "\".";
    request.procedure = &*found;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            if (!request.file.empty()) return "Only one network file can be given.";
            request.file = argument;
            continue;
        }
        const bool isFrom = argument == "--from";
        const bool isMaxNodes = argument == "--max-nodes";
        if (!isFrom && !isMaxNodes) return "Unknown option \"" + argument + "\".";
        if ((isFrom && found->needs != Needs::SourceAndSteps) ||
            (isMaxNodes && found->needs == Needs::Nothing))
            return "The option " + argument + " does not apply to " + std::string(found->name) +
                   ".";
        if (i + 1 == arguments.size()) return "The option " + argument + " needs a value.";
        const std::string& text = arguments[++i];
        const auto value = WholeNumber(text);
        if (!value)
            return "Invalid value \"" + text + "\" for option " + argument +
                   ": a whole number is expected.";
        const long long high = isFrom ? network::kMaxPoints : 1'000'000'000'000LL;
        if (*value < 1 || *value > high)
            return "The value of option " + argument + " must lie between 1 and " +
                   std::to_string(high) + ".";
        if (isFrom)
            request.from = static_cast<int>(*value);
        else
            request.maxNodes = *value;
    }
    if (request.file.empty()) return "No network file given.";
    if (found->needs == Needs::SourceAndSteps && !request.from)
        return "The procedure " + std::string(found->name) + " needs the option --from N.";
    return request;
}

std::string ForTerminal(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        result += text[i];
    }
    return platform::DecodeWindows1252(result);
}

PropertyResult Run(const Request& request, const network::NetRecord& net,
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
            err << ForTerminal(loaded.message) << '\n';
            return 2;
        }
        const network::NetRecord& net = *loaded.network;
        if (request.from && !net.IsPointNumber(*request.from)) {
            err << "Point " << *request.from << " does not exist: the network has "
                << net.pointCount() << " points.\n";
            return 2;
        }
        const PropertyResult result = Run(request, net, clock);
        if (!result.ok()) {
            err << ForTerminal(result.warning) << '\n';
            return 2;
        }
        out << ForTerminal(JoinLines(result.lines));
        if (!result.drawingWarning.empty()) err << ForTerminal(result.drawingWarning) << '\n';
        return out.good() ? 0 : 1;
    } catch (const std::exception& error) {
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::algorithms::properties
