#include "tovo/simulation/freeman_run_command.h"

#include "platform/text/windows1252.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/freeman_report.h"

#include <charconv>
#include <exception>
#include <optional>
#include <ostream>

namespace tovo::simulation {
namespace {

std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

/// Message boxes use CR LF and Windows-1252; the terminal wants LF and UTF-8.
std::string ForTerminal(std::string_view text) {
    std::string result;
    for (const char c : text)
        if (c != '\r') result += c;
    while (!result.empty() && (result.back() == ' ' || result.back() == '\n')) result.pop_back();
    return platform::DecodeWindows1252(result);
}

} // namespace

std::variant<FreemanRunRequest, std::string>
ParseFreemanArguments(std::span<const std::string> arguments) {
    FreemanRunRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!argument.starts_with("--")) {
            if (!request.file.empty()) return "Only one network file can be given.";
            request.file = argument;
            continue;
        }
        if (argument != "--iterations" && argument != "--precision")
            return "Unknown option \"" + argument + "\" for freeman.";
        if (i + 1 == arguments.size()) return "The option " + argument + " needs a value.";
        const std::string& text = arguments[++i];
        const auto value = WholeNumber(text);
        if (argument == "--iterations") {
            if (!value || *value < kMinFreemanIterations || *value > kMaxFreemanIterations ||
                *value % kFreemanIterationStep != 0)
                return "Invalid value \"" + text +
                       "\" for option --iterations: a multiple of 10 from 10 to 1000 is expected.";
            request.options.maxIterations = *value;
        } else {
            if (!value || *value < kMinPrecisionLevel || *value > kMaxPrecisionLevel)
                return "Invalid value \"" + text +
                       "\" for option --precision: a level from 1 (0.1) to 5 (0.00001) is "
                       "expected.";
            request.options.precisionLevel = *value;
        }
    }
    if (request.file.empty()) return "No network file given.";
    return request;
}

int RunFreemanCommand(std::span<const std::string> arguments, const ReportHead& head,
                      std::ostream& out, std::ostream& err) {
    try {
        auto parsed = ParseFreemanArguments(arguments);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            err << *message << '\n';
            return 2;
        }
        const auto& request = std::get<FreemanRunRequest>(parsed);
        auto loaded = network::LoadNetworkFile(request.file, network::LoadSettings{});
        if (!loaded.ok()) {
            err << ForTerminal(loaded.message) << '\n';
            return 2;
        }
        network::NetRecord& net = *loaded.network;
        // The menu item exists only in a dirNet's window.
        if (!net.IsDirNet()) {
            err << kNotDirNet << '\n';
            return 2;
        }
        const FreemanRun run = RunFreeman(net, request.options);
        if (!run.ok()) {
            err << ForTerminal(run.refusal) << '\n';
            return 2;
        }
        if (!run.scaling.converged) err << ForTerminal(run.iterationWarning) << '\n';
        std::string text;
        for (const auto& line : head(kFreemanTitle, net)) text += line + '\n';
        for (const auto& line : run.body) text += line + '\n';
        out << platform::DecodeWindows1252(text);
        return out.good() ? 0 : 1;
    } catch (const std::exception& error) {
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::simulation
