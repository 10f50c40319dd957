/*
 * Runs the petri procedure, which fires one transition per step and prints the enabled transitions
 * and each place's tokens after every step. The expected output starts directly with "Start". The
 * tests cover the default choice of the lowest enabled transition, a --fire list followed by
 * default choices up to --steps, the stop when nothing is enabled, and each refusal with status 2.
 */
#include "tovo/cli/procedure_command.h"

#include "tovo/testing/petri_nets.h"
#include "tovo/testing/saved_net.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace tovo::cli {
namespace {

using test_support::DirNet;
using test_support::Place;
using test_support::SavedNet;
using test_support::Transition;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunCommand(std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    arguments.insert(arguments.begin(), "petri");
    const int status = RunProcedureCommand(arguments, out, err, algorithms::ReportClock{});
    return {status, out.str(), err.str()};
}

// place 1 (2 tokens) -> transition 3 -> place 2 -> transition 4 -> place 1.
network::NetRecord Cycle() {
    // Points 1 and 2 are places and 3 and 4 are transitions. Every arc has weight 1, so the two
    // tokens go round the cycle and some transition is always enabled.
    return DirNet({Place(2), Place(0), Transition(), Transition()},
                  {{1, 3, 1}, {3, 2, 1}, {2, 4, 1}, {4, 1, 1}});
}

TEST(PetriRunCommand, FiresTheLowestEnabledTransitionByDefault) {
    const SavedNet file(Cycle(), "petri_default");
    const auto result = RunCommand({file.path(), "--steps", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    // Trace: at the start only 3 is enabled, because place 2 is empty. Firing 3 moves a token from
    // 1 to 2 and enables both transitions. The lowest, 3, fires again and leaves 1=0, 2=2, so only
    // 4 is enabled. Firing 4 moves one token back.
    EXPECT_EQ(result.out, "Start\n"
                          "    Enabled transitions: 3\n"
                          "    Tokens: 1=2, 2=0\n"
                          "Step 1: fire transition 3\n"
                          "    Enabled transitions: 3, 4\n"
                          "    Tokens: 1=1, 2=1\n"
                          "Step 2: fire transition 3\n"
                          "    Enabled transitions: 4\n"
                          "    Tokens: 1=0, 2=2\n"
                          "Step 3: fire transition 4\n"
                          "    Enabled transitions: 3, 4\n"
                          "    Tokens: 1=1, 2=1\n");
}

TEST(PetriRunCommand, FiresTheListedTransitionsThenContinues) {
    const SavedNet file(Cycle(), "petri_list");
    // Without --steps the run ends after the listed transitions. Firing 3 and then 4 returns to
    // the starting marking, and no step 3 is printed.
    const auto listed = RunCommand({file.path(), "--fire", "3,4"});
    EXPECT_EQ(listed.status, 0) << listed.err;
    EXPECT_NE(listed.out.find("Step 2: fire transition 4\n"
                              "    Enabled transitions: 3\n"
                              "    Tokens: 1=2, 2=0\n"),
              std::string::npos)
        << listed.out;
    EXPECT_EQ(listed.out.find("Step 3"), std::string::npos);

    // With --steps 3 the list covers steps 1 and 2, and step 3 takes the lowest enabled
    // transition, 3.
    const auto longer = RunCommand({file.path(), "--fire", "3,4", "--steps", "3"});
    EXPECT_NE(longer.out.find("Step 3: fire transition 3\n"), std::string::npos) << longer.out;
}

TEST(PetriRunCommand, StopsWhenTheNetDies) {
    // The one token is consumed by the only transition, which has no output arc. The run ends
    // after step 1 even though 5 steps were asked for.
    const SavedNet file(DirNet({Place(1), Transition()}, {{1, 2, 1}}), "petri_dies");
    const auto result = RunCommand({file.path(), "--steps", "5"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Step 1: fire transition 2\n    Enabled transitions: none\n"
                              "    Tokens: 1=0\n"
                              "No transition is enabled: the simulation ends after step 1.\n"),
              std::string::npos)
        << result.out;
}

TEST(PetriRunCommand, ReportsWhatCannotRun) {
    const SavedNet cycle(Cycle(), "petri_refused");
    const SavedNet dead(DirNet({Place(0), Transition()}, {{1, 2, 1}}), "petri_dead");
    const SavedNet notPetri(DirNet({Place(1), Place(1)}, {{1, 2, 1}}), "petri_not");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // --steps refuses -1 and 2000000, and --fire refuses an empty item and 256. A listed point
    // that is not an enabled transition at its step is refused with the step number. In 3,4,4,
    // only 3 is enabled after 3,4, and point 1 is a place. A net with no enabled transition and a
    // net of two linked places are refused by the procedure.
    const std::vector<Case> cases{
        {{}, "No network file given."},
        {{cycle.path(), "--steps"}, "The option --steps needs a value."},
        {{cycle.path(), "--steps", "-1"}, "Invalid value \"-1\" for option --steps"},
        {{cycle.path(), "--steps", "2000000"}, "Invalid value \"2000000\""},
        {{cycle.path(), "--fire", "3,,4"}, "Invalid transition \"\" in --fire"},
        {{cycle.path(), "--fire", "256"}, "Invalid transition \"256\""},
        {{cycle.path(), "--from", "1"}, "Unknown option \"--from\" for petri."},
        {{cycle.path(), cycle.path()}, "Only one network file can be given."},
        {{cycle.path(), "--fire", "3,4,4"}, "Step 3: point 4 is not an enabled transition."},
        {{cycle.path(), "--fire", "1"}, "Step 1: point 1 is not an enabled transition."},
        {{dead.path()}, "Petry Net not live!\nProcess terminated!"},
        {{notPetri.path()}, "Graph doesnt bichromatic!\nProcedure terminated!"},
        {{"/nonexistent/net.net"}, ""},
    };
    for (const auto& c : cases) {
        const auto result = RunCommand(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(result.status, 2);
        EXPECT_FALSE(result.err.empty());
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace tovo::cli
