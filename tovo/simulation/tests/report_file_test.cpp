#include "tovo/simulation/report_file.h"

#include "platform/files/read_file.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        return platform::ReadWholeFile(p, 1 << 20).bytes.value_or("<missing>");
    }
    fs::path dir;
};

TEST_F(ReportFileTest, TheReportSitsBesideTheNetworkWithTheExtensionReplaced) {
    EXPECT_EQ(ReportFileName(dir / "Roads.NET"), dir / "Roads.txt");
    EXPECT_EQ(ReportFileName(dir / "city.map.net"), dir / "city.map.txt");
    EXPECT_EQ(ReportFileName(fs::path("/a.b/net")), fs::path("/a.b/net.txt"));
}

TEST_F(ReportFileTest, AddToReportCreatesTheFileWithItsFirstLineThenAppends) {
    const fs::path report = dir / "Roads.txt";
    ASSERT_EQ(AppendToReport(report, "Roads", {"Caf\xC3\xA9", "", "end"}), "");
    ASSERT_EQ(AppendToReport(report, "Roads", {"second"}), "");
    EXPECT_EQ(Read(report), "    Report for NetWork Roads     (TOVO 2000) \r\n"
                            "Caf\xE9\r\n\r\nend\r\nsecond\r\n");
}

TEST_F(ReportFileTest, ClearLeavesOnlyTheFirstLineAndEnsureKeepsAnExistingReport) {
    const fs::path report = dir / "Roads.txt";
    ASSERT_EQ(AppendToReport(report, "Roads", {"a", "b", "c"}), "");
    ASSERT_EQ(EnsureReportFile(report, "Roads"), "");
    EXPECT_NE(Read(report).find("\r\na\r\n"), std::string::npos);
    ASSERT_EQ(ClearReportFile(report, "Roads"), "");
    EXPECT_EQ(Read(report), "    Report for NetWork Roads TOVO 2001\r\n");
}

TEST_F(ReportFileTest, FailuresAreReportedWithTheFileName) {
    const fs::path report = dir / "missing-folder" / "Roads.txt";
    EXPECT_EQ(AppendToReport(report, "Roads", {"x"}),
              " Cannot append Result text to " + report.string());
    EXPECT_EQ(ClearReportFile(report, "Roads"),
              "Disk Error! \r\n Cannot Clear Report file " + report.string());
    EXPECT_EQ(EnsureReportFile(report, "Roads"),
              "Disk Error! \r\n Cannot open Report file " + report.string());
}

} // namespace
} // namespace tovo::simulation
