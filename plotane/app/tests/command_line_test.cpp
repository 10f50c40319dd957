#include "plotane/app/command_line.h"

#include <gtest/gtest.h>

namespace plotane::app {
namespace {

using Arguments = std::vector<std::string>;

TEST(CommandLine, WithoutOptionsOpensTheWindowWithTheFiles) {
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<Command>(none));
    EXPECT_TRUE(std::holds_alternative<OpenWindow>(std::get<Command>(none)));

    const auto file = ParseCommandLine({"dessin.pln"});
    ASSERT_TRUE(std::holds_alternative<Command>(file));
    EXPECT_EQ(std::get<OpenWindow>(std::get<Command>(file)).files, Arguments{"dessin.pln"});
}

TEST(CommandLine, ReadsTheTableArguments) {
    const auto parsed = ParseCommandLine({"--table", "x^2", "0", "pi/2", "0,1"});
    ASSERT_TRUE(std::holds_alternative<Command>(parsed));
    const auto& request = std::get<TableRequest>(std::get<Command>(parsed));
    EXPECT_EQ(request.formula, "x^2");
    EXPECT_EQ(request.from, "0");
    EXPECT_EQ(request.to, "pi/2");
    EXPECT_EQ(request.step, "0,1");
}

TEST(CommandLine, ReadsThePrintArguments) {
    const auto parsed = ParseCommandLine({"--print", "dessin.pln", "page.pdf"});
    ASSERT_TRUE(std::holds_alternative<Command>(parsed));
    const auto& request = std::get<PrintRequest>(std::get<Command>(parsed));
    EXPECT_EQ(request.input, "dessin.pln");
    EXPECT_EQ(request.output, "page.pdf");
}

TEST(CommandLine, ReadsTheFileCommands) {
    const auto resave = ParseCommandLine({"--resave", "ancien.txt", "nouveau.pln"});
    ASSERT_TRUE(std::holds_alternative<Command>(resave));
    const auto& r = std::get<ResaveRequest>(std::get<Command>(resave));
    EXPECT_EQ(r.input, "ancien.txt");
    EXPECT_EQ(r.output, "nouveau.pln");

    const auto image = ParseCommandLine({"--export", "dessin.pln", "dessin.png"});
    ASSERT_TRUE(std::holds_alternative<Command>(image));
    const auto& e = std::get<ExportRequest>(std::get<Command>(image));
    EXPECT_EQ(e.input, "dessin.pln");
    EXPECT_EQ(e.output, "dessin.png");
}

TEST(CommandLine, HelpAloneShowsHelp) {
    for (const char* option : {"--help", "-h"}) {
        const auto parsed = ParseCommandLine({option});
        ASSERT_TRUE(std::holds_alternative<Command>(parsed));
        EXPECT_TRUE(std::holds_alternative<ShowHelp>(std::get<Command>(parsed)));
    }
    EXPECT_NE(HelpText().find("--table FORMULE DÉBUT FIN PAS"), std::string::npos);
}

TEST(CommandLine, RefusesMalformedCommands) {
    for (const Arguments& arguments :
         {Arguments{"--table"}, Arguments{"--table", "x", "0", "1"},
          Arguments{"--table", "x", "0", "1", "0.1", "extra"}, Arguments{"--help", "x"},
          Arguments{"--tableau", "x"}, Arguments{"-x"}, Arguments{"--print", "dessin.pln"},
          Arguments{"--print", "a.pln", "b.pdf", "c.pdf"}, Arguments{"--resave", "a"},
          Arguments{"--export", "a", "b", "c"}}) {
        const auto parsed = ParseCommandLine(arguments);
        ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << arguments.front();
        EXPECT_FALSE(std::get<UsageError>(parsed).message.empty());
    }
}

} // namespace
} // namespace plotane::app
