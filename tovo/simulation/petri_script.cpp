/*
 * Runs a PetriScript against a network in memory and collects the state as lines instead of
 * writing to streams. RunPetriScript starts a PetriSimulation as if no procedure held the window,
 * then fires one transition per step, taken from the list or as the lowest enabled one. After the
 * start and after each step, AddState records the enabled transitions and the token counts of the
 * other points.
 */
#include "tovo/simulation/petri_script.h"

#include "tovo/simulation/petri_simulation.h"

namespace tovo::simulation {
namespace {

std::string JoinNumbers(const std::vector<int>& numbers) {
    if (numbers.empty()) return "none";
    std::string text;
    for (const int k : numbers) text += (text.empty() ? "" : ", ") + std::to_string(k);
    return text;
}

void AddState(const network::NetRecord& net, const PointSet& enabled,
              std::vector<std::string>& lines) {
    lines.push_back("    Enabled transitions: " + JoinNumbers(Members(enabled)));
    std::string tokens;
    for (int k = 1; k <= net.PointCount(); ++k) {
        if (IsTransition(net, k)) continue;
        tokens += (tokens.empty() ? "" : ", ") + std::to_string(k) + "=" +
                  std::to_string(net.Point(k).tokens);
    }
    lines.push_back("    Tokens: " + (tokens.empty() ? std::string("none") : tokens));
}

} // namespace

PetriScriptRun RunPetriScript(network::NetRecord& net, const PetriScript& script) {
    PetriScriptRun run;
    PetriSimulation simulation;
    const PetriStartResult start = simulation.Start(net, false);
    if (!start.started()) {
        // The start message goes to failure, and lines stays empty.
        run.failure = std::string(start.text);
        return run;
    }
    // A given steps value is used as it stands. With none, fire {4, 2} gives 2 steps and an empty
    // list gives 1.
    const long long steps =
        script.steps.value_or(script.fire.empty() ? 1 : static_cast<long long>(script.fire.size()));
    run.lines.emplace_back("Start");
    AddState(net, simulation.enabled(), run.lines);
    for (long long step = 1; step <= steps; ++step) {
        const std::vector<int> enabled = Members(simulation.enabled());
        const auto index = static_cast<std::size_t>(step - 1);
        const bool listed = index < script.fire.size();
        // Listed steps skip this check and fail at Click when nothing is enabled.
        if (!listed && enabled.empty()) {
            run.lines.push_back("No transition is enabled: the simulation ends after step " +
                                std::to_string(step - 1) + ".");
            return run;
        }
        const int transition = listed ? script.fire[index] : enabled.front();
        // The lines already added stay, so the caller sees every step before the failing one.
        if (!simulation.Click(net, transition).fired) {
            run.failure = "Step " + std::to_string(step) + ": point " + std::to_string(transition) +
                          " is not an enabled transition.";
            return run;
        }
        run.lines.push_back("Step " + std::to_string(step) + ": fire transition " +
                            std::to_string(transition));
        AddState(net, simulation.enabled(), run.lines);
    }
    return run;
}

} // namespace tovo::simulation
