#pragma once

// The state of a document window's manual Petri-net run: started from the
// menu, driven by clicks on enabled transitions and by the 300 ms blink tick,
// ended by Reset, by another command or by any edit of the network.
//
// The class only keeps state and changes tokens; the window draws what each
// call returns.

#include "tovo/simulation/petri_net.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tovo::simulation {

inline constexpr std::string_view kPetriProcedureInProgress =
    "Procedure in Progress!\r\nFirst terminate procedure!";
inline constexpr std::string_view kNotPetriNet =
    "Graph doesnt bichromatic!\r\nProcedure terminated! ";
inline constexpr std::string_view kPetriNotLive = "Petry Net not live!\r\nProcess terminated! ";
inline constexpr std::string_view kPetriPrompt =
    "Ordinary Simulation (Manual Mode): Click on Transition to Execute it";

/// How a start request ended and which box reports it.
enum class PetriStart { Started, ProcedureInProgress, NotPetriNet, NotLive };
enum class BoxKind { None, Warning, Information };

struct PetriStartResult {
    PetriStart outcome = PetriStart::Started;
    BoxKind box = BoxKind::None;
    /// The box text, or the window prompt once started.
    std::string_view text;

    [[nodiscard]] bool started() const { return outcome == PetriStart::Started; }
};

/// What one click changed.
struct PetriFiring {
    bool fired = false;
    /// Places whose token count changed (their labels need redrawing).
    std::vector<int> changedPoints;
    /// Transitions enabled before and not after (drawn again in their colours).
    std::vector<int> disabledTransitions;
};

/// One blink: redraw these transitions, in exclusive-or or in copy mode.
struct BlinkFrame {
    std::vector<int> transitions;
    bool exclusiveOr = true;
};

class PetriSimulation {
public:
    /// `procedureRunning` is true while an algorithm holds the window; the
    /// caller ends its running command before a successful start.
    PetriStartResult Start(const network::NetRecord& net, bool procedureRunning);

    /// Fires `point` when the run is on and it is enabled; anything else is
    /// ignored. Token changes stay in the network without marking it modified.
    PetriFiring Click(network::NetRecord& net, int point);

    /// The timer tick; nothing to draw while stopped, with no enabled
    /// transition, or while a point is being dragged (the phase then stays).
    std::optional<BlinkFrame> Tick(bool dragging);

    /// Stops the run; returns the transitions to draw in their own colours.
    /// Called by Reset, by any other command and before every edit.
    std::vector<int> End();

    [[nodiscard]] bool running() const { return running_; }
    /// Doubles as the window's highlighted set while running.
    [[nodiscard]] const PointSet& enabled() const { return enabled_; }

private:
    bool running_ = false;
    bool exclusiveOrNext_ = true;
    PointSet enabled_;
};

} // namespace tovo::simulation
