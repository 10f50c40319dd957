/*
 * Tests ParseCommandLine, which gives either a Command (one of OpenWindow, TableRequest,
 * PrintRequest, ResaveRequest, ExportRequest or ShowHelp) or a UsageError. Each test feeds
 * argument lists and checks which alternative comes back and the fields it carries. Refusals are
 * only required to give a message that is not empty. The export cases also fix where --dpi may
 * appear and which values it accepts.
 */
#include "plotane/app/command_line.h"

#include <gtest/gtest.h>

namespace plotane::app {
namespace {

using Arguments = std::vector<std::string>;

// No arguments at all still yields OpenWindow; bare file names become its list of files.
TEST(CommandLine, WithoutOptionsOpensTheWindowWithTheFiles) {
    const auto none = ParseCommandLine({});
    ASSERT_TRUE(std::holds_alternative<Command>(none));
    EXPECT_TRUE(std::holds_alternative<OpenWindow>(std::get<Command>(none)));

    const auto file = ParseCommandLine({"dessin.pln"});
    ASSERT_TRUE(std::holds_alternative<Command>(file));
    EXPECT_EQ(std::get<OpenWindow>(std::get<Command>(file)).files, Arguments{"dessin.pln"});
}

TEST(CommandLine, ReadsTheTableArguments) {
    // The arguments are kept as strings: the parser does not evaluate the formula, the bounds or
    // the step, which here is written with a decimal comma.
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

// One export command line and the resolution it must give.
struct DpiCase {
    Arguments arguments;
    int dpi; // 0 when the command is refused
};

TEST(CommandLine, ExportTakesItsResolutionAnywhereAfterTheOption) {
    // Accepted: no --dpi gives kDpiExportParDefaut, and --dpi may come before, between or after
    // the two paths. 24 and 600 pass while 23 and 601 are refused, so the accepted range is 24 to
    // 600. Refused: zero, a negative or fractional value, trailing text, an empty value, a number
    // too large to fit, a missing value, a repeated --dpi, a missing output, and --dpi placed
    // before --export.
    for (const DpiCase& c : {
             DpiCase{{"--export", "a.pln", "b.png"}, kDpiExportParDefaut},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "300"}, 300},
             DpiCase{{"--export", "--dpi", "24", "a.pln", "b.png"}, 24},
             DpiCase{{"--export", "a.pln", "--dpi", "600", "b.png"}, 600},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "23"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "601"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "0"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "-96"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "96.5"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "300x"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", ""}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "99999999999999999999"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi"}, 0},
             DpiCase{{"--export", "a.pln", "b.png", "--dpi", "96", "--dpi", "96"}, 0},
             DpiCase{{"--export", "--dpi", "96", "a.pln"}, 0},
             DpiCase{{"--dpi", "96", "--export", "a.pln", "b.png"}, 0},
         }) {
        // The arguments joined with spaces, so a failing case names itself in the output.
        std::string ligne;
        for (const std::string& a : c.arguments) ligne += a + ' ';
        const auto parsed = ParseCommandLine(c.arguments);
        if (c.dpi == 0) {
            ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << ligne;
            // Every refusal message must name an option, found by looking for "--".
            EXPECT_NE(std::get<UsageError>(parsed).message.find("--"), std::string::npos) << ligne;
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Command>(parsed)) << ligne;
        const auto& e = std::get<ExportRequest>(std::get<Command>(parsed));
        EXPECT_EQ(e.input, "a.pln") << ligne;
        EXPECT_EQ(e.output, "b.png") << ligne;
        EXPECT_EQ(e.dpi, c.dpi) << ligne;
    }
}

TEST(CommandLine, HelpAloneShowsHelp) {
    for (const char* option : {"--help", "-h"}) {
        const auto parsed = ParseCommandLine({option});
        ASSERT_TRUE(std::holds_alternative<Command>(parsed));
        EXPECT_TRUE(std::holds_alternative<ShowHelp>(std::get<Command>(parsed)));
    }
    // The help text must show the table and export syntax and mention the .svg extension.
    EXPECT_NE(HelpText().find("--table FORMULE DÉBUT FIN PAS"), std::string::npos);
    EXPECT_NE(HelpText().find("--export ENTRÉE SORTIE [--dpi N]"), std::string::npos);
    EXPECT_NE(HelpText().find(".svg"), std::string::npos);
}

TEST(CommandLine, RefusesMalformedCommands) {
    // Wrong argument counts for each command, help followed by an argument, an unknown long option
    // and an unknown short option.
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
