/*
 * Keeps a manual run's enabled set and blink phase. Start fills the set, Click fires a transition
 * and recomputes the set, Tick alternates the draw mode, and End clears everything.
 */
#include "tovo/simulation/petri_simulation.h"

namespace tovo::simulation {

PetriStartResult PetriSimulation::Start(const network::NetRecord& net, bool procedureRunning) {
    if (procedureRunning)
        return {PetriStart::ProcedureInProgress, BoxKind::Warning, kPetriProcedureInProgress};
    // This is reached only past the procedure check, so a refused start leaves a current run
    // going. Every later refusal finds the previous run already ended.
    End();
    if (!net.IsPetriNet()) return {PetriStart::NotPetriNet, BoxKind::Warning, kNotPetriNet};
    const PointSet enabled = EnabledTransitions(net);
    if (enabled.none()) return {PetriStart::NotLive, BoxKind::Information, kPetriNotLive};
    enabled_ = enabled;
    running_ = true;
    exclusiveOrNext_ = true;
    return {PetriStart::Started, BoxKind::None, kPetriPrompt};
}

PetriFiring PetriSimulation::Click(network::NetRecord& net, int point) {
    PetriFiring firing;
    if (!running_ || !net.IsPointNumber(point) || !enabled_.test(static_cast<std::size_t>(point)))
        return firing;
    // A network changed behind the run's back must not fire a stale transition.
    if (!IsEnabled(net, point)) return firing;
    // Firing changes only tokens, which the network may keep without being saved.
    const bool wasModified = net.modified;
    firing.fired = true;
    firing.changedPoints = FireTransition(net, point);
    net.modified = wasModified;
    const PointSet after = EnabledTransitions(net);
    // Computed as before minus after: enabled {2, 5} turning into {5, 7} reports 2.
    firing.disabledTransitions = Members(enabled_ & ~after);
    enabled_ = after;
    return firing;
}

std::optional<BlinkFrame> PetriSimulation::Tick(bool dragging) {
    if (!running_ || enabled_.none() || dragging) return std::nullopt;
    BlinkFrame frame{Members(enabled_), exclusiveOrNext_};
    // The phase flips only when a frame is returned, so a skipped tick keeps it.
    exclusiveOrNext_ = !exclusiveOrNext_;
    return frame;
}

std::vector<int> PetriSimulation::End() {
    std::vector<int> toRestore = Members(enabled_);
    running_ = false;
    // The next run's first frame is drawn in exclusive-or mode.
    exclusiveOrNext_ = true;
    enabled_.reset();
    return toRestore;
}

} // namespace tovo::simulation
