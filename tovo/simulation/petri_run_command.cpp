/*
 * Parses the petri command's options into a PetriRunRequest, loads the network, and drives a
 * PetriSimulation step by step, printing the state to out and problems to err. ParsePetriArguments
 * checks each option's value as it is stored. RunPetriCommand then loads the file and calls
 * Simulate, which starts the run as if no procedure held the window and takes each step's
 * transition from the --fire list or as the lowest enabled one. Any std::exception becomes exit
 * status 1.
 */
#include "tovo/simulation/petri_run_command.h"

#include "tovo/cli/option_reader.h"
#include "tovo/cli/terminal_text.h"
#include "tovo/network/network_files.h"
#include "tovo/simulation/petri_simulation.h"

#include <exception>
#include <optional>
#include <ostream>

namespace tovo::simulation {
namespace {

// Splits on commas and checks each item: "3,12" gives {3, 12}, while "3,0" returns the message
// naming "0".
std::variant<std::vector<int>, std::string> TransitionList(std::string_view text) {
    std::vector<int> list;
    while (true) {
        const auto comma = text.find(',');
        const auto item = text.substr(0, comma);
        const auto value = cli::ParseWholeNumber(item);
        if (!value || *value < 1 || *value > network::kMaxPoints)
            return "Invalid transition \"" + std::string(item) +
                   "\" in --fire: point numbers 1 to 255 separated by commas are expected.";
        // The check comes before the push, so a list holds at most kMaxPetriSteps entries and one
        // more item fails.
        if (static_cast<long long>(list.size()) == kMaxPetriSteps)
            return "The --fire list is longer than " + std::to_string(kMaxPetriSteps) + " steps.";
        list.push_back(static_cast<int>(*value));
        if (comma == std::string_view::npos) return list;
        text.remove_prefix(comma + 1);
    }
}

std::string JoinNumbers(const std::vector<int>& numbers) {
    if (numbers.empty()) return "none";
    std::string text;
    // {1, 4, 7} gives "1, 4, 7", and an empty list gives "none".
    for (const int k : numbers) text += (text.empty() ? "" : ", ") + std::to_string(k);
    return text;
}

void PrintState(const network::NetRecord& net, const PointSet& enabled, std::ostream& out) {
    out << "    Enabled transitions: " << JoinNumbers(Members(enabled)) << '\n';
    std::string tokens;
    for (int k = 1; k <= net.PointCount(); ++k) {
        // Transitions are left out; the other points print as "1=2, 4=0".
        if (IsTransition(net, k)) continue;
        tokens += (tokens.empty() ? "" : ", ") + std::to_string(k) + "=" +
                  std::to_string(net.Point(k).tokens);
    }
    out << "    Tokens: " << (tokens.empty() ? "none" : tokens) << '\n';
}

int Simulate(const PetriRunRequest& request, network::NetRecord& net, std::ostream& out,
             std::ostream& err) {
    PetriSimulation simulation;
    // Passing false means no running procedure can refuse the start. A network that is no Petri
    // net or has no enabled transition returns exit status 2.
    const PetriStartResult start = simulation.Start(net, false);
    if (!start.started()) {
        err << cli::MessageForTerminal(start.text) << '\n';
        return 2;
    }
    out << "Start\n";
    PrintState(net, simulation.enabled(), out);
    for (long long step = 1; step <= request.steps; ++step) {
        const std::vector<int> enabled = Members(simulation.enabled());
        const auto index = static_cast<std::size_t>(step - 1);
        const bool listed = index < request.fire.size();
        // Only an unlisted step can end the run quietly. A listed step goes on to Click even when
        // nothing is enabled, and fails there.
        if (!listed && enabled.empty()) {
            out << "No transition is enabled: the simulation ends after step " << step - 1 << ".\n";
            return 0;
        }
        // Members returns points in increasing order, so front() is the lowest-numbered enabled
        // transition. With --steps 3 --fire 4, step 1 fires 4, and steps 2 and 3 fire the lowest
        // enabled ones.
        const int transition = listed ? request.fire[index] : enabled.front();
        if (!simulation.Click(net, transition).fired) {
            err << "Step " << step << ": point " << transition
                << " is not an enabled transition.\n";
            return 2;
        }
        out << "Step " << step << ": fire transition " << transition << '\n';
        PrintState(net, simulation.enabled(), out);
    }
    // If the stream failed while printing, a finished run returns status 1.
    return out.good() ? 0 : 1;
}

} // namespace

std::variant<PetriRunRequest, std::string>
ParsePetriArguments(std::span<const std::string> arguments) {
    PetriRunRequest request;
    std::optional<long long> steps;
    bool haveList = false;
    const cli::OptionHandlers handlers{
        .accept = [](const std::string& argument) -> cli::Problem {
            if (argument != "--steps" && argument != "--fire")
                return "Unknown option \"" + argument + "\" for petri.";
            return std::nullopt;
        },
        .store = [&](const std::string& argument, const std::string& text) -> cli::Problem {
            // Any option other than --steps is read as a --fire list.
            if (argument == "--steps") {
                steps = cli::ParseWholeNumber(text);
                if (!steps || *steps < 0 || *steps > kMaxPetriSteps)
                    return "Invalid value \"" + text +
                           "\" for option --steps: a whole number from 0 to " +
                           std::to_string(kMaxPetriSteps) + " is expected.";
                return std::nullopt;
            }
            auto list = TransitionList(text);
            if (auto* message = std::get_if<std::string>(&list)) return std::move(*message);
            request.fire = std::get<std::vector<int>>(std::move(list));
            haveList = true;
            return std::nullopt;
        }};
    auto file = cli::ReadFileAndOptions(arguments, handlers);
    if (auto* message = std::get_if<std::string>(&file)) return std::move(*message);
    request.file = std::get<cli::NetworkFile>(std::move(file)).path;
    // Without --steps, --fire 4,2 gives 2 steps and no options give 1. A given --steps wins even
    // when it is shorter than the list.
    request.steps = steps.value_or(haveList ? static_cast<long long>(request.fire.size()) : 1);
    return request;
}

int RunPetriCommand(std::span<const std::string> arguments, std::ostream& out, std::ostream& err) {
    try {
        auto parsed = ParsePetriArguments(arguments);
        if (auto* message = std::get_if<std::string>(&parsed)) {
            err << *message << '\n';
            return 2;
        }
        const auto& request = std::get<PetriRunRequest>(parsed);
        // The network is only loaded; tokens changed by the run stay in memory.
        auto loaded = network::LoadNetworkFile(request.file, network::LoadSettings{});
        if (!loaded.ok()) {
            err << cli::MessageForTerminal(loaded.message) << '\n';
            return 2;
        }
        return Simulate(request, *loaded.network, out, err);
    } catch (const std::exception& error) {
        err << "Internal error: " << error.what() << '\n';
        return 1;
    }
}

} // namespace tovo::simulation
