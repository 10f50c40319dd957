/*
 * Tests Petri firing and the simulation's start, click, tick and end rules on small hand-built
 * directed nets. Each test checks token counts, the enabled set, and the changed or disabled
 * points each step reports. Token vectors list every point in order, transitions included, and a
 * Transition carries one token.
 */
#include "tovo/simulation/petri_simulation.h"

#include "tovo/testing/petri_nets.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovo::simulation {
namespace {

using test_support::DirNet;
using test_support::Place;
using test_support::Transition;

// Token counts of all points in the order Points() gives them, so index 0 is point 1.
std::vector<int> Tokens(const network::NetRecord& net) {
    std::vector<int> tokens;
    for (const auto& point : net.Points()) tokens.push_back(point.tokens);
    return tokens;
}

// Two places exchanging tokens through two transitions:
// place 1 -> transition 3 -> place 2 -> transition 4 -> place 1.
network::NetRecord Cycle(std::uint16_t tokens) {
    return DirNet({Place(tokens), Place(0), Transition(), Transition()},
                  {{1, 3, 1}, {3, 2, 1}, {2, 4, 1}, {4, 1, 1}});
}

TEST(PetriFiring, FollowsAHandComputedSequence) {
    auto net = Cycle(2);
    PetriSimulation simulation;
    ASSERT_TRUE(simulation.Start(net, false).started());
    EXPECT_EQ(Members(simulation.enabled()), std::vector<int>{3});

    struct Step {
        int transition;
        std::vector<int> tokens;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // Traced from two tokens in place 1: firing 3 moves one to place 2 (1, 1) and enables both;
    // firing 4 moves it back (2, 0), disabling 4; two firings of 3 then empty place 1 (0, 2) and
    // disable 3.
    const std::vector<Step> steps{
        {3, {1, 1, 1, 1}, {3, 4}, {}}, {4, {2, 0, 1, 1}, {3}, {4}},   {3, {1, 1, 1, 1}, {3, 4}, {}},
        {3, {0, 2, 1, 1}, {4}, {3}},   {4, {1, 1, 1, 1}, {3, 4}, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.transition);
        const PetriFiring firing = simulation.Click(net, step.transition);
        EXPECT_TRUE(firing.fired);
        EXPECT_EQ(firing.changedPoints, (std::vector<int>{1, 2}));
        EXPECT_EQ(Tokens(net), step.tokens);
        EXPECT_EQ(Members(simulation.enabled()), step.enabled);
        EXPECT_EQ(firing.disabledTransitions, step.disabled);
    }
    // Firing during a simulation moves tokens without flagging the net as modified.
    EXPECT_FALSE(net.modified);
}

TEST(PetriFiring, SynchronisationWaitsForEveryInput) {
    // Places 1 and 2 feed transition 4, which fills place 3.
    auto net =
        DirNet({Place(1), Place(0), Place(0), Transition()}, {{1, 4, 1}, {2, 4, 1}, {4, 3, 1}});
    EXPECT_FALSE(IsEnabled(net, 4));
    net.Point(2).tokens = 2;
    ASSERT_TRUE(IsEnabled(net, 4));
    // Firing takes one token from each input and adds one to the output, reporting changed points
    // in ascending order: places 1 and 2 drop to 0 and 1, place 3 rises to 1.
    EXPECT_EQ(FireTransition(net, 4), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Tokens(net), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_FALSE(IsEnabled(net, 4));
}

TEST(PetriFiring, TransitionWithoutInputsOnlyAddsTokens) {
    auto net = DirNet({Transition(), Place(0), Place(5)}, {{1, 2, 1}, {1, 3, 1}});
    // With no inputs the transition stays enabled, and three firings add three tokens to each
    // output: 0 to 3 and 5 to 8.
    for (int round = 1; round <= 3; ++round) {
        ASSERT_TRUE(IsEnabled(net, 1));
        FireTransition(net, 1);
    }
    EXPECT_EQ(Tokens(net), (std::vector<int>{1, 3, 8}));
}

TEST(PetriFiring, PlacesStopAtTheTokenCap) {
    auto net = DirNet({Transition(), Place(9999), Place(10000), Place(60000)},
                      {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}});
    // Only the place at 9999 moves, up to the cap of 10000; the full place and the one already
    // above the cap keep their counts and are not reported.
    EXPECT_EQ(FireTransition(net, 1), std::vector<int>{2});
    // With every output at or above the cap, a second firing changes nothing.
    EXPECT_EQ(FireTransition(net, 1), std::vector<int>{});
    EXPECT_EQ(Tokens(net), (std::vector<int>{1, 10000, 10000, 60000}));
}

TEST(PetriFiring, OnlyCirclesAndSquaresExchangeTokens) {
    using network::PointShape;
    // Inputs 1 (Square), 2 (Diamond), 3 (Rounded Square) and 4 (Triangle Up)
    // into transition 5; outputs 6 (Diamond) and 7 (Triangle Down).
    auto net = DirNet({{PointShape::Square, 1},
                       {PointShape::Diamond, 1},
                       {PointShape::RoundedSquare, 1},
                       {PointShape::TriangleUp, 1},
                       {PointShape::TransitionHor, 1},
                       {PointShape::Diamond, 1},
                       {PointShape::TriangleDown, 1}},
                      {{1, 5, 1}, {2, 5, 1}, {3, 5, 1}, {4, 5, 1}, {5, 6, 1}, {5, 7, 1}});
    ASSERT_TRUE(IsEnabled(net, 5));
    // Only the square input gives up its token; the diamond, rounded-square and triangle inputs
    // and both outputs keep theirs.
    EXPECT_EQ(FireTransition(net, 5), std::vector<int>{1});
    EXPECT_EQ(Tokens(net), (std::vector<int>{0, 1, 1, 1, 1, 1, 1}));
    // The square is now empty, which disables the transition although the other inputs still hold
    // tokens.
    EXPECT_FALSE(IsEnabled(net, 5));

    // An empty diamond still disables the transition it feeds.
    net.Point(1).tokens = 1;
    net.Point(2).tokens = 0;
    EXPECT_FALSE(IsEnabled(net, 5));
}

TEST(PetriFiring, SelfLoopPlaceKeepsItsToken) {
    auto net = DirNet({Place(1), Transition()}, {{1, 2, 1}, {2, 1, 1}});
    // The token taken from place 1 comes straight back, so no point counts as changed.
    EXPECT_EQ(FireTransition(net, 2), std::vector<int>{});
    EXPECT_EQ(net.Point(1).tokens, 1);
}

// One Start scenario: the net, whether a procedure already holds the window, and the outcome, box
// kind and text Start must return.
struct StartCase {
    const char* name;
    network::NetRecord net;
    bool procedureRunning;
    PetriStart outcome;
    BoxKind box;
    std::string_view text;
};

TEST(PetriStartTest, RefusesWhatCannotRun) {
    auto undirected = Cycle(1);
    undirected.SetType(network::NetType::UndirNet);
    // An undirected net or an arc from place to place is not a Petri net; a net whose inputs are
    // all empty is not live and gets an information box, not a warning.
    const std::vector<StartCase> cases{
        {"busy window", Cycle(1), true, PetriStart::ProcedureInProgress, BoxKind::Warning,
         kPetriProcedureInProgress},
        {"undirected", undirected, false, PetriStart::NotPetriNet, BoxKind::Warning, kNotPetriNet},
        {"place to place", DirNet({Place(1), Place(1), Transition()}, {{1, 2, 1}, {2, 3, 1}}),
         false, PetriStart::NotPetriNet, BoxKind::Warning, kNotPetriNet},
        {"every input empty", Cycle(0), false, PetriStart::NotLive, BoxKind::Information,
         kPetriNotLive},
        {"live", Cycle(1), false, PetriStart::Started, BoxKind::None, kPetriPrompt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PetriSimulation simulation;
        const auto result = simulation.Start(c.net, c.procedureRunning);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.box, c.box);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(simulation.running(), c.outcome == PetriStart::Started);
    }
}

TEST(PetriSimulationTest, ClicksOutsideTheEnabledSetChangeNothing) {
    auto net = Cycle(1);
    PetriSimulation simulation;
    // Before Start nothing fires, neither a place nor the transition.
    for (const int point : {1, 3}) EXPECT_FALSE(simulation.Click(net, point).fired) << "idle";
    ASSERT_TRUE(simulation.Start(net, false).started());
    // Places, the disabled transition 4 and numbers outside the net, 0 and 99, are all ignored.
    for (const int point : {0, 1, 2, 4, 99}) EXPECT_FALSE(simulation.Click(net, point).fired);
    EXPECT_EQ(Tokens(net), (std::vector<int>{1, 0, 1, 1}));

    // Tokens taken away after the start: the stale enabled set fires nothing.
    net.Point(1).tokens = 0;
    // Although 3 is still in the enabled set, Click checks the current tokens and refuses.
    EXPECT_FALSE(simulation.Click(net, 3).fired);
    EXPECT_EQ(Tokens(net), (std::vector<int>{0, 0, 1, 1}));
}

TEST(PetriSimulationTest, BlinkAlternatesAndPausesWhileDragging) {
    auto net = Cycle(1);
    PetriSimulation simulation;
    // Tick gives no frame until the simulation is running.
    EXPECT_FALSE(simulation.Tick(false)) << "not running";
    ASSERT_TRUE(simulation.Start(net, false).started());

    const auto first = simulation.Tick(false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transitions, std::vector<int>{3});
    EXPECT_TRUE(first->exclusiveOr);
    // A dragged tick gives no frame and does not advance the phase, so the next frame is the
    // second one, with exclusive-or off.
    EXPECT_FALSE(simulation.Tick(true)) << "dragging keeps the phase";
    const auto second = simulation.Tick(false);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->exclusiveOr);
    EXPECT_TRUE(simulation.Tick(false)->exclusiveOr);

    simulation.Click(net, 3);
    simulation.Click(net, 4);
    simulation.Click(net, 3);
    // From one token: 3 moves it to place 2, 4 moves it back, 3 moves it again, leaving only 4
    // enabled.
    EXPECT_EQ(Members(simulation.enabled()), std::vector<int>{4});
    EXPECT_EQ(simulation.Tick(false)->transitions, std::vector<int>{4});
}

TEST(PetriSimulationTest, EndStopsAndReturnsTheHighlightedTransitions) {
    auto net = Cycle(2);
    PetriSimulation simulation;
    ASSERT_TRUE(simulation.Start(net, false).started());
    simulation.Click(net, 3);
    // After firing 3 from two tokens both transitions are highlighted; End returns them, stops and
    // clears the enabled set.
    EXPECT_EQ(simulation.End(), (std::vector<int>{3, 4}));
    EXPECT_FALSE(simulation.running());
    EXPECT_TRUE(simulation.enabled().none());
    EXPECT_FALSE(simulation.Tick(false));
    EXPECT_FALSE(simulation.Click(net, 4).fired);
    EXPECT_TRUE(simulation.End().empty());
}

TEST(PetriSimulationTest, NetThatDiesStaysRunningWithoutBlinking) {
    // One token, consumed by transition 2 with no output.
    auto net = DirNet({Place(1), Transition()}, {{1, 2, 1}});
    PetriSimulation simulation;
    ASSERT_TRUE(simulation.Start(net, false).started());
    // Firing 2 consumes the only token, so 2 is reported as disabled.
    EXPECT_EQ(simulation.Click(net, 2).disabledTransitions, std::vector<int>{2});
    EXPECT_TRUE(simulation.running());
    // The simulation keeps running, but with an empty enabled set there is nothing to blink.
    EXPECT_FALSE(simulation.Tick(false));
}

} // namespace
} // namespace tovo::simulation
