#include "tovo/app/command_line.h"

#include <gtest/gtest.h>

namespace tovo::app {
namespace {

Command Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLine, RecognisesEachCommand) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"-h"})));
    EXPECT_EQ(std::get<Convert>(Parse({"--convert", "a.net", "b.KP"})), (Convert{"a.net", "b.KP"}));
    EXPECT_EQ(std::get<ShowInfo>(Parse({"--info", "a.kp"})), ShowInfo{"a.kp"});
    EXPECT_EQ(std::get<OpenWindows>(Parse({})), OpenWindows{});
    EXPECT_EQ(std::get<OpenWindows>(Parse({"a.net", "-b.kp"})), (OpenWindows{{"a.net", "-b.kp"}}))
        << "after the first file everything is a file";
    EXPECT_EQ(std::get<OpenWindows>(Parse({"--", "--info"})), (OpenWindows{{"--info"}}));
}

TEST(CommandLine, RejectsMisuseWithASentence) {
    const std::vector<std::vector<std::string_view>> misuses = {
        {"--convert", "a.net"},
        {"--convert", "a.net", "b.kp", "c.kp"},
        {"--info"},
        {"--info", "a.net", "b.net"},
        {"--info", "--help"},
        {"--bogus", "a.net"},
        {"-x"},
    };
    for (const auto& arguments : misuses) {
        const auto command = Parse(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(command)) << arguments.front();
        const auto& message = std::get<UsageError>(command).message;
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.back(), '.');
    }
}

TEST(CommandLine, HelpNamesEveryOption) {
    const std::string help = HelpText();
    for (const char* option : {"--convert", "--info", "--help", "--max-nodes"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("3 when --max-nodes stopped"), std::string::npos);
}

} // namespace
} // namespace tovo::app
