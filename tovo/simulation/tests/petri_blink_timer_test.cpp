/*
 * Checks how the blink timer drives its draw callback. The timer runs from construction every 300
 * ms. Each Tick hands over a frame of the enabled transitions only after the simulation has
 * started and while nothing is dragged, switching the exclusive-or mode from frame to frame.
 */
#include "tovo/simulation/petri_blink_timer.h"

#include "tovo/testing/petri_nets.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace tovo::simulation {
namespace {

using test_support::DirNet;
using test_support::Place;
using test_support::Transition;

TEST(PetriBlinkTimer, DrawsAlternateFramesWhileNothingIsDragged) {
    const auto net = DirNet({Place(1), Transition()}, {{1, 2, 1}});
    PetriSimulation simulation;
    bool dragging = false;
    std::vector<bool> modes;
    PetriBlinkTimer blink(
        simulation, [&] { return dragging; },
        [&](const BlinkFrame& frame) {
            EXPECT_EQ(frame.transitions, std::vector<int>{2});
            modes.push_back(frame.exclusiveOr);
        });
    EXPECT_TRUE(blink.timer()->isActive());
    EXPECT_EQ(blink.timer()->interval(), 300);

    blink.Tick();
    EXPECT_TRUE(modes.empty()) << "nothing blinks before the start";
    ASSERT_TRUE(simulation.Start(net, false).started());
    blink.Tick();
    blink.Tick();
    // A dragged tick draws nothing and keeps the phase, so the frames read true, false, true.
    dragging = true;
    blink.Tick();
    dragging = false;
    blink.Tick();
    EXPECT_EQ(modes, (std::vector<bool>{true, false, true}));
}

} // namespace
} // namespace tovo::simulation
