/*
 * Runs the Properties family of procedures on a saved triangle. Each run must name the network
 * "tri" and complete. Refusals and bad arguments must give status 2. Control bytes in a point
 * name, or in the procedure name typed on the command line, must reach the terminal escaped rather
 * than raw.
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

using algorithms::Family;
using algorithms::FindProcedure;

using network::NetType;
using ::testing::HasSubstr;
using namespace tovo::test_support;
namespace fs = std::filesystem;

class RunProperties : public ::testing::Test {
protected:
    void SetUp() override {
        // The directory is named after the process id, so concurrent test processes use separate
        // directories. TearDown removes it.
        directory_ =
            fs::temp_directory_path() / ("tovo_properties_run_" + std::to_string(::getpid()));
        fs::create_directories(directory_);
        const auto triangle =
            MakeNet(NetType::UndirNet, 3, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}}, "tri");
        file_ = (directory_ / "tri.net").string();
        ASSERT_EQ(network::SaveNetworkFile(file_, triangle), "");
    }
    void TearDown() override { fs::remove_all(directory_); }

    int Run(std::vector<std::string> arguments) {
        out_.str("");
        err_.str("");
        return RunProcedureCommand(arguments, out_, err_, kFixedClock);
    }

    fs::path directory_;
    std::string file_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(RunProperties, EveryProcedureRunsOnATriangle) {
    for (const char* name :
         {"metrics", "density", "undensity", "point-cover", "coloration", "quick-color-1",
          "quick-color-2", "euler-cycle", "automorphisms", "automorphisms-unsorted", "info"}) {
        EXPECT_EQ(Run({name, file_}), 0) << name << ": " << err_.str();
        EXPECT_THAT(out_.str(), HasSubstr("             NetWork : tri\n")) << name;
        EXPECT_THAT(out_.str(), HasSubstr("    Procedure complete. \n")) << name;
        // Each procedure listed here must also belong to the Properties family in the catalogue.
        EXPECT_EQ(FindProcedure(name)->family, Family::Properties);
    }
    // Starting from point 2, the one cycle through all three points is printed as 2, 3, 1, 2.
    EXPECT_EQ(Run({"hamilton-cycle", file_, "--from", "2"}), 0);
    EXPECT_THAT(out_.str(), HasSubstr("    2:  2, 3, 1, 2.\n"));
}

TEST_F(RunProperties, RefusalsAndBadArgumentsExitWithTwo) {
    // No Euler path is a refusal: status 2 with the message alone on standard error. In contrast,
    // finding no cut points is an ordinary result with status 0.
    EXPECT_EQ(Run({"euler-path", file_}), 2);
    EXPECT_EQ(err_.str(), "Eulerian Path doesnt Exists!\nProcedure terminated! \n");
    EXPECT_EQ(Run({"cut-points", file_}), 0);
    EXPECT_THAT(out_.str(), HasSubstr("        CutPoints: Not Found. \n"));
    EXPECT_EQ(Run({"hamilton-path", file_}), 2);
    EXPECT_THAT(err_.str(), HasSubstr("needs the option --from N."));
    EXPECT_EQ(Run({"hamilton-path", file_, "--from", "4"}), 2);
    EXPECT_THAT(err_.str(), HasSubstr("Point 4 does not exist"));
    // A --max-nodes of 5 and a non-number are both refused, as is a file that does not exist.
    EXPECT_EQ(Run({"metrics", file_, "--max-nodes", "5"}), 2);
    EXPECT_EQ(Run({"density", file_, "--max-nodes", "x"}), 2);
    EXPECT_EQ(Run({"density", (directory_ / "missing.net").string()}), 2);
    EXPECT_NE(FindProcedure("spanning-tree")->family, Family::Properties);
}

TEST_F(RunProperties, NamesFromTheFileAndArgumentsReachTheTerminalEscaped) {
    auto net = MakeNet(NetType::UndirNet, 2, {{1, 2, 1}}, "pair");
    // The name holds a screen-clearing sequence, a title-setting sequence and a bell. The report
    // must show each as \xNN and keep no raw ESC byte.
    net.Point(1).name = "\x1b[2J\x1b]0;x\x07";
    const std::string file = (directory_ / "pair.net").string();
    ASSERT_EQ(network::SaveNetworkFile(file, net), "");
    EXPECT_EQ(Run({"info", file}), 0);
    EXPECT_THAT(out_.str(), HasSubstr("\\x1B[2J\\x1B]0;x\\x07"));
    EXPECT_EQ(out_.str().find('\x1b'), std::string::npos);
    // A procedure name typed on the command line is echoed in the refusal message, so it is
    // escaped the same way.
    EXPECT_EQ(Run({"\x1b[2Jdensity", file}), 2);
    EXPECT_THAT(err_.str(), HasSubstr("Unknown procedure \"\\x1B[2Jdensity\"."));
    EXPECT_EQ(err_.str().find('\x1b'), std::string::npos);
}

} // namespace
} // namespace tovo::cli
