/*
 * Runs the freeman procedure through RunProcedureCommand on networks saved to files. The tests
 * compare the whole printed report and its iteration-limit warning, check the request that a bare
 * command line produces, and check that each refusal gives status 2. The fixed clock keeps the
 * header lines the same from run to run.
 */
#include "tovo/cli/procedure_command.h"

#include "tovo/testing/networks.h"
#include "tovo/testing/petri_nets.h"
#include "tovo/testing/report_lines.h"
#include "tovo/testing/saved_net.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

namespace tovo::cli {
namespace {

using test_support::DirNet;
using test_support::HeaderLines;
using test_support::kFixedClock;
using test_support::Place;
using test_support::SavedNet;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Puts the procedure name in front, so each case lists only the file and its options. Returns the
// status with both captured streams.
Outcome RunCommand(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "freeman");
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunProcedureCommand(arguments, out, err, kFixedClock);
    return {status, out.str(), err.str()};
}

TEST(FreemanRunCommand, PrintsTheReportAndTheLimitWarning) {
    network::NetRecord pair = DirNet({Place(0), Place(0)}, {{1, 2, 3}});
    const SavedNet file(pair, "freeman_pair");
    // The report header names the network after the file's stem, so the expected net is renamed to
    // match what loading the file yields.
    pair.name = std::filesystem::path(file.path()).stem().string(); // as the file is read
    // Ten iterations do not reach precision 0.001, so the run stops at its limit. The status is
    // still 0, the report shows 11 iterations, and the warning goes to standard error.
    const auto result = RunCommand({file.path(), "--iterations", "10", "--precision", "3"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "Number of iterations is greater then 10\nProcedure terminated\n");
    std::string header;
    for (const auto& line :
         HeaderLines("            Batchelder-Bershad-Simpson (BBC) scaling method", pair))
        header += line + '\n';
    // The two points get opposite scores: ±1.2533 at the start and ±0.7467 at the end, each
    // followed by its point number.
    EXPECT_EQ(result.out, header + "    Number of Iterations = 11\n"
                                   "    Precision = 0.001\n"
                                   "    Start sorted scores of the Points:\n"
                                   "          1.2533 (1) \n"
                                   "         -1.2533 (2) \n"
                                   "    Final sorted scores of the Points:\n"
                                   "          0.7467 (1) \n"
                                   "         -0.7467 (2) \n"
                                   "    Procedure complete. \n");
}

TEST(FreemanRunCommand, DefaultsToTheDialogStartValues) {
    // Only arguments are parsed here and no file is opened, so a.net need not exist. The request
    // must hold {500, 2}.
    const auto parsed = ParseProcedureArguments(std::vector<std::string>{"freeman", "a.net"});
    ASSERT_TRUE(std::holds_alternative<ProcedureCommand>(parsed));
    EXPECT_EQ(std::get<ProcedureCommand>(parsed).request.scaling,
              (simulation::FreemanOptions{500, 2}));
}

TEST(FreemanRunCommand, ReportsWhatCannotRun) {
    const SavedNet pair(DirNet({Place(0), Place(0)}, {{1, 2, 3}}), "freeman_refused");
    const SavedNet empty(DirNet({Place(0), Place(0)}, {}), "freeman_empty");
    network::NetRecord undirected;
    undirected.AppendPoint({});
    undirected.AppendPoint({});
    undirected.AddEdgeBetween(1, 2, {});
    const SavedNet undirectedFile(undirected, "freeman_undirected");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // --iterations must be a multiple of 10 from 10 to 1000, so 15, 1010 and 0 all fail.
    // --precision refuses 6, a non-number and a missing value. The edgeless net and the undirected
    // net are refused only after loading. For the missing file the expected text is empty, so only
    // the status and a non-empty error are checked.
    const std::vector<Case> cases{
        {{}, "No network file given."},
        {{pair.path(), "--iterations", "15"}, "a multiple of 10 from 10 to 1000"},
        {{pair.path(), "--iterations", "1010"}, "a multiple of 10 from 10 to 1000"},
        {{pair.path(), "--iterations", "0"}, "a multiple of 10 from 10 to 1000"},
        {{pair.path(), "--precision", "6"}, "for option --precision"},
        {{pair.path(), "--precision", "x"}, "for option --precision"},
        {{pair.path(), "--precision"}, "The option --precision needs a value."},
        {{pair.path(), "--steps", "2"}, "Unknown option \"--steps\" for freeman."},
        {{empty.path()}, "Trivial NetWork."},
        {{undirectedFile.path()}, "Freeman (BBS) is available only for a dirNet network."},
        {{"/nonexistent/net.net"}, ""},
    };
    for (const auto& c : cases) {
        const auto result = RunCommand(c.arguments);
        SCOPED_TRACE(c.message);
        EXPECT_EQ(result.status, 2);
        // Every refusal must leave standard output empty; the message goes only to standard error.
        EXPECT_TRUE(result.out.empty());
        EXPECT_FALSE(result.err.empty());
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace tovo::cli
