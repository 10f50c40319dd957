/*
 * Runs the path, flow, tree, salesman and critical-path procedures on two small saved networks: an
 * undirected weighted square with one diagonal, and a directed four-point project. The tests check
 * each report's opening and closing lines. Every bad argument or refused network must give status
 * 2 with the message on standard error only. Output that cannot be written gives status 1, and a
 * salesman search cut by --max-nodes gives kExitSearchStopped.
 */
#include "tovo/cli/procedure_command.h"

#include "tovo/network/network_files.h"
#include "tovo/testing/networks.h"
#include "tovo/testing/report_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace tovo::cli {
namespace {

using network::NetType;
using namespace tovo::test_support;
namespace fs = std::filesystem;

class RunCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory name joins the run's random seed and the test's name, so different tests
        // and repeated runs do not share files. TearDown removes the directory.
        directory_ =
            fs::temp_directory_path() /
            ("tovo_run_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
        // square.net is the ring 1-2-3-4 with weights 1, 2, 1 and 3, plus the diagonal 1-3 of
        // weight 5. project.net has two directed routes from 1 to 4: through 2 with weights 2 and
        // 2, and through 3 with weights 1 and 1.
        Save("square.net", MakeNet(NetType::UndirNet, 4,
                                   {{1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 1, 3}, {1, 3, 5}}));
        Save("project.net",
             MakeNet(NetType::DirNet, 4, {{1, 2, 2}, {2, 4, 2}, {1, 3, 1}, {3, 4, 1}}));
    }
    void TearDown() override { fs::remove_all(directory_); }

    void Save(const std::string& name, const network::NetRecord& net) {
        // An empty string from SaveNetworkFile means the file was written.
        ASSERT_EQ(network::SaveNetworkFile(directory_ / name, net), "");
    }
    std::string Path(const std::string& name) const { return (directory_ / name).string(); }

    int Run(std::vector<std::string> arguments) {
        // Both streams are emptied first, so each call inside a loop is checked against its own
        // output only.
        out_.str({});
        err_.str({});
        return RunProcedureCommand(arguments, out_, err_, kFixedClock);
    }

    fs::path directory_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunCommandTest, PrintsTheResultLinesOfEveryProcedure) {
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLines;
    };
    // Each report must start with a blank line and its title, name the network, and end with
    // "Procedure complete.". all-shortest-paths gives its options before the file.
    const Case cases[] = {
        {{"spanning-tree", Path("square.net")}, "\n                Min. Spanning Tree\n"},
        {{"shortest-path", Path("square.net"), "--from", "1", "--to", "3"},
         "\n                Shortest Path \n"},
        {{"all-shortest-paths", "--from", "2", Path("square.net")},
         "\n        All Shortest Path  from Source\n"},
        {{"k-shortest-paths", Path("square.net"), "--from", "1", "--to", "3", "--k", "3",
          "--iterations", "200", "--show", "2"},
         "\n    K Shortest Paths with distinct length\n        Strictly increasing order\n"},
        {{"max-capacity-path", Path("square.net"), "--from", "1", "--to", "3"},
         "\n                Max. Capacity Path \n"},
        {{"max-flow", Path("square.net"), "--from", "1", "--to", "3"},
         "\n                Maximal Flow\n"},
        {{"salesman", Path("square.net"), "--from", "1", "--max-nodes", "1000"},
         "\n            Salesman problem\n"},
        {{"critical-path", Path("project.net")}, "\n                Critical Path\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(Run(c.arguments), 0) << err_.str();
        EXPECT_TRUE(out_.str().starts_with(c.firstLines)) << out_.str();
        EXPECT_TRUE(out_.str().ends_with("    Procedure complete. \n")) << out_.str();
        EXPECT_THAT(out_.str(), ::testing::HasSubstr("             NetWork : "));
        EXPECT_EQ(err_.str(), "");
    }
}

TEST_F(RunCommandTest, BadArgumentsAndRefusalsGoToStandardErrorWithStatusTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Refusals are checked in several layers. The procedure name is checked before anything else.
    // Point numbers are checked against the loaded network. A source without a target is refused.
    // An option the catalogue knows but this procedure does not take "does not apply", while a
    // made-up one is unknown. --k is limited to 1..99 and --show may not exceed it. The same point
    // cannot be both source and target. The kind of network and the file name are checked too.
    const Case cases[] = {
        {{}, "No procedure given."},
        {{"colouring", Path("square.net")}, "Unknown procedure \"colouring\"."},
        {{"max-flow"}, "No network file given."},
        {{"max-flow", Path("square.net"), Path("project.net")}, "Only one network file"},
        {{"max-flow", Path("square.net"), "--from"}, "The option --from needs a value."},
        {{"max-flow", Path("square.net"), "--from", "x1"}, "Invalid value \"x1\""},
        {{"max-flow", Path("square.net"), "--from", "1", "--to", "9"}, "Point 9 does not exist"},
        {{"max-flow", Path("square.net"), "--from", "1"}, "needs the option --to"},
        {{"max-flow", Path("square.net"), "--k", "2"}, "does not apply to max-flow"},
        {{"max-flow", Path("square.net"), "--speed", "2"}, "Unknown option \"--speed\"."},
        {{"k-shortest-paths", Path("square.net"), "--from", "1", "--to", "2", "--k", "100"},
         "must lie between 1 and 99"},
        {{"k-shortest-paths", Path("square.net"), "--from", "1", "--to", "2", "--k", "2", "--show",
          "3"},
         "must not exceed"},
        {{"shortest-path", Path("square.net"), "--from", "2", "--to", "2"},
         "Select another Point  for 2"},
        {{"spanning-tree", Path("project.net")}, "not available for a dirNet"},
        {{"critical-path", Path("square.net")}, "only for a dirNet"},
        {{"spanning-tree", Path("missing.net")}, "The file does not exist"},
        {{"spanning-tree", Path("square.txt")}, "Invalid Extension of the File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Run(c.arguments), 2);
        EXPECT_EQ(out_.str(), "");
        EXPECT_THAT(err_.str(), ::testing::HasSubstr(c.message));
        EXPECT_FALSE(err_.str().empty());
        // Messages pass through the terminal conversion, so no CR from the Windows-style text may
        // remain.
        EXPECT_EQ(err_.str().find('\r'), std::string::npos);
    }
}

TEST_F(RunCommandTest, AResultThatCannotBeWrittenIsAnInternalFailureSaidSo) {
    // Standard output closed under the program: every write fails.
    struct RefusingBuffer : std::streambuf {
        // Returning eof from overflow makes every write fail, as on a closed standard output.
        int_type overflow(int_type) override { return traits_type::eof(); }
    } refusing;
    std::ostream out(&refusing);
    const std::vector<std::string> arguments = {"spanning-tree", Path("square.net")};
    // A report that cannot be written gives status 1 and the output-failure message, never 0.
    EXPECT_EQ(RunProcedureCommand(arguments, out, err_, kFixedClock), 1);
    EXPECT_EQ(err_.str(), "Internal failure: the output could not be written.\n");
}

TEST_F(RunCommandTest, SalesmanNodeLimitEndsTheSearchEarly) {
    // Joins every pair of the nine points, 36 edges, with weight (a*b) mod 7 + 1, which lies
    // between 1 and 7. For example, 2-5 gives 10 mod 7 + 1 = 4. With 100 nodes allowed the search
    // is cut short: status 3, and the report ends with the stopped text.
    std::vector<EdgeSpec> edges;
    for (int a = 1; a <= 9; ++a)
        for (int b = a + 1; b <= 9; ++b)
            edges.push_back({a, b, static_cast<double>((a * b) % 7 + 1)});
    Save("nine.net", MakeNet(NetType::UndirNet, 9, edges));
    EXPECT_EQ(Run({"salesman", Path("nine.net"), "--from", "1", "--max-nodes", "100"}),
              kExitSearchStopped);
    EXPECT_TRUE(out_.str().ends_with("    Procedure terminated!  Cycle  Found. \n")) << out_.str();
}

} // namespace
} // namespace tovo::cli
