/*
 * Tests the report file helpers in a temporary folder. They cover the report name derived from a
 * network path, appending result lines under a header line, clearing and ensuring a report, and
 * the messages each helper returns. Each helper returns an empty string on success and a message
 * otherwise. None of them touches a file whose first line is not a report header.
 */
#include "tovo/simulation/report_file.h"

#include "platform/files/read_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace tovo::simulation {
namespace {

namespace fs = std::filesystem;

class ReportFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("report_file_test." + std::to_string(::getpid()) + ".d"); // a dot in the folder
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Read(const fs::path& p) {
        // A file that cannot be read compares as the text <missing>.
        return platform::ReadWholeFile(p, 1 << 20).bytes.value_or("<missing>");
    }
    fs::path dir;
};

TEST_F(ReportFileTest, TheReportSitsBesideTheNetworkWithTheExtensionReplaced) {
    EXPECT_EQ(ReportFileName(dir / "Roads.NET"), dir / "Roads.txt");
    EXPECT_EQ(ReportFileName(dir / "city.map.net"), dir / "city.map.txt");
    // Only the last extension is replaced, an upper-case .NET included, and a dot in a folder name
    // is no extension, so /a.b/net just gains .txt.
    EXPECT_EQ(ReportFileName(fs::path("/a.b/net")), fs::path("/a.b/net.txt"));
}

TEST_F(ReportFileTest, AddToReportCreatesTheFileWithItsFirstLineThenAppends) {
    const fs::path report = dir / "Roads.txt";
    // The first append writes the header once. Lines end in CR LF, an empty line stays empty, and
    // the UTF-8 é is stored as the single byte 0xE9.
    ASSERT_EQ(AppendToReport(report, "Roads", {"Caf\xC3\xA9", "", "end"}), "");
    ASSERT_EQ(AppendToReport(report, "Roads", {"second"}), "");
    EXPECT_EQ(Read(report), "    Report for NetWork Roads     (TOVO 2000) \r\n"
                            "Caf\xE9\r\n\r\nend\r\nsecond\r\n");
}

TEST_F(ReportFileTest, AddToReportAppendsOnlyToAFileThatStartsWithAReportHeader) {
    const fs::path report = dir / "Roads.txt";
    // Appending is refused unless the very first line starts with four blanks and Report for
    // NetWork. The network name in it is not checked, a missing final line end is supplied before
    // the new line, and an empty file gets a fresh header.
    const struct {
        std::string before;
        std::string after; // empty: the file must stay as it was
    } cases[] = {
        {"2\r\n1 2 3\r\n0 0\r\n", ""}, // the arc list --convert writes
        {"Report for NetWork Roads\r\n", ""},
        {"notes\r\n    Report for NetWork Roads TOVO 2001\r\n", ""},
        {"    Report for NetWork Roads TOVO 2001\r\nold",
         "    Report for NetWork Roads TOVO 2001\r\nold\r\nnew\r\n"},
        {"    Report for NetWork Other     (TOVO 2000) \r\n",
         "    Report for NetWork Other     (TOVO 2000) \r\nnew\r\n"},
        {"", "    Report for NetWork Roads     (TOVO 2000) \r\nnew\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        { std::ofstream(report, std::ios::binary) << c.before; }
        const std::string error = AppendToReport(report, "Roads", {"new"});
        if (c.after.empty()) {
            // A refusal returns the not-a-report message and leaves the bytes untouched.
            EXPECT_EQ(error, NotAReportMessage(report));
            EXPECT_EQ(Read(report), c.before);
        } else {
            EXPECT_EQ(error, "");
            EXPECT_EQ(Read(report), c.after);
        }
    }
    EXPECT_NE(NotAReportMessage(report).find(report.string()), std::string::npos);
}

TEST_F(ReportFileTest, ClearLeavesOnlyTheFirstLineAndEnsureKeepsAnExistingReport) {
    const fs::path report = dir / "Roads.txt";
    ASSERT_EQ(AppendToReport(report, "Roads", {"a", "b", "c"}), "");
    // Ensure keeps the lines of an existing report.
    ASSERT_EQ(EnsureReportFile(report, "Roads"), "");
    EXPECT_NE(Read(report).find("\r\na\r\n"), std::string::npos);
    ASSERT_EQ(ClearReportFile(report, "Roads"), "");
    // Clearing writes its own header, ending TOVO 2001 rather than in the form an append writes.
    EXPECT_EQ(Read(report), "    Report for NetWork Roads TOVO 2001\r\n");

    const std::string arcList = "2\r\n1 2 3\r\n0 0\r\n";
    { std::ofstream(report, std::ios::binary) << arcList; }
    // Clearing refuses a file that is no report and leaves it unchanged.
    EXPECT_NE(ClearReportFile(report, "Roads").find("not a report"), std::string::npos);
    EXPECT_EQ(Read(report), arcList);
}

TEST_F(ReportFileTest, FailuresAreReportedWithTheFileName) {
    const fs::path report = dir / "missing-folder" / "Roads.txt";
    const std::string why = "\r\nThe folder does not exist.";
    // Each helper puts the path after its own prefix and adds the reason on a new line.
    EXPECT_EQ(AppendToReport(report, "Roads", {"x"}),
              " Cannot append Result text to " + report.string() + why);
    EXPECT_EQ(ClearReportFile(report, "Roads"),
              "Disk Error! \r\n Cannot Clear Report file " + report.string() + why);
    EXPECT_EQ(EnsureReportFile(report, "Roads"),
              "Disk Error! \r\n Cannot open Report file " + report.string() + why);
}

} // namespace
} // namespace tovo::simulation
