/*
 * Tests the headless commands against real files. Each test gets a fresh temporary directory,
 * which TearDown removes. The tests check exit codes and the start or end of the error text. A
 * refused standard output gives 1. Unreadable or absent inputs, bad extensions and failed saves
 * give 2. The missing desktop program gives 1. The info listing is checked with Windows-1252 names
 * and with control characters.
 */
#include "tovo/app/headless.h"

#include "tovo/network/network_files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace tovo::app {
namespace {

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A random suffix keeps concurrently running test processes from sharing a directory, in
        // most cases.
        directory_ = std::filesystem::temp_directory_path() /
                     ("tovo-headless-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::string Path(std::string_view name) const { return (directory_ / name).string(); }
    void Write(std::string_view name, std::string_view text) const {
        // Binary mode writes each "\n" unchanged, so the loaders see the same bytes on every
        // platform.
        std::ofstream(directory_ / name, std::ios::binary) << text;
    }

    // Shared by the steps of one test; loops that reuse err_ clear it with str({}) first.
    std::ostringstream out_, err_;

private:
    std::filesystem::path directory_;
};

/// Standard output closed under the program: every write fails.
class RefusingBuffer : public std::streambuf {
protected:
    // The buffer has no put area, so each character reaches overflow; returning eof makes the
    // stream set badbit.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST_F(HeadlessTest, OutputThatCannotBeWrittenIsAnInternalFailureSaidSo) {
    Write("pair.kp", "2\n1 2 A\n3 4 B\n01\n10\n");
    RefusingBuffer refusing;
    // Help and info both write to standard output, so each must end as an internal failure.
    const Command commands[] = {ShowHelp{}, ShowInfo{Path("pair.kp")}};
    for (const Command& command : commands) {
        std::ostream out(&refusing);
        std::ostringstream err;
        EXPECT_EQ(RunCommand(command, out, err), kExitInternalFailure);
        EXPECT_EQ(err.str(), "Internal failure: the output could not be written.\n");
    }
}

TEST_F(HeadlessTest, InfoDescribesAKrackPlotFile) {
    // The byte FC in the file's name is expected back as the UTF-8 pair C3 BC.
    Write("pair.kp", "2\n1 2 Z\xFCrich\n3 4 B\n01\n10\n");
    EXPECT_EQ(RunInfo(ShowInfo{Path("pair.kp")}, out_, err_), kExitSuccess) << err_.str();
    EXPECT_EQ(out_.str(), "Type: undirNet\nPoints: 2\nEdges: 1\n"
                          "Point 1: \"Z\xC3\xBCrich\" (1, 4)\nPoint 2: \"B\" (3, 2)\n");
}

TEST_F(HeadlessTest, InfoEscapesControlCharactersOfNames) {
    network::NetRecord net;
    net.SetType(network::NetType::UndirNet);
    net.AddPointAt(1, 2, network::Palette{});
    // The name holds an escape sequence and a newline; the expected text shows both as \x escapes,
    // so neither reaches the terminal raw.
    net.Point(1).name = "a\x1b[2J\nb";
    ASSERT_EQ(network::SaveNetworkFile(Path("escape.net"), net), "");
    EXPECT_EQ(RunCommand(ShowInfo{Path("escape.net")}, out_, err_), kExitSuccess) << err_.str();
    EXPECT_NE(out_.str().find("Point 1: \"a\\x1B[2J\\x0Ab\" (1, 2)\n"), std::string::npos)
        << out_.str();
}

TEST_F(HeadlessTest, BadFilesAndFormatsExitWithTwo) {
    Write("bad.net", "not a network");
    Write("ok.kp", "1\n0 0 A\n0\n");
    // Each message is a prefix of the error text; rfind(message, 0) == 0 tests starts-with.
    const std::pair<Command, std::string_view> cases[] = {
        {ShowInfo{Path("bad.net")}, "Invalid format of the File\n"},
        {ShowInfo{Path("none.kp")}, "The file does not exist\n"},
        {ShowInfo{Path("none.net")}, "The file does not exist\n"},
        {Convert{Path("none.net"), Path("out.kp")}, "The file does not exist\n"},
        {ShowInfo{Path("a.doc")}, "Invalid Extension of the File"},
        {Convert{Path("ok.kp"), Path("out.bmp")}, "Invalid Extension of the File"},
        {Convert{Path("ok.kp"), Path("missing/out.net")}, " Cannot Save file \n"},
        {Convert{Path("ok.kp"), Path("missing/out.txt")}, " Cannot create the File.\n"},
        {UsageError{"Unknown option -x."}, "Unknown option -x."},
    };
    for (const auto& [command, message] : cases) {
        err_.str({});
        EXPECT_EQ(RunCommand(command, out_, err_), kExitBadInput) << message;
        EXPECT_EQ(err_.str().rfind(message, 0), 0u) << err_.str();
    }
}

TEST_F(HeadlessTest, AFailedSaveSaysWhy) {
    Write("ok.kp", "1\n0 0 A\n0\n");
    // A directory carrying a network extension makes the save fail for the reason "not a regular
    // file".
    std::filesystem::create_directory(Path("folder.net"));
    const std::pair<std::string, std::string_view> cases[] = {
        {Path("missing/out.net"), "The folder does not exist."},
        {Path("missing/out.txt"), "The folder does not exist."},
        {Path("folder.net"), "The target is not a regular file."},
    };
    for (const auto& [target, reason] : cases) {
        err_.str({});
        // Both the .net and .txt writers must report the missing folder as the last line.
        EXPECT_EQ(RunCommand(Convert{Path("ok.kp"), target}, out_, err_), kExitBadInput);
        // The reason closes the message, on a line of its own.
        EXPECT_TRUE(err_.str().ends_with("\n" + std::string(reason) + "\n")) << err_.str();
    }
}

TEST_F(HeadlessTest, ConvertWritesEveryFormatAndNoGuiMeansExitOne) {
    Write("ok.kp", "2\n0 0 A\n5 5 B\n01\n10\n");
    // Mixed-case extensions must still pick their formats, and each target file must exist
    // afterwards.
    for (const char* target : {"out.NET", "out.kp", "out.Txt"}) {
        EXPECT_EQ(RunConvert(Convert{Path("ok.kp"), Path(target)}, err_), kExitSuccess) << target;
        EXPECT_TRUE(std::filesystem::exists(Path(target))) << target;
    }
    // OpenWindows, with no files, must still exit with 1 and say that no window is available.
    EXPECT_EQ(RunCommand(OpenWindows{}, out_, err_), kExitInternalFailure);
    EXPECT_NE(err_.str().find("graphical interface is not available"), std::string::npos);
}

} // namespace
} // namespace tovo::app
