/*
 * Parses the command-line form of the scaling and runs it without a window. ParseFreemanArguments
 * checks each option's name and value through the option reader's handlers and returns either a
 * request or a message. RunFreemanCommand parses, loads the file, refuses networks that are not
 * dirNets, calls RunFreeman, and then prints the header lines from the given head followed by the
 * report body. Messages go to the error stream, and any failure caught as a std::exception becomes
 * status 1.
 */
#include "tovo/simulation/freeman_run_command.h"

#include "platform/text/windows1252.h"
#include "tovo/cli/option_reader.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/freeman_report.h"

#include <exception>
#include <optional>
#include <ostream>

namespace tovo::simulation {

std::variant<FreemanRunRequest, std::string>
ParseFreemanArguments(std::span<const std::string> arguments) {
    FreemanRunRequest request;
    const cli::OptionHandlers handlers{
        .accept = [](const std::string& argument) -> cli::Problem {
            if (argument != "--iterations" && argument != "--precision")
                return "Unknown option \"" + argument + "\" for freeman.";
            return std::nullopt;
        },
        .store = [&](const std::string& argument, const std::string& text) -> cli::Problem {
            // The value is parsed once for either option; an unparsable value fails both checks
            // below.
            const auto value = cli::ParseWholeNumber(text);
            if (argument == "--iterations") {
                // The limits match the dialog's, and both range and step are checked, so 25 is
                // refused.
                if (!value || *value < kMinFreemanIterations || *value > kMaxFreemanIterations ||
                    *value % kFreemanIterationStep != 0)
                    return "Invalid value \"" + text +
                           "\" for option --iterations: a multiple of 10 from 10 to 1000 is "
                           "expected.";
                request.options.maxIterations = static_cast<int>(*value);
            } else {
                if (!value || *value < kMinPrecisionLevel || *value > kMaxPrecisionLevel)
                    return "Invalid value \"" + text +
                           "\" for option --precision: a level from 1 (0.1) to 5 (0.00001) is "
                           "expected.";
                request.options.precisionLevel = static_cast<int>(*value);
            }
            return std::nullopt;
        }};
    auto file = cli::ReadFileAndOptions(arguments, handlers);
    // A message from the reader is passed out unchanged as the error text.
    if (auto* message = std::get_if<std::string>(&file)) return std::move(*message);
    request.file = std::get<cli::NetworkFile>(std::move(file)).path;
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
            err << cli::MessageForTerminal(loaded.message) << '\n';
            return 2;
        }
        network::NetRecord& net = *loaded.network;
        // The menu item exists only in a dirNet's window.
        if (!net.IsDirNet()) {
            err << kNotDirNet << '\n';
            return 2;
        }
        // Marks change only in the loaded copy in memory.
        const FreemanRun run = RunFreeman(net, request.options);
        if (!run.ok()) {
            err << cli::MessageForTerminal(run.refusal) << '\n';
            return 2;
        }
        // The run still counts as done, so the status stays 0.
        if (!run.scaling.converged) err << cli::MessageForTerminal(run.iterationWarning) << '\n';
        std::string text;
        // Each header and body line ends with a bare newline.
        for (const auto& line : head(kFreemanTitle, net)) text += line + '\n';
        for (const auto& line : run.body) text += line + '\n';
        out << platform::DecodeWindows1252(text);
        // A failed write to the output gives status 1.
        return out.good() ? 0 : 1;
    } catch (const std::exception& error) {
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::simulation
