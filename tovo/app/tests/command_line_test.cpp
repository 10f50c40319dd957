/*
 * Tests the top-level command-line parser and the help text. Each command form must be recognised,
 * and each misuse must give a UsageError whose message is a sentence ending in a full stop. The
 * help must give each command, runnable procedure and option a line of its own within 79 columns.
 * The README's command-line section must name each procedure and option. The procedure and option
 * lists are read from the algorithm catalogue, so a new procedure there fails these tests until
 * the help and README describe it.
 */
#include "tovo/app/command_line.h"

#include "tovo/algorithms/catalogue/procedure_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tovo::app {
namespace {

// The vector converts to the span of string_views that ParseCommandLine takes; it lives for the
// whole call.
Command Parse(std::vector<std::string_view> arguments) {
    return ParseCommandLine(arguments);
}

TEST(CommandLine, RecognisesEachCommand) {
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"--help"})));
    EXPECT_TRUE(std::holds_alternative<ShowHelp>(Parse({"-h"})));
    EXPECT_EQ(std::get<Convert>(Parse({"--convert", "a.net", "b.KP"})), (Convert{"a.net", "b.KP"}));
    EXPECT_EQ(std::get<ShowInfo>(Parse({"--info", "a.kp"})), ShowInfo{"a.kp"});
    EXPECT_EQ(std::get<OpenWindows>(Parse({})), OpenWindows{});
    // Once a file has been seen, "-b.kp" is taken as a file, not an option.
    EXPECT_EQ(std::get<OpenWindows>(Parse({"a.net", "-b.kp"})), (OpenWindows{{"a.net", "-b.kp"}}))
        << "after the first file everything is a file";
    // "--" ends the options, so a following "--info" is a file name.
    EXPECT_EQ(std::get<OpenWindows>(Parse({"--", "--info"})), (OpenWindows{{"--info"}}));
}

TEST(CommandLine, RejectsMisuseWithASentence) {
    // The cases are: too few files, too many files, an option given where a file belongs, an
    // unknown long option, and an unknown short one.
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

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops each newline; a last line without one is still kept.
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

bool HasLineStartingWith(const std::vector<std::string>& lines, const std::string& start) {
    return std::ranges::any_of(lines,
                               [&](const std::string& line) { return line.starts_with(start); });
}

TEST(CommandLine, HelpGivesEveryCommandProcedureAndOptionALineOfItsOwn) {
    const auto lines = LinesOf(HelpText());
    // Commands sit two spaces in; "--help" has no trailing space because it takes no argument.
    for (const char* command : {"  --convert ", "  --info ", "  --run ", "  --help"})
        EXPECT_TRUE(HasLineStartingWith(lines, command)) << command;
    int procedures = 0;
    for (const auto& procedure : algorithms::Procedures()) {
        const std::string name(procedure.commandName);
        // Only procedures that can be found by name and have a run function are counted, the same
        // ones ParseProcedureArguments accepts.
        if (algorithms::FindProcedure(name) == nullptr || procedure.run == nullptr) continue;
        ++procedures;
        EXPECT_TRUE(HasLineStartingWith(lines, "    " + name + " ")) << name;
    }
    // A lower bound keeps the loop from passing vacuously if the catalogue came back empty.
    EXPECT_GE(procedures, 24) << "paths, properties, petri and freeman";
    for (const auto& option : algorithms::OptionSpecs())
        EXPECT_TRUE(HasLineStartingWith(lines, "  " + std::string(option.name) + " "))
            << option.name;
    for (const auto& line : lines) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(HasLineStartingWith(lines, "a search (what it found is printed first)"))
        << "the status of a search stopped by --max-nodes";
}

// TOVO_README names the file to read; only the text from the "## Command line" heading onwards is
// searched.
TEST(CommandLine, ReadmeNamesEveryProcedureOfTheCommandLine) {
    std::ifstream file(TOVO_README);
    ASSERT_TRUE(file) << TOVO_README;
    const std::string readme{std::istreambuf_iterator<char>(file), {}};
    const std::string section = readme.substr(readme.find("## Command line"));
    for (const auto& procedure : algorithms::Procedures())
        if (!procedure.commandName.empty())
            EXPECT_NE(section.find("`" + std::string(procedure.commandName) + "`"),
                      std::string::npos)
                << procedure.commandName;
    // Only an opening backquote is required before an option name, so a value may follow it inside
    // the quotes, as in `--max-nodes N`.
    for (const auto& option : algorithms::OptionSpecs())
        EXPECT_NE(section.find("`" + std::string(option.name)), std::string::npos) << option.name;
}

} // namespace
} // namespace tovo::app
